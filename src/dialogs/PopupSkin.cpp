/*
 * Draws the popup's skin: a nine-piece frame tiled unscaled over the popup, a window shape taken
 * from a picture's opaque pixels, and labels compressed horizontally when too wide. The frame is
 * built from two helpers, one copying a piece's top-left part and one repeating a piece along a
 * row.
 */
#include "PopupSkin.h"

#include "render/CGdipImgHelper.h"
#include "render/CGdipTextHelper2.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
enum Piece
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Centre,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

QSize SizeOf(const CGdipImgHelper& piece)
{
    return piece.GetBitmap()->size();
}

// The part (0, 0, width, height) of a piece, unscaled, at (x, y).
void CopyPiece(QPainter& target, const CGdipImgHelper& piece, int x, int y, int width, int height)
{
    piece.DrawImageStrip(&target, Rect{x, y, x + width, y + height}, 0, width, height);
}

// The piece repeated from x across `span` pixels in tiles `height` high; returns the x after it.
int TileAcross(QPainter& target, const CGdipImgHelper& piece, int x, int y, int span, int height)
{
    const int tileWidth = SizeOf(piece).width();
    // A zero-width piece would never advance x, so it draws nothing instead of looping forever.
    if (tileWidth <= 0)
        return x;
    // A span of 0 or less draws nothing; the last tile is cut, so 25-pixel tiles over 60 give 25,
    // 25 and 10.
    for (int remaining = span; remaining > 0;)
    {
        const int t = std::min(tileWidth, remaining);
        CopyPiece(target, piece, x, y, t, height);
        x += t;
        remaining -= t;
    }
    return x;
}
} // namespace

void DrawSkinFrame(QPainter& target, const FramePieces& pieces, int width, int height)
{
    // All nine are checked before any drawing, so a missing picture leaves the target untouched.
    for (const CGdipImgHelper* piece : pieces)
    {
        if (piece == nullptr || piece->GetBitmap() == nullptr || piece->GetBitmap()->isNull())
            return;
    }
    const auto size = [&pieces](Piece p)
    {
        return SizeOf(*pieces[p]);
    };
    const auto whole = [&](Piece p, int x, int y)
    {
        CopyPiece(target, *pieces[p], x, y, size(p).width(), size(p).height());
    };

    whole(TopLeft, 0, 0);
    // The top edge fills what the corners leave; its end x places the top-right corner, so a width
    // below the corners' sum puts that corner right after the top-left one.
    int x = TileAcross(target, *pieces[Top], size(TopLeft).width(), 0,
                       width - size(TopRight).width() - size(TopLeft).width(), size(Top).height());
    whole(TopRight, x, 0);

    int y = size(TopLeft).height();
    const int leftHeight = size(Left).height();
    // Middle rows go in bands as high as the Left piece, the last one cut to what remains, each
    // drawing left, centre and right at that height; a Left piece without height leaves no middle.
    for (int remaining = height - size(BottomLeft).height() - size(TopLeft).height();
         remaining > 0 && leftHeight > 0;)
    {
        const int d = std::min(leftHeight, remaining);
        CopyPiece(target, *pieces[Left], 0, y, size(Left).width(), d);
        x = TileAcross(target, *pieces[Centre], size(Left).width(), y,
                       width - size(Right).width() - size(Left).width(), d);
        CopyPiece(target, *pieces[Right], x, y, size(Right).width(), d);
        y += d;
        remaining -= d;
    }

    // y ends the middle bands: with room it is height less the bottom-left height; without room
    // the bottom row follows the top row directly.
    whole(BottomLeft, 0, y);
    x = TileAcross(target, *pieces[Bottom], size(BottomLeft).width(), y,
                   width - size(BottomRight).width() - size(BottomLeft).width(),
                   size(Bottom).height());
    whole(BottomRight, x, y);
}

QRegion CreateRegionFromAlpha(const QImage& bitmap)
{
    const QImage pixels = bitmap.convertToFormat(QImage::Format_ARGB32);
    std::vector<QRect> runs;
    for (int y = 0; y < pixels.height(); ++y)
    {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        int x = 0;
        // Each pass skips transparent pixels, then takes the opaque run after them: alpha 0, 0,
        // 255, 255, 0, 255 gives runs (2, y, 2, 1) and (5, y, 1, 1).
        while (x < pixels.width())
        {
            while (x < pixels.width() && qAlpha(line[x]) == 0)
                ++x;
            const int start = x;
            while (x < pixels.width() && qAlpha(line[x]) != 0)
                ++x;
            if (x > start)
                runs.emplace_back(start, y, x - start, 1);
        }
    }
    QRegion region;
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

void DrawTextSqueezed(const Rect& rect, const CGdipTextHelper2& helper, QPainter& dc,
                      const QString& text, unsigned flags)
{
    if (text.isEmpty() || helper.GetFont() == nullptr)
        return;
    const QFontMetricsF metrics(helper.FontFor(dc.device()));
    const int measuredWidth = static_cast<int>(std::lround(metrics.horizontalAdvance(text)));
    const int measuredHeight = static_cast<int>(std::lround(metrics.height()));
    // A 120-pixel text with extra width 4 at font size 18 needs 120 + 4 + 4 = 128.
    const int needed =
        measuredWidth + helper.extra_width + static_cast<int>(helper.font_size / 4.0f);
    // The rectangle's width in unscaled text pixels: at a horizontal scale of 0.8 a 100-pixel
    // rectangle holds 125, so that text is squeezed.
    const int available =
        helper.horizontal_scale != 1.0f
            ? static_cast<int>(std::lround(static_cast<double>(rect.Width()) /
                                           static_cast<double>(helper.horizontal_scale)))
            : SaturateToInt32(rect.Width());
    if (needed <= available)
    {
        helper.DrawTextToDC(&dc, text, rect, flags);
        return;
    }
    if (needed <= 0 || measuredHeight <= 0 || rect.Width() <= 0)
        return;
    QImage run(needed, measuredHeight, QImage::Format_ARGB32_Premultiplied);
    run.fill(QColor(255, 255, 255, 0));
    {
        QPainter painter(&run);
        painter.setRenderHint(QPainter::TextAntialiasing, helper.antialias != 0);
        DrawTextRun(Rect{0, 0, needed, measuredHeight}, text, helper, painter, flags);
    }
    // A 30-pixel rectangle and 22-pixel text start 4 pixels down.
    const int top = SaturateToInt32(rect.top + (rect.Height() - measuredHeight) / 2);
    dc.save();
    dc.setRenderHint(QPainter::SmoothPixmapTransform, true);
    dc.setRenderHint(QPainter::Antialiasing, true);
    dc.drawImage(QRect(rect.left, top, SaturateToInt32(rect.Width()), measuredHeight), run);
    dc.restore();
}
