/*
 * Thin wrappers that turn COLORREF colours and integer rectangles into QPainter fills, frames and
 * lines. Strokes are shifted by half a pixel so that they cover the pixels of the editor's
 * whole-coordinate grid, and the OnImage variants open a painter on an image for a single call.
 */
#include "DrawPrimitives.h"

#include <QImage>
#include <QPainter>
#include <QPen>

namespace
{
// Shifts Qt's pixel grid (centres at half coordinates) onto the editor's (centres on whole ones).
constexpr qreal kPixelCentre = 0.5;

QPen MakePen(COLORREF colour, float width, int alpha)
{
    QPen pen(ToQColor(colour, alpha), static_cast<qreal>(width));
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}
} // namespace

QColor ToQColor(COLORREF colour, int alpha)
{
    // Alpha outside 0..255 is clamped rather than rejected.
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour), std::clamp(alpha, 0, 255));
}

void FillRectDC(QPainter* dc, COLORREF colour, int x, int y, int width, int height, int alpha)
{
    if (dc == nullptr || width <= 0 || height <= 0)
        return;
    dc->fillRect(QRect(x, y, width, height), ToQColor(colour, alpha));
}

void FrameRectDC(QPainter* dc, COLORREF colour, int x, int y, int width, int height, float penWidth,
                 int alpha)
{
    // A zero width or height is allowed here, unlike in FillRectDC, and the frame then draws as a
    // line.
    if (dc == nullptr || width < 0 || height < 0)
        return;
    if (penWidth == 1.0f && width >= 1 && height >= 1)
    {
        // A 1-pixel ring is four fills, far cheaper than stroking it, and the same pixels: the top
        // and bottom rows span the whole width, the side columns fit between them.
        const QColor c = ToQColor(colour, alpha);
        // Example: x 0, y 0, width 3 and height 2 fill rows 0 and 2 across x 0..3, plus pixels
        // (0,1) and (3,1), so the ring spans width+1 by height+1 pixels.
        dc->fillRect(QRect(x, y, width + 1, 1), c);
        dc->fillRect(QRect(x, y + height, width + 1, 1), c);
        // With a height of 1 the two rows touch and leave no side pixels.
        if (height >= 2)
        {
            dc->fillRect(QRect(x, y + 1, 1, height - 1), c);
            dc->fillRect(QRect(x + width, y + 1, 1, height - 1), c);
        }
        return;
    }
    dc->save();
    dc->setRenderHint(QPainter::Antialiasing, true);
    dc->setPen(MakePen(colour, penWidth, alpha));
    dc->setBrush(Qt::NoBrush);
    // Other pen widths are stroked with antialiasing and centred on the edge lines, so half the
    // pen falls outside the box.
    dc->drawRect(QRectF(x + kPixelCentre, y + kPixelCentre, width, height));
    dc->restore();
}

void DrawLineDC(QPainter* dc, COLORREF colour, int x1, int y1, int x2, int y2, float penWidth,
                int alpha)
{
    if (dc == nullptr)
        return;
    dc->save();
    dc->setRenderHint(QPainter::Antialiasing, true);
    dc->setPen(MakePen(colour, penWidth, alpha));
    dc->drawLine(QPointF(x1 + kPixelCentre, y1 + kPixelCentre),
                 QPointF(x2 + kPixelCentre, y2 + kPixelCentre));
    dc->restore();
}

void FillRectOnImage(QImage* image, COLORREF colour, int x, int y, int width, int height, int alpha)
{
    if (image == nullptr || image->isNull())
        return;
    QPainter painter(image);
    FillRectDC(&painter, colour, x, y, width, height, alpha);
}

void FrameRectOnImage(QImage* image, COLORREF colour, int x, int y, int width, int height,
                      float penWidth, int alpha)
{
    if (image == nullptr || image->isNull())
        return;
    QPainter painter(image);
    FrameRectDC(&painter, colour, x, y, width, height, penWidth, alpha);
}
