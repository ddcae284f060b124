#pragma once

#include "model/Rect.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The input rules of the property popups, apart from any window: how an edit's text becomes a
// number, which rectangles are accepted, how the Video ratio list keeps a frame's proportions and
// how tall the Image+Text popup's layout area is.

// An edit's text as a whole number: an optional minus sign and ASCII digits, within 32 bits. None
// for an empty, non-numeric or out-of-range text; nothing is trimmed.
std::optional<std::int32_t> ParseEditValue(QStringView text);

// The X, Y, Width and Height edits as typed.
struct PropertyTexts
{
    QString x;
    QString y;
    QString width;
    QString height;
};

// The rectangle (x, y, x + width, y + height) the edits describe, accepted only when every edit
// parses, width and height are at least 1, x and y are not negative and the right and bottom edges
// stay within a container of containerWidth x containerHeight whose origin is (0, 0). None for
// anything else; the sums are made in 64 bits, so no value wraps around into range.
std::optional<Rect> CheckPropertyRect(const PropertyTexts& texts, std::int64_t containerWidth,
                                      std::int64_t containerHeight);

// A Video frame's position and size while its popup is open.
struct FrameValues
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// Width over height for a position of the Video popup's ratio list, whose positions are the aspect
// indexes (a 32-bit float); none for Custom (AspectFree). Any position outside the list, no
// selection (-1) included, keeps 16:9.
std::optional<float> RatioListFactor(int selection);

// The height that keeps the frame's width at `factor` (rounded half up), and the frame pulled up so
// that it ends on the template's bottom edge when it would reach past it; y may become negative,
// which the popup's OK then refuses.
void FitHeightToWidth(FrameValues& values, float factor, std::int32_t templateHeight);
// The same for the width, pulled left onto the template's right edge.
void FitWidthToHeight(FrameValues& values, float factor, std::int32_t templateWidth);

// The Image+Text popup: its height is the layout area's height plus this.
inline constexpr int kImageTextPopupChrome = 329;

// The layout area's height r for a layer of layerWidth x layerHeight template pixels: the layer's
// proportions at a width of 306, rounded half up; 0 for a layer without width or height. It is
// kept small enough that the whole popup, OK and Cancel included, fits a screen of screenHeight
// (never below 0).
std::int32_t ImageTextLayoutHeight(std::int64_t layerWidth, std::int64_t layerHeight,
                                   std::int64_t screenHeight);
