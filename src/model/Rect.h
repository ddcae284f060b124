#pragma once

#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Saturating conversions: geometry works in 64-bit or floating point and stores 32-bit values, so
// even absurd coordinates from a damaged file end up at the nearest representable value instead of
// overflowing.
constexpr std::int32_t SaturateToInt32(std::int64_t value)
{
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// Truncates toward zero; NaN becomes 0.
inline std::int32_t TruncateToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// The editor's rounding: add 0.5, then truncate toward zero.
inline std::int32_t RoundHalfUp(double value)
{
    return TruncateToInt32(value + 0.5);
}

// A box in pixels: left and top inclusive, right and bottom exclusive.
struct Rect
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    constexpr std::int64_t Width() const { return std::int64_t{right} - left; }
    constexpr std::int64_t Height() const { return std::int64_t{bottom} - top; }

    // Point-in-rectangle with the left and top edges inside and the right and bottom edges outside.
    constexpr bool Contains(std::int64_t x, std::int64_t y) const
    {
        return x >= left && x < right && y >= top && y < bottom;
    }

    // The same box moved by (dx, dy), saturating at the 32-bit range.
    constexpr Rect Offset(std::int64_t dx, std::int64_t dy) const
    {
        return Rect{SaturateToInt32(left + dx), SaturateToInt32(top + dy),
                    SaturateToInt32(right + dx), SaturateToInt32(bottom + dy)};
    }

    // This box's top-left corner with the width and height of `sized`.
    constexpr Rect WithSizeOf(const Rect& sized) const
    {
        return Rect{left, top, SaturateToInt32(left + sized.Width()),
                    SaturateToInt32(top + sized.Height())};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// A box from 64-bit edges, each saturated to the 32-bit range.
constexpr Rect MakeRect(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b)
{
    return Rect{SaturateToInt32(l), SaturateToInt32(t), SaturateToInt32(r), SaturateToInt32(b)};
}

// The box moved by (dx, dy), then pulled back without changing its size into the area from (0, 0)
// to (areaWidth, areaHeight): left and top first, then right and bottom, so that a box larger than
// the area ends on its right or bottom edge.
constexpr Rect MovedWithin(const Rect& box, std::int64_t dx, std::int64_t dy,
                           std::int64_t areaWidth, std::int64_t areaHeight)
{
    const std::int64_t w = box.Width();
    const std::int64_t h = box.Height();
    std::int64_t l = std::max<std::int64_t>(box.left + dx, 0);
    std::int64_t t = std::max<std::int64_t>(box.top + dy, 0);
    if (l + w > areaWidth)
        l = areaWidth - w;
    if (t + h > areaHeight)
        t = areaHeight - h;
    return MakeRect(l, t, l + w, t + h);
}

// The same box as Qt describes it (left, top, width, height), and back.
inline QRect AsQRect(const Rect& rect)
{
    return QRect(rect.left, rect.top, SaturateToInt32(rect.Width()),
                 SaturateToInt32(rect.Height()));
}

inline Rect AsRect(const QRect& rect)
{
    return Rect{rect.left(), rect.top(), SaturateToInt32(std::int64_t{rect.left()} + rect.width()),
                SaturateToInt32(std::int64_t{rect.top()} + rect.height())};
}
