#include "CanvasRenderer.h"

#include "CGdipTextHelper2.h"
#include "CMemDC.h"
#include "DrawPrimitives.h"
#include "model/CObjectLayerList.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
constexpr int kGuideAlpha = 31;

// The opacity of `count` guides on one line: one guide's, or what that many blended one over
// another leave of the canvas below, in one stroke.
int GuideAlpha(int count)
{
    if (count <= 1)
        return kGuideAlpha;
    const double through = std::pow(1.0 - kGuideAlpha / 255.0, count);
    return std::clamp(static_cast<int>(std::lround(255.0 * (1.0 - through))), kGuideAlpha, 255);
}

int AlphaOfOpacity(int opacity)
{
    return opacity * 255 / 100;
}

int Width(const Rect& r)
{
    return SaturateToInt32(r.Width());
}
int Height(const Rect& r)
{
    return SaturateToInt32(r.Height());
}

// How far antialiasing, the 2-pixel selection frame and glyph overhang may reach past a box.
constexpr int kPaintMargin = 4;

// How dark the guides of `count` layers make their line: `count` edges on one line.
std::vector<std::uint8_t> GuideAlphas(std::vector<int>& edges, int first, int length)
{
    std::vector<std::uint8_t> alphas(static_cast<std::size_t>(std::max(length, 0)), 0);
    std::sort(edges.begin(), edges.end());
    for (std::size_t i = 0; i < edges.size();)
    {
        std::size_t next = i + 1;
        while (next < edges.size() && edges[next] == edges[i])
            ++next;
        const int at = edges[i] - first;
        if (at >= 0 && at < length)
            alphas[static_cast<std::size_t>(at)] =
                static_cast<std::uint8_t>(GuideAlpha(static_cast<int>(next - i)));
        i = next;
    }
    return alphas;
}

// The guides of every layer but the selected ones: a one-pixel black line along the whole canvas
// through each edge inside it. Layers share edges, often thousands of them on one column; each
// column and row is drawn once, as dark as that many guides blended one over another would make
// it, and all of them in one picture laid over the canvas (over `area` only, when given). The cost
// is one pass over the layers and one over the pixels, never a canvas-long line per layer.
void DrawGuides(QPainter* dc, const CObjectLayerList& layers, int canvasWidth, int canvasHeight,
                const QRect* area)
{
    const QRect canvas(0, 0, canvasWidth, canvasHeight);
    const QRect region = area != nullptr ? (*area & canvas) : canvas;
    if (region.isEmpty())
        return;
    std::vector<int> columns;
    std::vector<int> rows;
    for (const auto& layer : layers)
    {
        if (layers.IsSelected(layer.get()))
            continue;
        const Rect& r = layer->display_rect;
        for (const int x : {r.left, r.right})
        {
            if (x > 0 && x < canvasWidth && x >= region.left() && x <= region.right())
                columns.push_back(x);
        }
        for (const int y : {r.top, r.bottom})
        {
            if (y > 0 && y < canvasHeight && y >= region.top() && y <= region.bottom())
                rows.push_back(y);
        }
    }
    if (columns.empty() && rows.empty())
        return;
    const std::vector<std::uint8_t> columnAlpha =
        GuideAlphas(columns, region.left(), region.width());
    const std::vector<std::uint8_t> rowAlpha = GuideAlphas(rows, region.top(), region.height());
    // Black at the alpha of the column and the row crossing there, one over the other.
    QImage guides(region.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < guides.height(); ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(guides.scanLine(y));
        const int throughRow = 255 - rowAlpha[static_cast<std::size_t>(y)];
        for (int x = 0; x < guides.width(); ++x)
        {
            const int through = (255 - columnAlpha[static_cast<std::size_t>(x)]) * throughRow;
            line[x] = static_cast<QRgb>(255 - (through + 127) / 255) << 24;
        }
    }
    dc->drawImage(region.topLeft(), guides);
}

QRect ToQRect(const Rect& r)
{
    return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
}
} // namespace

void DrawLayerBox(CObjectLayer& layer, QPainter* dc, const LayerPaint& paint)
{
    layer.opacity = paint.opacity;
    const int alpha = AlphaOfOpacity(layer.opacity);
    const Rect& r = layer.display_rect;
    FillRectDC(dc, KindColor(layer.kind), r.left, r.top, Width(r), Height(r), alpha);
    FrameRectDC(dc, 0, r.left, r.top, Width(r), Height(r), 1.0f, alpha);
    if (paint.label != nullptr)
        paint.label->DrawTextToDC(dc, layer.name, r, TextSingleLine, 0, alpha);
}

void DrawLayerBox(const CObjectLayer& layer, QImage* thumbnail, const CGdipTextHelper2* label)
{
    if (thumbnail == nullptr || thumbnail->isNull())
        return;
    const Rect& r = layer.display_rect;
    QPainter painter(thumbnail);
    FillRectDC(&painter, KindColor(layer.kind), r.left, r.top, Width(r), Height(r), 255);
    FrameRectDC(&painter, 0, r.left, r.top, Width(r), Height(r), 1.0f, 255);
    if (label != nullptr)
        label->DrawTextToDC(&painter, layer.name, r, TextSingleLine, 0, 255);
}

void DrawCanvas(QPainter& paintDC, int width, int height, const CObjectLayerList& layers,
                const LayerPaint& paint, const CanvasMarks& marks)
{
    CMemDC dc(paintDC, QRect(0, 0, width, height));
    FillRectDC(&dc, kCanvasBackground, 0, 0, width, height, 255);
    DrawCanvasLayers(&dc, layers, paint, 0, layers.GetCount());
    DrawCanvasOverlay(&dc, layers, nullptr, marks);
}

std::vector<QRect> MarkBounds(const CanvasMarks& marks)
{
    std::vector<QRect> bounds;
    for (const SnapLine& line : marks.snapLines)
    {
        bounds.push_back(line.vertical ? QRect(line.at, line.from, 1, line.to - line.from + 1)
                                       : QRect(line.from, line.at, line.to - line.from + 1, 1));
    }
    if (marks.band)
        bounds.push_back(ToQRect(*marks.band).normalized().adjusted(-1, -1, 1, 1));
    return bounds;
}

void DrawCanvasLayers(QPainter* dc, const CObjectLayerList& layers, const LayerPaint& paint,
                      int first, int last, const QRect* area)
{
    last = std::min(last, layers.GetCount());
    for (int i = std::max(first, 0); i < last; ++i)
    {
        CObjectLayer& layer = *layers.GetAt(i);
        if (layer.visible == 0)
            continue;
        if (area != nullptr &&
            !LayerPaintBounds(layer, dc->device(), paint.label).intersects(*area))
            continue;
        DrawLayerBox(layer, dc, paint);
    }
}

void DrawCanvasOverlay(QPainter* dc, const CObjectLayerList& layers, const QRect* area,
                       const CanvasMarks& marks)
{
    for (const CObjectLayer* selected : layers.SelectedLayers())
    {
        const Rect& s = selected->display_rect;
        if (selected->visible == 0 ||
            (area != nullptr && !ToQRect(s).normalized().adjusted(-2, -2, 2, 2).intersects(*area)))
            continue;
        FrameRectDC(dc, kSelectionFrame, s.left, s.top, Width(s), Height(s), 2.0f, 255);
    }
    if (layers.IsDragging() != 0 && layers.GetSelected() != nullptr)
        DrawGuides(dc, layers, layers.Scale().canvas_width, layers.Scale().canvas_height, area);
    for (const SnapLine& line : marks.snapLines)
    {
        if (line.vertical)
            FillRectDC(dc, kSnapLineColour, line.at, line.from, 1, line.to - line.from + 1, 255);
        else
            FillRectDC(dc, kSnapLineColour, line.from, line.at, line.to - line.from + 1, 1, 255);
    }
    if (marks.band)
    {
        const Rect& b = *marks.band;
        FillRectDC(dc, kSelectionFrame, b.left, b.top, Width(b), Height(b), 40);
        FrameRectDC(dc, kSelectionFrame, b.left, b.top, Width(b), Height(b), 1.0f, 255);
    }
}

QRect LayerPaintBounds(const CObjectLayer& layer, const QPaintDevice* device,
                       const CGdipTextHelper2* label)
{
    const Rect& r = layer.display_rect;
    QRect bounds = ToQRect(r).normalized();
    if (label != nullptr && !layer.name.isEmpty())
    {
        const QFontMetricsF metrics(label->FontFor(device), const_cast<QPaintDevice*>(device));
        const QRectF text(r.left, r.top, metrics.horizontalAdvance(layer.name),
                          metrics.height() + 1.0);
        bounds |= text.toAlignedRect();
    }
    return bounds.adjusted(-kPaintMargin, -kPaintMargin, kPaintMargin, kPaintMargin);
}
