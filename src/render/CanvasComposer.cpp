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
    if (m_picture.size() != size)
        m_picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (m_moving != nullptr)
    {
        ComposeWithDrag();
        return m_picture;
    }
    ComposeAll();
    return m_picture;
}

void CanvasComposer::ComposeAll()
{
    // The picture is off-screen already: the layers are drawn straight into it.
    QPainter painter(&m_picture);
    FillRectDC(&painter, kCanvasBackground, 0, 0, m_picture.width(), m_picture.height(), 255);
    DrawCanvasLayers(&painter, 0, std::numeric_limits<int>::max());
    DrawCanvasOverlay(&painter);
}

void CanvasComposer::BeginDrag(const CObjectLayer& moving)
{
    m_moving = &moving;
    ComposeWithDrag();
}

void CanvasComposer::ComposeWithDrag()
{
    const CEditorContext& context = GetEditorContext();
    m_movingIndex = context.layers ? context.layers->IndexOf(m_moving) : -1;
    if (m_movingIndex < 0 || m_picture.isNull())
    {
        EndDrag();
        if (!m_picture.isNull())
            ComposeAll();
        return;
    }
    QPainter painter(&m_picture);
    FillRectDC(&painter, kCanvasBackground, 0, 0, m_picture.width(), m_picture.height(), 255);
    DrawCanvasLayers(&painter, 0, m_movingIndex);
    painter.end();
    m_below = m_picture.copy();
    painter.begin(&m_picture);
    DrawCanvasLayers(&painter, m_movingIndex, context.layers->GetCount());
    DrawCanvasOverlay(&painter);
    m_movingBounds = LayerPaintBounds(*m_moving, &m_picture);
}

QRect CanvasComposer::DragStep()
{
    if (m_moving == nullptr || m_picture.isNull())
        return QRect();
    const CEditorContext& context = GetEditorContext();
    if (context.layers->GetSelected() != m_moving)
    {
        // The guides follow every layer but the selected one: a dragged layer that is not the
        // selection moves guides across the whole canvas.
        ComposeWithDrag();
        return m_picture.rect();
    }
    const QRect bounds = LayerPaintBounds(*m_moving, &m_picture);
    const QRect strip = (m_movingBounds | bounds) & m_picture.rect();
    m_movingBounds = bounds;
    if (strip.isEmpty())
        return QRect();
    QPainter painter(&m_picture);
    painter.setClipRect(strip);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(strip.topLeft(), m_below, strip);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    DrawCanvasLayers(&painter, m_movingIndex, context.layers->GetCount(), &strip);
    DrawCanvasOverlay(&painter, &strip);
    return strip;
}

void CanvasComposer::EndDrag()
{
    m_moving = nullptr;
    m_movingIndex = -1;
    m_below = QImage();
}
