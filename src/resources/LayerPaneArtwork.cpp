/*
 * Paints the layer pane's lock and delete buttons, the row eye and the tabs. Buttons start from
 * PaintButtonFace at 30 x 30 and draw a pictogram on it in InkOn's colour; eye and tab are drawn
 * on blank pictures. Every coordinate below is in pixels of those fixed sizes.
 */
#include "LayerPaneArtwork.h"

#include "ButtonFace.h"

#include <QPainter>

namespace artwork
{
namespace
{
constexpr int kButtonSize = 30;
constexpr int kEyeSize = 24;
constexpr int kTabWidth = 150;
constexpr int kTabHeight = 30;
constexpr int kTabBar = 3;
constexpr QRgb kCurrentTabFace = qRgb(246, 246, 246);

// Drawn in 30 x 30 button pixels; the body spans x 9 to 21 and y 14 to 24.
void DrawPadlock(QPainter& painter, bool locked, const QColor& ink)
{
    // The body with its keyhole cut out.
    const QPainterPath body = RoundedRect(QRectF(9, 14, 12, 10), 2);
    QPainterPath keyhole;
    keyhole.addRect(QRectF(14, 17, 2, 4));
    painter.fillPath(body.subtracted(keyhole), ink);

    // The shackle: seated in the body when locked, lifted out of it on the left when open.
    QPainterPath shackle;
    // Opening raises the shackle's arc by 3 pixels.
    const qreal lift = locked ? 0 : 3;
    // Open, the left end starts at y 8, only half a pixel below the arc's end at 7.5, so the left
    // leg nearly vanishes while the right leg still reaches the body top at 14.
    shackle.moveTo(11.75, locked ? 14 : 11 - lift);
    shackle.lineTo(11.75, 10.5 - lift);
    // The 6.5-pixel square centres the arc on y 10.5 minus the lift; starting at 180 degrees and
    // sweeping -180 draws the upper half from the left leg to the right.
    shackle.arcTo(QRectF(11.75, 7.25 - lift, 6.5, 6.5), 180, -180);
    shackle.lineTo(18.25, 14);
    // Flat caps stop the stroke exactly at the leg ends instead of running past them.
    painter.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shackle);
}

void DrawBin(QPainter& painter, const QColor& ink)
{
    painter.setPen(Qt::NoPen);
    // The lid, its handle and the can with three ribs cut into it.
    painter.fillRect(QRectF(8, 8, 14, 2), ink);
    painter.fillRect(QRectF(13, 6, 4, 2), ink);
    QPainterPath can;
    can.moveTo(9.5, 11);
    can.lineTo(20.5, 11);
    can.lineTo(19.5, 24);
    can.lineTo(10.5, 24);
    can.closeSubpath();
    QPainterPath ribs;
    // Three 1-pixel slots from y 13 to 22, all inside the can's 11 to 24 span.
    for (const qreal x : {12.0, 14.5, 17.0})
        ribs.addRect(QRectF(x, 13, 1, 9));
    painter.fillPath(can.subtracted(ribs), ink);
}

// Two mirrored cubic curves give an almond from x 2 to 22, centred on y 12.
QPainterPath EyeOutline()
{
    QPainterPath eye;
    eye.moveTo(2, 12);
    eye.cubicTo(QPointF(6, 5.5), QPointF(18, 5.5), QPointF(22, 12));
    eye.cubicTo(QPointF(18, 18.5), QPointF(6, 18.5), QPointF(2, 12));
    eye.closeSubpath();
    return eye;
}
} // namespace

QImage PaintLockButton(bool locked, ButtonState state)
{
    // The face comes first so the pictogram lies on top of it.
    QImage picture = PaintButtonFace(QSize(kButtonSize, kButtonSize), state);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawPadlock(painter, locked, QColor(InkOn(state)));
    return picture;
}

QImage PaintDeleteButton(ButtonState state)
{
    QImage picture = PaintButtonFace(QSize(kButtonSize, kButtonSize), state);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawBin(painter, QColor(InkOn(state)));
    return picture;
}

QImage PaintEye(bool visible)
{
    QImage picture = NewPicture(kEyeSize, kEyeSize);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(visible ? kInk : kOutline);
    painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(EyeOutline());
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(12, 12), 3.5, 3.5);
    if (!visible)
    {
        // The stroke is set apart from the eye by a clear gap on both sides.
        const QLineF stroke(QPointF(5, 19), QPointF(19, 5));
        // Clearing a 6-pixel band erases eye and pupil under the stroke; the 2-pixel stroke drawn
        // next leaves a 2-pixel transparent gap on each side.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(stroke);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(QPen(QColor(kSoftInk), 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(stroke);
    }
    return picture;
}

QImage PaintTab(bool current, ButtonState state)
{
    QImage picture = NewPicture(kTabWidth, kTabHeight);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool hover = state == ButtonState::Hover;
    // Four faces: other tabs are face grey, or body grey under the mouse; the current tab is
    // near-white, or pure white under the mouse.
    QRgb face = hover ? kBody : kFace;
    if (current)
        face = hover ? kWhite : kCurrentTabFace;

    // Rounded at the top only: the lower corners fall outside the picture, so the foot is square.
    painter.fillPath(RoundedRect(QRectF(0, 0, kTabWidth, kTabHeight + kCornerRadius)),
                     QColor(face));
    // The current tab's accent fills the bottom 3 rows; other tabs get a 1-pixel darker line on
    // the last row.
    if (current)
        painter.fillRect(QRect(0, kTabHeight - kTabBar, kTabWidth, kTabBar), QColor(kAccent));
    else
        painter.fillRect(QRect(0, kTabHeight - 1, kTabWidth, 1), QColor(kFaceHover));
    return picture;
}
} // namespace artwork
