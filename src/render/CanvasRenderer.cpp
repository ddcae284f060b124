#include "CanvasRenderer.h"

#include "CGdipTextHelper2.h"
#include "CMemDC.h"
#include "DrawPrimitives.h"
#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include <algorithm>

namespace
{
constexpr int kGuideAlpha = 31;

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

bool NearColumn(const QRect* area, int x)
{
    return area == nullptr ||
           (x >= area->left() - kPaintMargin && x <= area->right() + kPaintMargin);
}

bool NearRow(const QRect* area, int y)
{
    return area == nullptr ||
           (y >= area->top() - kPaintMargin && y <= area->bottom() + kPaintMargin);
}

void DrawGuides(QPainter* dc, const Rect& r, int canvasWidth, int canvasHeight, const QRect* area)
{
    for (const int x : {r.left, r.right})
    {
        if (x > 0 && x < canvasWidth && NearColumn(area, x))
            DrawLineDC(dc, 0, x, 0, x, canvasHeight, 1.0f, kGuideAlpha);
    }
    for (const int y : {r.top, r.bottom})
    {
        if (y > 0 && y < canvasHeight && NearRow(area, y))
            DrawLineDC(dc, 0, 0, y, canvasWidth, y, 1.0f, kGuideAlpha);
    }
}

QRect ToQRect(const Rect& r)
{
    return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
}
} // namespace

void DrawLayerBox(CObjectLayer& layer, QPainter* dc)
{
    CEditorContext& context = GetEditorContext();
    layer.opacity = context.layer_alpha;
    const int alpha = AlphaOfOpacity(layer.opacity);
    const Rect& r = layer.display_rect;
    FillRectDC(dc, KindColor(layer.kind), r.left, r.top, Width(r), Height(r), alpha);
    FrameRectDC(dc, 0, r.left, r.top, Width(r), Height(r), 1.0f, alpha);
    CGdipTextHelper2& label = *context.object_text_helper;
    label.text_colour = 0;
    label.text_alpha = alpha;
    label.DrawTextToDC(dc, layer.name, r, TextSingleLine);
}

void DrawLayerBox(const CObjectLayer& layer, QImage* thumbnail)
{
    if (thumbnail == nullptr || thumbnail->isNull())
        return;
    const Rect& r = layer.display_rect;
    QPainter painter(thumbnail);
    FillRectDC(&painter, KindColor(layer.kind), r.left, r.top, Width(r), Height(r), 255);
    FrameRectDC(&painter, 0, r.left, r.top, Width(r), Height(r), 1.0f, 255);
    CGdipTextHelper2& label = *GetEditorContext().object_text_helper;
    label.text_colour = 0;
    label.text_alpha = 255;
    label.DrawTextToDC(&painter, layer.name, r, TextSingleLine);
}

void DrawCanvas(QPainter& paintDC, int width, int height)
{
    CMemDC dc(paintDC, QRect(0, 0, width, height));
    FillRectDC(&dc, kCanvasBackground, 0, 0, width, height, 255);
    const CEditorContext& context = GetEditorContext();
    if (!context.layers)
        return;
    DrawCanvasLayers(&dc, 0, context.layers->GetCount());
    DrawCanvasOverlay(&dc);
}

void DrawCanvasLayers(QPainter* dc, int first, int last, const QRect* area)
{
    const CEditorContext& context = GetEditorContext();
    if (!context.layers)
        return;
    const CObjectLayerList& layers = *context.layers;
    last = std::min(last, layers.GetCount());
    for (int i = std::max(first, 0); i < last; ++i)
    {
        CObjectLayer& layer = *layers.GetAt(i);
        if (layer.visible == 0)
            continue;
        if (area != nullptr && !LayerPaintBounds(layer, dc->device()).intersects(*area))
            continue;
        DrawLayerBox(layer, dc);
    }
}

void DrawCanvasOverlay(QPainter* dc, const QRect* area)
{
    const CEditorContext& context = GetEditorContext();
    if (!context.layers)
        return;
    const CObjectLayerList& layers = *context.layers;
    const CObjectLayer* selected = layers.GetSelected();
    if (selected == nullptr)
        return;
    const Rect& s = selected->display_rect;
    if (selected->visible != 0)
        FrameRectDC(dc, kSelectionFrame, s.left, s.top, Width(s), Height(s), 2.0f, 255);
    if (layers.IsDragging() != 0)
    {
        for (const auto& layer : layers)
        {
            if (layer.get() != selected)
                DrawGuides(dc, layer->display_rect, context.canvas_width, context.canvas_height,
                           area);
        }
    }
}

QRect LayerPaintBounds(const CObjectLayer& layer, const QPaintDevice* device)
{
    const Rect& r = layer.display_rect;
    QRect bounds = ToQRect(r).normalized();
    const CEditorContext& context = GetEditorContext();
    if (context.object_text_helper && !layer.name.isEmpty())
    {
        const QFontMetricsF metrics(context.object_text_helper->FontFor(device),
                                    const_cast<QPaintDevice*>(device));
        const QRectF label(r.left, r.top, metrics.horizontalAdvance(layer.name),
                           metrics.height() + 1.0);
        bounds |= label.toAlignedRect();
    }
    return bounds.adjusted(-kPaintMargin, -kPaintMargin, kPaintMargin, kPaintMargin);
}
