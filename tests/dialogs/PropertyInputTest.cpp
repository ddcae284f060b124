/*
 * Checks the window-free helpers behind the property popups, using tables of cases. The helpers
 * parse edit texts into 32-bit integers, accept or refuse a typed rectangle against its container,
 * fit a frame to a ratio-list factor, and size the image-text layout area. Each test calls its
 * function directly and names a failing case through the case's text or why field.
 */
#include "dialogs/PropertyInput.h"
#include "model/CObjectLayer.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
TEST(PropertyInputTest, EditTextsParseAsWholeNumbersWithinThirtyTwoBits)
{
    struct Case
    {
        const char* text;
        std::optional<std::int32_t> expected;
    };
    // Only ASCII digits with an optional leading minus parse, and leading zeros are allowed. A
    // plus sign, spaces, a decimal point and anything outside the int32 range are refused.
    const Case cases[] = {
        {"0", 0},
        {"1920", 1920},
        {"007", 7},
        {"-40", -40},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"12a", std::nullopt},
        {" 12", std::nullopt},
        {"1 2", std::nullopt},
        {"+5", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseEditValue(QString::fromUtf8(c.text)), c.expected) << c.text;
    // Digits of other scripts are not ASCII digits.
    EXPECT_EQ(ParseEditValue(QStringLiteral("\u0661\u0662")), std::nullopt);
}

TEST(PropertyInputTest, OnlyRectanglesInsideTheContainerAreAccepted)
{
    struct Case
    {
        PropertyTexts texts;
        std::optional<Rect> expected;
        const char* why;
    };
    // An empty optional, the result expected for every refused case.
    const std::optional<Rect> refused;
    // Texts are X, Y, width and height against a 1920 by 1080 container. An edge ending exactly on
    // the container's edge is accepted, one past it is not, and both width and height must be
    // positive.
    const Case cases[] = {
        {{"100", "50", "640", "360"}, Rect{100, 50, 740, 410}, "inside"},
        {{"0", "0", "1920", "1080"}, Rect{0, 0, 1920, 1080}, "the whole template"},
        {{"1280", "720", "640", "360"}, Rect{1280, 720, 1920, 1080}, "ends on both edges"},
        {{"1281", "720", "640", "360"}, refused, "one past the right edge"},
        {{"1280", "721", "640", "360"}, refused, "one past the bottom edge"},
        {{"0", "0", "0", "10"}, refused, "no width"},
        {{"0", "0", "10", "0"}, refused, "no height"},
        {{"-1", "0", "10", "10"}, refused, "left of the origin"},
        {{"0", "-1", "10", "10"}, refused, "above the origin"},
        {{"", "0", "10", "10"}, refused, "empty X"},
        {{"0", "0", "abc", "10"}, refused, "not a number"},
        {{"0", "0", "10", "99999999999"}, refused, "beyond 32 bits"},
        // In 32 bits 2147483647 + 1 would wrap to a negative right edge and pass the check.
        {{"2147483647", "0", "1", "10"}, refused, "right edge beyond 32 bits"},
        {{"1", "2147483647", "10", "1"}, refused, "bottom edge beyond 32 bits"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckPropertyRect(c.texts, 1920, 1080), c.expected) << c.why;
}

TEST(PropertyInputTest, TheRatioListKeepsTheFrameProportionsAndPullsItBackOntoTheTemplate)
{
    struct Case
    {
        int selection;
        bool fromWidth;
        FrameValues start;
        FrameValues expected;
        const char* why;
    };
    // Each case derives one side from the other through the factor, then moves the frame back onto
    // the template. A 16:9 frame at y 900 with height 1080 rises to y 0. A 608-wide frame at x
    // 1800 moves to 1920 - 608 = 1312. A 3840-wide frame gets height 2160 and y 1080 - 2160 =
    // -1080, so it is moved, not shrunk.
    const Case cases[] = {
        // 1000 / 1.77777779 = 562.49999...: the float factor nearest 16/9 gives 562, not 563.
        {Aspect16x9, true, {0, 0, 1000, 0}, {0, 0, 1000, 562}, "16:9 from the width"},
        {Aspect4x3, true, {0, 0, 800, 0}, {0, 0, 800, 600}, "4:3 from the width"},
        // 1000 x 0.5625 = 562.5 rounds up.
        {Aspect9x16, false, {0, 0, 0, 1000}, {0, 0, 563, 1000}, "9:16 from the height"},
        {Aspect3x4, false, {0, 0, 0, 400}, {0, 0, 300, 400}, "3:4 from the height"},
        {Aspect16x9, true, {0, 900, 1920, 0}, {0, 0, 1920, 1080}, "pulled up onto the bottom"},
        {Aspect9x16, false, {1800, 0, 0, 1080}, {1312, 0, 608, 1080}, "pulled left onto the edge"},
        {Aspect16x9, true, {0, 0, 3840, 0}, {0, -1080, 3840, 2160}, "too big: y goes negative"},
        {-1, true, {0, 0, 1600, 0}, {0, 0, 1600, 900}, "no selection keeps 16:9"},
        {9, true, {0, 0, 1600, 0}, {0, 0, 1600, 900}, "outside the list keeps 16:9"},
    };
    for (const Case& c : cases)
    {
        // Selections -1 and 9 still yield a factor, the 16:9 one, while AspectFree yields none, as
        // checked after the loop.
        const std::optional<float> factor = RatioListFactor(c.selection);
        ASSERT_TRUE(factor) << c.why;
        FrameValues values = c.start;
        if (c.fromWidth)
            FitHeightToWidth(values, *factor, 1080);
        else
            FitWidthToHeight(values, *factor, 1920);
        EXPECT_EQ(values.x, c.expected.x) << c.why;
        EXPECT_EQ(values.y, c.expected.y) << c.why;
        EXPECT_EQ(values.width, c.expected.width) << c.why;
        EXPECT_EQ(values.height, c.expected.height) << c.why;
    }
    EXPECT_FALSE(RatioListFactor(AspectFree));
}

TEST(PropertyInputTest, TheLayoutAreaFollowsTheLayerAndFitsTheScreen)
{
    struct Case
    {
        std::int64_t width, height, screen;
        std::int32_t expected;
        const char* why;
    };
    // Layers with zero or negative size give 0. A tall layer is capped at the screen height minus
    // 329, so a 1080 screen gives 751 and a 600 screen gives 271, while a 300 screen would go
    // negative and gives 0.
    const Case cases[] = {
        {1920, 1080, 1080, 172, "round(1080 x 306 / 1920) = round(172.1)"},
        {1000, 1000, 1080, 306, "square"},
        {100, 1000, 1080, 751, "tall: clamped to 1080 - 329"},
        {100, 1000, 600, 271, "tall on a small screen"},
        {1920, 1080, 300, 0, "a screen lower than the popup's chrome"},
        {0, 1080, 1080, 0, "no width"},
        {1920, 0, 1080, 0, "no height"},
        {-5, 100, 1080, 0, "an inverted layer"},
        {1, std::numeric_limits<std::int32_t>::max(), 1080, 751, "absurd proportions"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImageTextLayoutHeight(c.width, c.height, c.screen), c.expected) << c.why;
}
} // namespace
