/*
 * Keeps a template's size, orientation and canvas size together. SetTemplateSize leaves the canvas
 * as it was, so ComputeCanvasSize has to follow it. Reset restores the defaults and computes the
 * canvas itself.
 */
#include "TemplateHeader.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace
{
std::int32_t ClampCanvasDimension(std::int64_t value)
{
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(value, 1, std::numeric_limits<std::int32_t>::max()));
}
} // namespace

void TemplateHeader::SetTemplateSize(std::int32_t width, std::int32_t height)
{
    template_width = width;
    template_height = height;
    template_orientation =
        height > width ? QStringLiteral("portrait") : QStringLiteral("landscape");
}

void TemplateHeader::ComputeCanvasSize(QSize screen)
{
    if (template_orientation == u"portrait" && template_width > template_height)
        std::swap(template_width, template_height);

    // 64-bit arithmetic, and a template dimension below 1 counts as 1.
    const std::int64_t screenWidth = screen.width();
    const std::int64_t screenHeight = screen.height();
    const std::int64_t templateWidth = std::max(template_width, 1);
    const std::int64_t templateHeight = std::max(template_height, 1);

    // The canvas takes two thirds of the screen height and the template's aspect ratio. If that
    // makes it wider than 720/1024 of the screen width, the width is capped and the height
    // recomputed. Example: 1920 x 1080 on a 1920 x 1080 screen gives 720 high and 1280 wide, under
    // the 1350 limit.
    std::int64_t height = std::max<std::int64_t>(screenHeight * 400 / 600, 1);
    std::int64_t width = templateWidth * height / templateHeight;
    const std::int64_t limit = std::max<std::int64_t>(screenWidth * 720 / 1024, 1);
    if (width > limit)
    {
        width = limit;
        height = templateHeight * width / templateWidth;
    }
    canvas_width = ClampCanvasDimension(width);
    canvas_height = ClampCanvasDimension(height);
}

void TemplateHeader::Reset(QSize screen)
{
    template_title.clear();
    template_type = 99999901;
    template_group = 1000;
    template_width = 1920;
    template_height = 1080;
    template_orientation = QStringLiteral("landscape");
    ComputeCanvasSize(screen);
}
