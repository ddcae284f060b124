#include "ApplicationIconArtwork.h"

#include "ArtworkStyle.h"

#include <QLinearGradient>
#include <QPainter>

namespace artwork
{
namespace
{
constexpr int kSize = 256;
// At this size the interface's corner radius would look square; the icon scales it up.
constexpr qreal kIconRadius = 14;
constexpr QRgb kBezel = qRgb(44, 52, 66);
} // namespace

QImage PaintApplicationIcon()
{
    QImage picture = NewPicture(kSize, kSize);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    // The stand: a neck and a foot.
    painter.fillRect(QRectF(114, 186, 28, 30), QColor(kBezel).lighter(130));
    painter.fillPath(RoundedRect(QRectF(76, 212, 104, 14), 7), QColor(kBezel));

    // The display: a dark bezel around a screen that carries a layout.
    const QRectF display(12, 34, 232, 156);
    painter.fillPath(RoundedRect(display, kIconRadius), QColor(kBezel));
    const QRectF screen = display.adjusted(12, 12, -12, -12);
    painter.fillPath(RoundedRect(screen, 4), QColor(245, 245, 223));

    // Panels in the kind colours: video, image, text and a news band along the foot.
    const qreal gap = 6;
    const qreal left = screen.left() + gap;
    const qreal top = screen.top() + gap;
    const qreal right = screen.right() - gap;
    const qreal bottom = screen.bottom() - gap;
    const qreal split = left + (right - left) * 0.56;
    const qreal band = bottom - 22;
    const qreal middle = top + (band - gap - top) * 0.5;
    const auto panel = [&painter](qreal x0, qreal y0, qreal x1, qreal y1, QRgb colour)
    {
        painter.fillPath(RoundedRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)), 3), QColor(colour));
    };
    panel(left, top, split, band - gap, qRgb(240, 110, 169));
    panel(split + gap, top, right, middle - gap / 2, qRgb(176, 255, 48));
    panel(split + gap, middle + gap / 2, right, band - gap, qRgb(64, 220, 224));
    panel(left, band, right, bottom, qRgb(255, 186, 89));

    // A play mark on the video panel.
    const QPointF centre((left + split) / 2, (top + band - gap) / 2);
    QPainterPath play;
    play.moveTo(centre + QPointF(-12, -16));
    play.lineTo(centre + QPointF(16, 0));
    play.lineTo(centre + QPointF(-12, 16));
    play.closeSubpath();
    painter.fillPath(play, QColor(255, 255, 255, 230));

    // A gentle sheen across the upper half of the bezel.
    QLinearGradient sheen(0, display.top(), 0, display.bottom());
    sheen.setColorAt(0, QColor(255, 255, 255, 40));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    painter.setBrush(sheen);
    painter.drawPath(RoundedRect(display, kIconRadius).subtracted(RoundedRect(screen, 4)));
    return picture;
}
} // namespace artwork
