/*
 * Shared helpers every artwork painter builds on: blank transparent canvases, rounded paths and
 * rings, colour mixing, and an integer box blur for Alpha8 masks. SoftenAlpha repeats BoxPass over
 * rows and then columns three times, reusing one prefix-sum buffer across every line.
 */
#include "ArtworkStyle.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artwork
{
namespace
{
// One box pass over a line of count values, stride apart, with zeros beyond both ends.
void BoxPass(uchar* values, int count, qsizetype stride, int radius, std::vector<int>& sums)
{
    // Prefix sums are taken from the line before any value is overwritten, so writing results back
    // in place cannot disturb later windows.
    sums.assign(static_cast<std::size_t>(count) + 1, 0);
    for (int i = 0; i < count; ++i)
        sums[i + 1] = sums[i] + values[i * stride];
    const int window = 2 * radius + 1;
    for (int i = 0; i < count; ++i)
    {
        // The window is clipped at both ends but still divided by the full width, so edges fade as
        // if zeros lay outside: with radius 1, values {0, 255, 0} become {85, 85, 85}.
        const int total = sums[std::min(count, i + radius + 1)] - sums[std::max(0, i - radius)];
        // Adding half the window rounds to nearest; radius 0 gives window 1 and leaves the line
        // unchanged.
        values[i * stride] = static_cast<uchar>((total + window / 2) / window);
    }
}
} // namespace

QImage NewPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    // Premultiplied ARGB starts with undefined pixels, so the fill makes every pixel fully
    // transparent.
    picture.fill(Qt::transparent);
    return picture;
}

QPainterPath RoundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath RoundedBorder(const QRectF& rect, qreal width, qreal radius)
{
    QPainterPath path = RoundedRect(rect, radius);
    // The inner radius shrinks by the ring width, e.g. radius 4 and width 2 give 2, with a floor
    // of 0.5 for wide rings.
    path.addRoundedRect(rect.adjusted(width, width, -width, -width), std::max(radius - width, 0.5),
                        std::max(radius - width, 0.5));
    // Odd-even filling turns the inner rounded rectangle into a hole.
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

QRgb Mix(QRgb from, QRgb to, qreal amount)
{
    const auto channel = [amount](int a, int b)
    {
        // Each channel, alpha included, rounds to nearest: 0 to 255 at 0.5 gives 128.
        return static_cast<int>(std::lround(a + (b - a) * amount));
    };
    return qRgba(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)),
                 channel(qBlue(from), qBlue(to)), channel(qAlpha(from), qAlpha(to)));
}

void SoftenAlpha(QImage& alpha, int radius)
{
    std::vector<int> sums;
    const int width = alpha.width();
    const int height = alpha.height();
    // Columns step by bytesPerLine, since scanlines can be padded beyond the width; one byte per
    // pixel is assumed.
    const qsizetype stride = alpha.bytesPerLine();
    for (int pass = 0; pass < 3; ++pass)
    {
        for (int y = 0; y < height; ++y)
            BoxPass(alpha.scanLine(y), width, 1, radius, sums);
        for (int x = 0; x < width; ++x)
            BoxPass(alpha.bits() + x, height, stride, radius, sums);
    }
}
} // namespace artwork
