#include "PopupSkinArtwork.h"

#include "ButtonFace.h"

#include <QPainter>

namespace artwork
{
namespace
{
constexpr int kPieceSize = 100;
// The title band fills rows 1 to 47 of the top pieces, under the outer line in row 0.
constexpr int kTitleBandEnd = 48;
constexpr QRgb kCloseFace = qRgb(225, 225, 225);

struct PieceEdges
{
    bool left;
    bool top;
    bool right;
    bool bottom;
};

PieceEdges EdgesOf(FramePiece piece)
{
    const int index = static_cast<int>(piece);
    const int column = index % 3;
    const int row = index / 3;
    return {column == 0, row == 0, column == 2, row == 2};
}

// Whether the pixel lies outside the window's rounded corner. The corner is cut pixel by pixel
// (a pixel is in when its centre is inside the rounding) so that the window's shape has no
// half-transparent rim.
bool IsCutAway(int x, int y, const PieceEdges& edges)
{
    const int last = kPieceSize - 1;
    const int dx = edges.left ? x : edges.right ? last - x : kPieceSize;
    const int dy = edges.top ? y : edges.bottom ? last - y : kPieceSize;
    if (dx >= kCornerRadius || dy >= kCornerRadius)
        return false;
    const qreal cx = kCornerRadius - (dx + 0.5);
    const qreal cy = kCornerRadius - (dy + 0.5);
    return cx * cx + cy * cy > kCornerRadius * kCornerRadius;
}

// The outer line runs along the piece's outer edges and around the cut corner.
bool IsOuterLine(int x, int y, const PieceEdges& edges)
{
    const int last = kPieceSize - 1;
    if ((edges.left && x == 0) || (edges.right && x == last) || (edges.top && y == 0) ||
        (edges.bottom && y == last))
        return true;
    return (x > 0 && IsCutAway(x - 1, y, edges)) || (y > 0 && IsCutAway(x, y - 1, edges)) ||
           (x < last && IsCutAway(x + 1, y, edges)) || (y < last && IsCutAway(x, y + 1, edges));
}
} // namespace

QImage PaintFramePiece(FramePiece piece)
{
    const PieceEdges edges = EdgesOf(piece);
    QImage picture = NewPicture(kPieceSize, kPieceSize);
    for (int y = 0; y < kPieceSize; ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < kPieceSize; ++x)
        {
            if (IsCutAway(x, y, edges))
                continue;
            if (IsOuterLine(x, y, edges))
                line[x] = kOutline;
            else if (edges.top && y < kTitleBandEnd)
                line[x] = kFace;
            else
                line[x] = kBody;
        }
    }
    return picture;
}

QImage PaintPopupButtonFace(ButtonState state)
{
    return PaintButtonFace(QSize(111, 27), state);
}

QImage PaintCloseButton(ButtonState state)
{
    constexpr int size = 22;
    QImage picture = NewPicture(size, size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRgb face = state == ButtonState::Normal ? kCloseFace : kWhite;
    painter.fillPath(RoundedRect(QRectF(0, 0, size, size)), QColor(face));

    QRgb cross = kInk;
    if (state == ButtonState::Hover)
        cross = kSoftInk;
    else if (state == ButtonState::Pressed)
        cross = kAccent;
    painter.setPen(QPen(QColor(cross), 2, Qt::SolidLine, Qt::RoundCap));
    constexpr qreal reach = 4.5;
    constexpr qreal centre = size / 2.0;
    painter.drawLine(QPointF(centre - reach, centre - reach),
                     QPointF(centre + reach, centre + reach));
    painter.drawLine(QPointF(centre + reach, centre - reach),
                     QPointF(centre - reach, centre + reach));
    return picture;
}
} // namespace artwork
