#pragma once

#include "ColorRef.h"

#include <QString>

#include <cstdint>

// The kind of every layer and template object. Stored as a 32-bit signed integer; 0 is the kind of
// an item whose type a file did not name in a way the reader recognises.
enum ObjectKind : std::int32_t
{
    KindUnknown = 0,
    KindWallpaper = 1,
    KindImage = 2,
    KindText = 3,
    KindImageText = 4,
    KindVideo = 5,
    KindRss = 6,
};

// The default fill of boxes of that kind; any other kind is drawn in the Image colour.
COLORREF KindColor(std::int32_t kind);

// The kind's name in the current language (UI strings 6 to 11), empty for any other kind.
QString GetKindName(std::int32_t kind);
