/*
 * Holds the fixed table of screen presets and maps between list positions, sizes and typed edits;
 * the Custom entry is the position after the last preset.
 */
#include "ScreenSizeChoice.h"

#include "PropertyInput.h"
#include "strings/CStringRSCHelper.h"

#include <array>

namespace
{
struct Preset
{
    const char16_t* text;
    int width;
    int height;
};

// The common signage screens: full HD both ways, 4K both ways, the HD-ready panels and the
// stretched bars of 32:9.
constexpr std::array<Preset, kScreenPresetCount> kPresets{{
    {u"16:9", 1920, 1080},
    {u"9:16", 1080, 1920},
    {u"3840 × 2160", 3840, 2160},
    {u"2160 × 3840", 2160, 3840},
    {u"1366 × 768", 1366, 768},
    {u"1280 × 720", 1280, 720},
    {u"3840 × 1080", 3840, 1080},
    {u"1080 × 3840", 1080, 3840},
}};

bool InRange(std::int32_t value)
{
    return value >= kMinScreenDimension && value <= kMaxScreenDimension;
}
} // namespace

QStringList ScreenSizeListTexts()
{
    QStringList texts;
    for (const Preset& preset : kPresets)
        texts << QString::fromUtf16(preset.text);
    // Appended after the presets, so its index equals kCustomScreenSize.
    texts << GetString(2);
    return texts;
}

std::optional<QSize> ScreenPresetSize(int position)
{
    // Custom (8) and -1 both fall outside, giving none.
    if (position < 0 || position >= kScreenPresetCount)
        return std::nullopt;
    const Preset& preset = kPresets[static_cast<std::size_t>(position)];
    return QSize(preset.width, preset.height);
}

int ScreenSizePosition(QSize size)
{
    for (int position = 0; position < kScreenPresetCount; ++position)
    {
        // Width and height are compared as given: 1080 x 1920 matches position 1, not 0.
        if (ScreenPresetSize(position) == size)
            return position;
    }
    return kCustomScreenSize;
}

std::optional<QSize> CheckScreenSize(QStringView width, QStringView height)
{
    const std::optional<std::int32_t> w = ParseEditValue(width);
    const std::optional<std::int32_t> h = ParseEditValue(height);
    // The range is inclusive: 16 and 16384 pass, 15 and 16385 do not.
    if (!w || !h || !InRange(*w) || !InRange(*h))
        return std::nullopt;
    return QSize(*w, *h);
}

QString ScreenSizeNotice()
{
    // The resource text's placeholders take the minimum, then the maximum.
    return GetString(176).arg(kMinScreenDimension).arg(kMaxScreenDimension);
}
