#include "ResourcePaneArtwork.h"

#include <QPainter>

#include <algorithm>

namespace artwork
{
namespace
{
constexpr int kTileWidth = 152;
constexpr int kTileHeight = 105;
constexpr qreal kPressedBorder = 3;
// How far in from the edge the hover tile's soft edge reaches.
constexpr qreal kSoftEdge = 10;
constexpr qreal kHoverTint = 0.35;
// The pictogram is a darker shade of the tile, in a 24 x 24 box near the top-left corner.
constexpr QRgb kGlyphShade = qRgba(0, 0, 0, 72);
constexpr QPointF kGlyphOrigin(10, 10);

QRgb TileColour(TileKind kind)
{
    switch (kind)
    {
    case TileKind::Wallpaper:
        return qRgb(245, 245, 221);
    case TileKind::Image:
        return qRgb(173, 255, 48);
    case TileKind::Text:
        return qRgb(63, 224, 208);
    case TileKind::ImageText:
        return qRgb(0, 166, 81);
    case TileKind::Video:
        return qRgb(240, 110, 170);
    case TileKind::Rss:
        break;
    }
    return qRgb(255, 188, 88);
}

// The ground of the tile. Under the mouse it is lighter: the tint in the middle, easing back to
// the tile's own colour over the last few pixels towards each edge.
QImage TileGround(QRgb colour, ButtonState state)
{
    QImage fill(kTileWidth, kTileHeight, QImage::Format_ARGB32_Premultiplied);
    if (state != ButtonState::Hover)
    {
        fill.fill(colour);
        return fill;
    }
    const QRgb tint = Mix(colour, kWhite, kHoverTint);
    for (int y = 0; y < kTileHeight; ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(fill.scanLine(y));
        for (int x = 0; x < kTileWidth; ++x)
        {
            const qreal edge =
                std::min({x + 0.5, kTileWidth - x - 0.5, y + 0.5, kTileHeight - y - 0.5});
            const qreal t = std::clamp(edge / kSoftEdge, 0.0, 1.0);
            line[x] = Mix(colour, tint, t * t * (3 - 2 * t));
        }
    }
    return fill;
}

QPainterPath MountainPath(qreal left, qreal right, qreal baseline, qreal peak)
{
    const qreal width = right - left;
    QPainterPath path;
    path.moveTo(left, baseline);
    path.lineTo(left + width * 0.35, peak);
    path.lineTo(left + width * 0.6, baseline - (baseline - peak) * 0.45);
    path.lineTo(left + width * 0.75, baseline - (baseline - peak) * 0.7);
    path.lineTo(right, baseline);
    path.closeSubpath();
    return path;
}

void DrawWallpaperGlyph(QPainter& painter, const QColor& shade)
{
    // A paint roller: the roller, its bent handle and the grip.
    painter.fillPath(RoundedRect(QRectF(2, 2, 16, 7), 2), shade);
    painter.setPen(QPen(shade, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath handle;
    handle.moveTo(18, 6);
    handle.lineTo(21, 6);
    handle.lineTo(21, 12);
    handle.lineTo(11, 12);
    handle.lineTo(11, 15);
    painter.drawPath(handle);
    painter.setPen(Qt::NoPen);
    painter.fillPath(RoundedRect(QRectF(9, 15, 4, 8), 1.5), shade);
}

void DrawImageGlyph(QPainter& painter, const QColor& shade)
{
    painter.setPen(QPen(shade, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(RoundedRect(QRectF(2, 4, 20, 16), 2));
    painter.setPen(Qt::NoPen);
    painter.fillPath(MountainPath(4, 20, 18, 10), shade);
    painter.setBrush(shade);
    painter.drawEllipse(QPointF(16.5, 8.5), 1.8, 1.8);
}

void DrawTextGlyph(QPainter& painter, const QColor& shade)
{
    // A capital T made of two bars.
    painter.fillRect(QRectF(4, 3, 16, 4), shade);
    painter.fillRect(QRectF(10, 7, 4, 14), shade);
}

void DrawImageTextGlyph(QPainter& painter, const QColor& shade)
{
    // A picture above two caption lines.
    painter.setPen(QPen(shade, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(RoundedRect(QRectF(2, 2, 20, 12), 2));
    painter.setPen(Qt::NoPen);
    painter.fillPath(MountainPath(4, 20, 12, 6), shade);
    painter.fillRect(QRectF(2, 17, 20, 2), shade);
    painter.fillRect(QRectF(2, 21, 13, 2), shade);
}

void DrawVideoGlyph(QPainter& painter, const QColor& shade)
{
    painter.setPen(QPen(shade, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(RoundedRect(QRectF(2, 4, 20, 16), 2));
    QPainterPath play;
    play.moveTo(9.5, 8);
    play.lineTo(16, 12);
    play.lineTo(9.5, 16);
    play.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.fillPath(play, shade);
}

void DrawRssGlyph(QPainter& painter, const QColor& shade)
{
    // The feed sign: a dot and two quarter rings around the bottom-left corner.
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(QPointF(5.5, 18.5), 2.5, 2.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(shade, 2.5, Qt::SolidLine, Qt::RoundCap));
    for (const qreal radius : {8.5, 15.0})
        painter.drawArc(QRectF(3 - radius, 21 - radius, 2 * radius, 2 * radius), 0, 90 * 16);
}

void DrawGlyph(QPainter& painter, TileKind kind)
{
    painter.save();
    painter.translate(kGlyphOrigin);
    const QColor shade = QColor::fromRgba(kGlyphShade);
    switch (kind)
    {
    case TileKind::Wallpaper:
        DrawWallpaperGlyph(painter, shade);
        break;
    case TileKind::Image:
        DrawImageGlyph(painter, shade);
        break;
    case TileKind::Text:
        DrawTextGlyph(painter, shade);
        break;
    case TileKind::ImageText:
        DrawImageTextGlyph(painter, shade);
        break;
    case TileKind::Video:
        DrawVideoGlyph(painter, shade);
        break;
    case TileKind::Rss:
        DrawRssGlyph(painter, shade);
        break;
    }
    painter.restore();
}
} // namespace

QImage PaintResourceTile(TileKind kind, ButtonState state)
{
    const QRgb colour = TileColour(kind);
    QImage tile = TileGround(colour, state);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawGlyph(painter, kind);
    const QRectF whole(0, 0, kTileWidth, kTileHeight);
    if (state == ButtonState::Pressed)
        painter.fillPath(RoundedBorder(whole, kPressedBorder), QColor(kDeepAccent));
    painter.end();

    // The tile is opaque: its rounded corners show the pane's own grey.
    QImage picture(kTileWidth, kTileHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(kPaneGrey);
    QPainter framer(&picture);
    framer.setRenderHint(QPainter::Antialiasing);
    framer.fillPath(RoundedRect(whole), QBrush(tile));
    return picture;
}
} // namespace artwork
