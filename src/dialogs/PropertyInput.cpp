/*
 * Turns the property popups' edit texts into checked numbers and derives the sizes tied to them.
 * CheckPropertyRect builds on ParseEditValue; the factor from RatioListFactor feeds the two Fit
 * functions, which keep a Video frame's proportions and pull it back inside the template.
 */
#include "PropertyInput.h"

#include "model/CObjectLayer.h"

#include <algorithm>
#include <limits>

namespace
{
// The layout area's width that sets its proportions (the popup's first width, 450, less 144).
constexpr double kLayoutProportionWidth = 306.0;
} // namespace

std::optional<std::int32_t> ParseEditValue(QStringView text)
{
    qsizetype position = 0;
    // Only a leading minus is taken; a plus sign, spaces or a lone minus give none.
    const bool negative = !text.isEmpty() && text.front() == u'-';
    if (negative)
        ++position;
    if (position == text.size())
        return std::nullopt;
    // One past the largest magnitude: -2147483648 is representable, 2147483648 is not.
    const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; position < text.size(); ++position)
    {
        const char16_t c = text[position].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
        // Stopping once past the limit keeps the 64-bit sum from overflowing on long digit
        // strings. "2147483648" reaches the limit exactly and is refused below; "-2147483648"
        // passes.
        if (magnitude > limit)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<Rect> CheckPropertyRect(const PropertyTexts& texts, std::int64_t containerWidth,
                                      std::int64_t containerHeight)
{
    const std::optional<std::int32_t> x = ParseEditValue(texts.x);
    const std::optional<std::int32_t> y = ParseEditValue(texts.y);
    const std::optional<std::int32_t> width = ParseEditValue(texts.width);
    const std::optional<std::int32_t> height = ParseEditValue(texts.height);
    if (!x || !y || !width || !height)
        return std::nullopt;
    // Zero width or height, or a negative origin, is refused even when the rectangle would fit.
    if (*x < 0 || *y < 0 || *width < 1 || *height < 1)
        return std::nullopt;
    const std::int64_t right = std::int64_t{*x} + *width;
    const std::int64_t bottom = std::int64_t{*y} + *height;
    // x 10 and width 100 give right 110, accepted in a 200-wide container and refused in a
    // 100-wide one.
    if (right > containerWidth || bottom > containerHeight)
        return std::nullopt;
    // Matters only when the container is wider or taller than 32 bits hold; keeps the casts below
    // exact.
    if (right > std::numeric_limits<std::int32_t>::max() ||
        bottom > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return Rect{*x, *y, static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom)};
}

std::optional<float> RatioListFactor(int selection)
{
    if (selection == AspectFree)
        return std::nullopt;
    const float factor = AspectRatioFactor(selection);
    // A non-positive factor for the position falls back to 16:9's factor.
    return factor > 0.0f ? factor : AspectRatioFactor(Aspect16x9);
}

void FitHeightToWidth(FrameValues& values, float factor, std::int32_t templateHeight)
{
    // Width 320 at 16:9 (about 1.778) gives height 180; with y 500 in a 600-high template the
    // frame ends at 680, so y becomes 420.
    values.height = RoundHalfUp(static_cast<double>(values.width) / static_cast<double>(factor));
    if (std::int64_t{values.y} + values.height > templateHeight)
        values.y = SaturateToInt32(std::int64_t{templateHeight} - values.height);
}

void FitWidthToHeight(FrameValues& values, float factor, std::int32_t templateWidth)
{
    values.width = RoundHalfUp(static_cast<double>(factor) * static_cast<double>(values.height));
    if (std::int64_t{values.x} + values.width > templateWidth)
        values.x = SaturateToInt32(std::int64_t{templateWidth} - values.width);
}

std::int32_t ImageTextLayoutHeight(std::int64_t layerWidth, std::int64_t layerHeight,
                                   std::int64_t screenHeight)
{
    if (layerWidth <= 0 || layerHeight <= 0)
        return 0;
    // A 1920 x 1080 layer gives 1080 * 306 / 1920 = 172.125, rounded to 172; a 400-high screen
    // then caps it at 71.
    const std::int64_t proportional =
        RoundHalfUp(static_cast<double>(layerHeight) * kLayoutProportionWidth /
                    static_cast<double>(layerWidth));
    // A screen shorter than the popup's chrome leaves 0.
    const std::int64_t fitting = std::max<std::int64_t>(screenHeight - kImageTextPopupChrome, 0);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(proportional, 0, fitting));
}
