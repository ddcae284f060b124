#include "TemplatePicture.h"

#include "CGdipTextHelper2.h"
#include "CanvasRenderer.h"
#include "DrawPrimitives.h"
#include "model/CObjectLayerList.h"
#include "model/TemplateHeader.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{
// The canvas labels its layers at 16 pixels.
constexpr double kCanvasLabelSize = 16.0;

// A frame `thickness` pixels wide round (x, y, width, height), as the canvas's one-pixel frame
// grows: it covers columns x and x + width and rows y and y + height, and no pixel twice.
void FillFrame(QPainter& painter, const QColor& colour, const Rect& r, int thickness)
{
    const int width = SaturateToInt32(r.Width());
    const int height = SaturateToInt32(r.Height());
    if (width < 0 || height < 0)
        return;
    const int t = std::max(1, thickness);
    if (2 * t > width + 1 || 2 * t > height + 1)
    {
        // No room inside: the frame is all there is.
        painter.fillRect(QRect(r.left, r.top, width + 1, height + 1), colour);
        return;
    }
    painter.fillRect(QRect(r.left, r.top, width + 1, t), colour);
    painter.fillRect(QRect(r.left, r.top + height + 1 - t, width + 1, t), colour);
    const int sides = height + 1 - 2 * t;
    painter.fillRect(QRect(r.left, r.top + t, t, sides), colour);
    painter.fillRect(QRect(r.left + width + 1 - t, r.top + t, t, sides), colour);
}
} // namespace

QSize TemplatePictureSize(const TemplateHeader& header)
{
    return QSize(std::max(header.template_width, 0), std::max(header.template_height, 0));
}

QImage RenderTemplatePicture(const TemplateHeader& header, const CObjectLayerList& layers,
                             std::int32_t opacity, QSize size)
{
    if (size.isEmpty())
        return QImage();
    QImage picture(size, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    picture.fill(ToQColor(kCanvasBackground, 255));

    // Template pixels to the picture's.
    const CanvasScale toPicture{header.template_width, header.template_height, size.width(),
                                size.height()};
    // How much larger than the canvas the picture is: frames and labels grow with it.
    const double growth =
        std::min(static_cast<double>(size.width()) / std::max(header.canvas_width, 1),
                 static_cast<double>(size.height()) / std::max(header.canvas_height, 1));
    const int frame = std::max(1, static_cast<int>(std::lround(growth)));
    CGdipTextHelper2 label;
    label.SetFont(static_cast<float>(kCanvasLabelSize * growth), 0);

    const int alpha = std::clamp(opacity, 0, 100) * 255 / 100;
    QPainter painter(&picture);
    for (const auto& layer : layers)
    {
        if (layer->visible == 0)
            continue;
        const Rect r = toPicture.ToDisplayRect(layer->template_rect);
        FillRectDC(&painter, KindColor(layer->kind), r.left, r.top, SaturateToInt32(r.Width()),
                   SaturateToInt32(r.Height()), alpha);
        FillFrame(painter, ToQColor(0, alpha), r, frame);
        label.DrawTextToDC(&painter, layer->name, r, TextSingleLine, 0, alpha);
    }
    return picture;
}
