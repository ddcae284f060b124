/*
 * Buffers painting into an image sized to the target area at the target's pixel ratio, then copies
 * that image onto the target in the destructor.
 */
#include "CMemDC.h"

#include <QPaintDevice>

namespace
{
qreal PixelRatioOf(const QPainter& painter)
{
    return painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
}
} // namespace

CMemDC::CMemDC(QPainter& targetPainter, const QRect& area)
    : bitmap((area.size() * PixelRatioOf(targetPainter)).expandedTo(QSize(1, 1)),
             QImage::Format_ARGB32_Premultiplied),
      target(&targetPainter), rectangle(area)
{
    bitmap.setDevicePixelRatio(PixelRatioOf(targetPainter));
    bitmap.fill(targetPainter.background().color());
    begin(&bitmap);
    // Drawing in the target's coordinates lands on the surface.
    translate(-rectangle.topLeft());
}

CMemDC::~CMemDC()
{
    // Painting on the bitmap is finished before the bitmap is used as the source.
    end();
    target->drawImage(rectangle.topLeft(), bitmap);
}
