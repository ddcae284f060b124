#include "CanvasComposer.h"

#include "CanvasRenderer.h"
#include "DrawPrimitives.h"
#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"

#include <QPainter>

#include <limits>

const QImage& CanvasComposer::Compose(int width, int height)
{
    const QSize size(std::max(width, 1), std::max(height, 1));
    if (m_layers.size() != size)
    {
        m_layers = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_below = QImage();
    }
    ComposeLayers();
    // What lies below a dragged layer is drawn again at its next step; a drag never outlives
    // its layer.
    m_below = QImage();
    if (m_moving != nullptr && !FindMoving())
        EndDrag();
    return RefreshOverlay();
}

void CanvasComposer::ComposeLayers()
{
    QPainter painter(&m_layers);
    FillRectDC(&painter, kCanvasBackground, 0, 0, m_layers.width(), m_layers.height(), 255);
    DrawCanvasLayers(&painter, 0, std::numeric_limits<int>::max());
}

const QImage& CanvasComposer::RefreshOverlay()
{
    if (m_layers.isNull())
        return m_picture;
    m_picture = m_layers;
    QPainter painter(&m_picture);
    DrawCanvasOverlay(&painter);
    return m_picture;
}

void CanvasComposer::BeginDrag(const CObjectLayer& moving)
{
    m_moving = &moving;
    m_movingIndex = -1;
    m_below = QImage();
    m_movingBounds = LayerPaintBounds(moving, &m_layers);
}

bool CanvasComposer::FindMoving()
{
    const CEditorContext& context = GetEditorContext();
    m_movingIndex = context.layers ? context.layers->IndexOf(m_moving) : -1;
    return m_movingIndex >= 0;
}

bool CanvasComposer::KeepBelow()
{
    if (!FindMoving() || m_layers.isNull())
        return false;
    if (m_below.size() == m_layers.size())
        return true;
    m_below = QImage(m_layers.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&m_below);
    FillRectDC(&painter, kCanvasBackground, 0, 0, m_below.width(), m_below.height(), 255);
    DrawCanvasLayers(&painter, 0, m_movingIndex);
    return true;
}

QRect CanvasComposer::DragStep()
{
    if (m_moving == nullptr || m_layers.isNull())
        return QRect();
    if (!KeepBelow())
    {
        // The dragged layer left the list: the drag is over.
        EndDrag();
        Compose(m_layers.width(), m_layers.height());
        return m_picture.rect();
    }
    const CEditorContext& context = GetEditorContext();
    const QRect bounds = LayerPaintBounds(*m_moving, &m_layers);
    const QRect strip = (m_movingBounds | bounds) & m_layers.rect();
    m_movingBounds = bounds;
    if (!strip.isEmpty())
    {
        QPainter layers(&m_layers);
        layers.setClipRect(strip);
        layers.setCompositionMode(QPainter::CompositionMode_Source);
        layers.drawImage(strip.topLeft(), m_below, strip);
        layers.setCompositionMode(QPainter::CompositionMode_SourceOver);
        DrawCanvasLayers(&layers, m_movingIndex, context.layers->GetCount(), &strip);
    }
    // The guides follow every layer but the selected one: a dragged layer that is not the
    // selection moves guides across the whole canvas.
    if (context.layers->GetSelected() != m_moving || m_picture.size() != m_layers.size())
        return RefreshOverlay().rect();
    if (strip.isEmpty())
        return QRect();
    QPainter shown(&m_picture);
    shown.setClipRect(strip);
    shown.setCompositionMode(QPainter::CompositionMode_Source);
    shown.drawImage(strip.topLeft(), m_layers, strip);
    shown.setCompositionMode(QPainter::CompositionMode_SourceOver);
    DrawCanvasOverlay(&shown, &strip);
    return strip;
}

void CanvasComposer::EndDrag()
{
    m_moving = nullptr;
    m_movingIndex = -1;
    m_below = QImage();
}
