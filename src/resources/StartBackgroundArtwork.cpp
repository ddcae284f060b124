#include "StartScreenArtwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace artwork
{
namespace
{
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// The band the buttons sit in (y 390 to 690 on a full-size screen) with room around it.
constexpr int kCalmTop = 330;
constexpr int kCalmBottom = 750;

QColor Accent(int alpha)
{
    return QColor(qRed(kDeepAccent), qGreen(kDeepAccent), qBlue(kDeepAccent), alpha);
}

void PaintGround(QPainter& painter)
{
    QLinearGradient ground(0, 0, 0, kHeight);
    ground.setColorAt(0, QColor(246, 249, 253));
    ground.setColorAt(1, QColor(222, 231, 243));
    painter.fillRect(QRect(0, 0, kWidth, kHeight), ground);

    // A soft light from the upper left.
    QRadialGradient glow(QPointF(420, 180), 1100);
    glow.setColorAt(0, QColor(255, 255, 255, 150));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(QRect(0, 0, kWidth, kHeight), glow);
}

void PaintUpperLeft(QPainter& painter)
{
    // Overlapping discs and a thin ring, most of them off the screen.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Accent(12));
    painter.drawEllipse(QPointF(-60, -140), 470, 470);
    painter.setBrush(Accent(9));
    painter.drawEllipse(QPointF(260, -260), 420, 420);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Accent(34), 2));
    painter.drawEllipse(QPointF(-60, -140), 560, 560);
}

void PaintUpperRight(QPainter& painter)
{
    // A small grid of dots.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Accent(46));
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 8; ++column)
            painter.drawEllipse(QPointF(1620 + 28 * column, 96 + 28 * row), 2.5, 2.5);
}

void PaintLowerRight(QPainter& painter)
{
    // Parallel bands rising from the foot of the screen to its right edge, and a thin line above.
    constexpr qreal slope = 0.42;
    const auto heightAt = [](qreal start, qreal x)
    {
        return kHeight - (x - start) * slope;
    };
    const auto band = [&heightAt](qreal start, qreal width)
    {
        const qreal edge = kWidth + 2;
        QPainterPath path;
        path.moveTo(start, kHeight + 2);
        path.lineTo(start + width, kHeight + 2);
        path.lineTo(edge, heightAt(start + width, edge));
        path.lineTo(edge, heightAt(start, edge));
        path.closeSubpath();
        return path;
    };
    painter.setPen(Qt::NoPen);
    painter.fillPath(band(1060, 150), Accent(11));
    painter.fillPath(band(1250, 110), Accent(15));
    painter.fillPath(band(1420, 90), Accent(20));
    painter.setPen(QPen(Accent(40), 2));
    painter.drawLine(QPointF(960, heightAt(960, 960)),
                     QPointF(kWidth + 2, heightAt(960, kWidth + 2)));
}

void PaintLowerLeft(QPainter& painter)
{
    // Quarter rings around the lower-left corner.
    painter.setBrush(Qt::NoBrush);
    for (int ring = 0; ring < 4; ++ring)
    {
        const qreal radius = 150 + 44 * ring;
        painter.setPen(QPen(Accent(30 - 5 * ring), 2));
        painter.drawEllipse(QPointF(0, kHeight), radius, radius);
    }
}

void PaintCalmBand(QPainter& painter)
{
    // A faint lighter band behind the buttons, fading in and out at its edges.
    QLinearGradient band(0, kCalmTop, 0, kCalmBottom);
    band.setColorAt(0, QColor(255, 255, 255, 0));
    band.setColorAt(0.2, QColor(255, 255, 255, 70));
    band.setColorAt(0.8, QColor(255, 255, 255, 70));
    band.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(QRect(0, kCalmTop, kWidth, kCalmBottom - kCalmTop), band);
}
} // namespace

QImage PaintStartBackground()
{
    QImage picture(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintGround(painter);
    PaintUpperLeft(painter);
    PaintUpperRight(painter);
    PaintLowerRight(painter);
    PaintLowerLeft(painter);
    PaintCalmBand(painter);
    return picture;
}
} // namespace artwork
