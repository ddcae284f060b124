#pragma once

#include "ArtworkStyle.h"

#include <QImage>

namespace artwork
{
// The nine pieces of the popup's frame, in the order the popup tiles them.
enum class FramePiece
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Centre,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

// One 100 x 100 piece of the popup frame. Opaque but for the cut-out rounding of the window's four
// corners, which is fully transparent: the window takes its shape from these pixels.
QImage PaintFramePiece(FramePiece piece);

// The 111 x 27 face of the popup's OK, Cancel, Add Image and Add Text buttons.
QImage PaintPopupButtonFace(ButtonState state);

// The popup's 22 x 22 close button: a cross on a pale grey square.
QImage PaintCloseButton(ButtonState state);
} // namespace artwork
