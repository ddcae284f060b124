#include "CanvasRenderer.h"

#include "CGdipTextHelper2.h"
#include "CMemDC.h"
#include "DrawPrimitives.h"
#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"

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

void DrawGuides(QPainter* dc, const Rect& r, int canvasWidth, int canvasHeight)
{
    for (const int x : {r.left, r.right})
    {
        if (x > 0 && x < canvasWidth)
            DrawLineDC(dc, 0, x, 0, x, canvasHeight, 1.0f, kGuideAlpha);
    }
    for (const int y : {r.top, r.bottom})
    {
        if (y > 0 && y < canvasHeight)
            DrawLineDC(dc, 0, 0, y, canvasWidth, y, 1.0f, kGuideAlpha);
    }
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
    CEditorContext& context = GetEditorContext();
    if (!context.layers)
        return;
    const CObjectLayerList& layers = *context.layers;
    for (const auto& layer : layers)
    {
        if (layer->visible != 0)
            DrawLayerBox(*layer, &dc);
    }
    const CObjectLayer* selected = layers.GetSelected();
    if (selected == nullptr)
        return;
    const Rect& s = selected->display_rect;
    if (selected->visible != 0)
        FrameRectDC(&dc, kSelectionFrame, s.left, s.top, Width(s), Height(s), 2.0f, 255);
    if (layers.IsDragging() != 0)
    {
        for (const auto& layer : layers)
        {
            if (layer.get() != selected)
                DrawGuides(&dc, layer->display_rect, context.canvas_width, context.canvas_height);
        }
    }
}
