/*
 * Paints the push-button face for each state and picks the matching pictogram ink, which other
 * painters draw on top of the face.
 */
#include "ButtonFace.h"

#include <QPainter>

namespace artwork
{
namespace
{
constexpr QRgb kDisabledFace = qRgb(230, 230, 230);
constexpr qreal kPressedBorder = 2;
} // namespace

QImage PaintButtonFace(QSize size, ButtonState state)
{
    QImage face = NewPicture(size.width(), size.height());
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF whole(0, 0, size.width(), size.height());
    switch (state)
    {
    case ButtonState::Normal:
        painter.fillPath(RoundedRect(whole), QColor(kFace));
        break;
    case ButtonState::Hover:
        painter.fillPath(RoundedRect(whole), QColor(kFaceHover));
        break;
    case ButtonState::Pressed:
        painter.fillPath(RoundedRect(whole), QColor(kWhite));
        // The 2-pixel accent ring lies inside the white face, following its rounded corners.
        painter.fillPath(RoundedBorder(whole, kPressedBorder), QColor(kAccent));
        break;
    case ButtonState::Disabled:
        painter.fillPath(RoundedRect(whole), QColor(kDisabledFace));
        // A 1-pixel ring in the normal face grey outlines the paler disabled face.
        painter.fillPath(RoundedBorder(whole, 1), QColor(kFace));
        break;
    }
    return face;
}

QRgb InkOn(ButtonState state)
{
    switch (state)
    {
    case ButtonState::Pressed:
        return kAccent;
    case ButtonState::Disabled:
        return kDisabledInk;
    case ButtonState::Normal:
    // Normal and Hover share the plain ink.
    case ButtonState::Hover:
        break;
    }
    return kInk;
}
} // namespace artwork
