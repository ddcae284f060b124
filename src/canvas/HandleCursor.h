#pragma once

#include "model/CObjectLayerList.h"

#include <Qt>

// The mouse cursor over a handle code: diagonal at the corners, vertical and horizontal on the
// edges, four-way inside, the arrow elsewhere.
inline Qt::CursorShape CursorOfHandle(int handle)
{
    switch (handle)
    {
    case HandleTopLeft:
    case HandleBottomRight:
        return Qt::SizeFDiagCursor;
    case HandleTopRight:
    case HandleBottomLeft:
        return Qt::SizeBDiagCursor;
    case HandleTop:
    case HandleBottom:
        return Qt::SizeVerCursor;
    case HandleRight:
    case HandleLeft:
        return Qt::SizeHorCursor;
    case HandleInside:
        return Qt::SizeAllCursor;
    default:
        return Qt::ArrowCursor;
    }
}
