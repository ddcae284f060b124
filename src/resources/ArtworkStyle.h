#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QRgb>

// The colours, the corner radius and the small drawing steps every picture shares, so that the
// whole set reads as one design.
namespace artwork
{
// The accent of the popup and the layer pane, and the deeper accent of the resource pane and the
// start screen.
inline constexpr QRgb kAccent = qRgb(27, 161, 241);
inline constexpr QRgb kDeepAccent = qRgb(5, 122, 251);

// The grey scale, lightest first.
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kBody = qRgb(235, 235, 235);
inline constexpr QRgb kPaneGrey = qRgb(225, 225, 225);
inline constexpr QRgb kFace = qRgb(215, 215, 215);
inline constexpr QRgb kFaceHover = qRgb(191, 191, 191);
inline constexpr QRgb kDisabledInk = qRgb(172, 172, 172);
inline constexpr QRgb kOutline = qRgb(137, 137, 137);
inline constexpr QRgb kSoftInk = qRgb(112, 112, 112);
inline constexpr QRgb kInk = qRgb(72, 72, 72);

// Every rounded corner of the interface chrome.
inline constexpr qreal kCornerRadius = 4;

// The states a picture button is drawn in.
enum class ButtonState
{
    Normal,
    Hover,
    Pressed,
    Disabled,
};

// A transparent picture of that size to paint on.
QImage NewPicture(int width, int height);

// A rectangle with rounded corners; the straight edges stay on the rectangle's own lines.
QPainterPath RoundedRect(const QRectF& rect, qreal radius = kCornerRadius);

// A ring between a rounded rectangle and the same rectangle moved in by width on every side, its
// inner corners rounded so that the ring keeps its width around them.
QPainterPath RoundedBorder(const QRectF& rect, qreal width, qreal radius = kCornerRadius);

// The mix of two colours: 0 gives from, 1 gives to.
QRgb Mix(QRgb from, QRgb to, qreal amount);

// Softens the alpha of an Alpha8 picture in place with three box passes of that radius each way,
// close to a Gaussian blur, in integer steps so that the result is the same everywhere.
void SoftenAlpha(QImage& alpha, int radius);
} // namespace artwork
