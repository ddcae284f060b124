#include "CanvasComposer.h"

#include "CanvasRenderer.h"
#include "DrawPrimitives.h"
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
    DrawCanvasLayers(&painter, m_list, m_paint, 0, std::numeric_limits<int>::max());
}

const QImage& CanvasComposer::RefreshOverlay()
{
    if (m_layers.isNull())
        return m_picture;
    m_picture = m_layers;
    QPainter painter(&m_picture);
    DrawCanvasOverlay(&painter, m_list);
    return m_picture;
}

void CanvasComposer::BeginDrag(const CObjectLayer& moving)
{
    m_moving = &moving;
    m_movingIndex = -1;
    m_below = QImage();
    m_movingBounds = LayerPaintBounds(moving, &m_layers, m_paint.label);
}

bool CanvasComposer::FindMoving()
{
    m_movingIndex = m_list.IndexOf(m_moving);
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
    DrawCanvasLayers(&painter, m_list, m_paint, 0, m_movingIndex);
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
    const QRect bounds = LayerPaintBounds(*m_moving, &m_layers, m_paint.label);
    const QRect strip = (m_movingBounds | bounds) & m_layers.rect();
    m_movingBounds = bounds;
    if (!strip.isEmpty())
    {
        QPainter layers(&m_layers);
        layers.setClipRect(strip);
        layers.setCompositionMode(QPainter::CompositionMode_Source);
        layers.drawImage(strip.topLeft(), m_below, strip);
        layers.setCompositionMode(QPainter::CompositionMode_SourceOver);
        DrawCanvasLayers(&layers, m_list, m_paint, m_movingIndex, m_list.GetCount(), &strip);
    }
    // The guides follow every layer but the selected one: a dragged layer that is not the
    // selection moves guides across the whole canvas.
    if (m_list.GetSelected() != m_moving || m_picture.size() != m_layers.size())
        return RefreshOverlay().rect();
    if (strip.isEmpty())
        return QRect();
    QPainter shown(&m_picture);
    shown.setClipRect(strip);
    shown.setCompositionMode(QPainter::CompositionMode_Source);
    shown.drawImage(strip.topLeft(), m_layers, strip);
    shown.setCompositionMode(QPainter::CompositionMode_SourceOver);
    DrawCanvasOverlay(&shown, m_list, &strip);
    return strip;
}

void CanvasComposer::EndDrag()
{
    m_moving = nullptr;
    m_movingIndex = -1;
    m_below = QImage();
}
