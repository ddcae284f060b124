/*
 * Composes the canvas into cached images. m_layers holds the background and the layers, m_picture
 * adds the overlay, and during a drag m_below holds everything under the lowest dragged layer.
 * Compose and RefreshOverlay rebuild whole images, while DragStep patches only the old and new
 * moving region by restoring m_below there and repainting the layers from the lowest dragged index
 * up. A drag runs BeginDrag, any number of DragStep calls, then EndDrag, and m_below is dropped
 * whenever the layers are composed again.
 */
#include "CanvasComposer.h"

#include "DrawPrimitives.h"
#include "model/CObjectLayerList.h"

#include <QPainter>

#include <limits>

const QImage& CanvasComposer::Compose(int width, int height)
{
    // A zero or negative size becomes 1, and the image is reallocated only when the size changes.
    const QSize size(std::max(width, 1), std::max(height, 1));
    if (m_layers.size() != size)
        m_layers = QImage(size, QImage::Format_ARGB32_Premultiplied);
    ComposeLayers();
    // What lies below the dragged layers is drawn again at their next step; a drag never
    // outlives its layers.
    m_below = QImage();
    // If a dragged layer is no longer in the list, the drag is dropped here rather than at the
    // next step.
    if (!m_moving.empty() && !FindMoving())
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
    DrawCanvasOverlay(&painter, m_list, nullptr, m_marks);
    m_movingRegion = MovingRegion();
    return m_picture;
}

void CanvasComposer::BeginDrag(std::vector<const CObjectLayer*> moving)
{
    m_moving = std::move(moving);
    // With the index reset and m_below empty, the first DragStep searches the list and draws the
    // kept picture.
    m_lowestIndex = -1;
    m_below = QImage();
    m_movingRegion = MovingRegion();
}

QRegion CanvasComposer::MovingRegion() const
{
    QRegion region;
    for (const CObjectLayer* layer : m_moving)
        region += LayerPaintBounds(*layer, &m_layers, m_paint.label);
    for (const QRect& mark : MarkBounds(m_marks))
        region += mark;
    return region;
}

bool CanvasComposer::FindMoving()
{
    m_lowestIndex = -1;
    for (const CObjectLayer* layer : m_moving)
    {
        const int index = m_list.IndexOf(layer);
        if (index < 0)
            return false;
        // Example: dragged layers at positions 5 and 2 give 2, so m_below holds layers 0 and 1.
        m_lowestIndex = m_lowestIndex < 0 ? index : std::min(m_lowestIndex, index);
    }
    return m_lowestIndex >= 0;
}

bool CanvasComposer::KeepBelow()
{
    if (m_layers.isNull())
        return false;
    if (m_below.size() == m_layers.size() && m_lowestIndex >= 0)
        return true;
    if (!FindMoving())
        return false;
    m_below = QImage(m_layers.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&m_below);
    FillRectDC(&painter, kCanvasBackground, 0, 0, m_below.width(), m_below.height(), 255);
    DrawCanvasLayers(&painter, m_list, m_paint, 0, m_lowestIndex);
    return true;
}

QRegion CanvasComposer::DragStep()
{
    if (m_moving.empty() || m_layers.isNull())
        return QRegion();
    if (!KeepBelow())
    {
        // A dragged layer left the list: the drag is over.
        EndDrag();
        Compose(m_layers.width(), m_layers.height());
        return QRegion(m_picture.rect());
    }
    const QRegion now = MovingRegion();
    // The union covers both where the layers and marks were and where they are now, so the pixels
    // they left are restored too.
    const QRegion changed = (m_movingRegion | now) & m_layers.rect();
    m_movingRegion = now;
    if (!changed.isEmpty())
    {
        QPainter layers(&m_layers);
        layers.setClipRegion(changed);
        // Source replaces the pixels with the kept ones instead of blending them over the old
        // drawing.
        layers.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& part : changed)
            layers.drawImage(part.topLeft(), m_below, part);
        layers.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Every layer above the lowest dragged one, dragged or not, is redrawn where it reaches
        // the changed area, so the stacking order holds.
        for (int i = m_lowestIndex; i < m_list.GetCount(); ++i)
        {
            CObjectLayer& layer = *m_list.GetAt(i);
            if (layer.visible != 0 &&
                changed.intersects(LayerPaintBounds(layer, &m_layers, m_paint.label)))
                DrawLayerBox(layer, &layers, m_paint);
        }
    }
    // The guides follow every layer but the selected ones: a dragged layer that is not selected
    // moves guides across the whole canvas.
    bool allSelected = true;
    for (const CObjectLayer* layer : m_moving)
        allSelected = allSelected && m_list.IsSelected(layer);
    if (!allSelected || m_picture.size() != m_layers.size())
        return QRegion(RefreshOverlay().rect());
    if (changed.isEmpty())
        return QRegion();
    QPainter shown(&m_picture);
    shown.setClipRegion(changed);
    shown.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& part : changed)
        shown.drawImage(part.topLeft(), m_layers, part);
    shown.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QRect area = changed.boundingRect();
    DrawCanvasOverlay(&shown, m_list, &area, m_marks);
    return changed;
}

void CanvasComposer::EndDrag()
{
    m_moving.clear();
    m_lowestIndex = -1;
    m_below = QImage();
}
