#pragma once

#include "model/LayerPaint.h"

#include <QImage>
#include <QRect>

class CObjectLayer;
class CObjectLayerList;

// Keeps the canvas as a picture between paints, exactly as DrawCanvas draws it, in two parts: the
// layers, and the picture shown, which is the layers with the overlay (the selection frame and the
// guides) drawn over them. A change of the overlay alone (a click that selects, the start or the
// end of a drag) costs a copy of the layers and the overlay, never the layers again.
//
// While one layer is dragged, the picture of everything below that layer is kept too (drawn at
// the first step, so that a click without a move never pays for it), and a drag step composes
// again only the strip that the layer left and entered: the kept picture there, then the layer and
// whatever lies above it in that strip, then the overlay. The result is the same pixels as a full
// DrawCanvas; a layer above the dragged one but outside the strip costs only the measuring of its
// bounds, and the layers below it cost nothing.
class CanvasComposer
{
public:
    explicit CanvasComposer(const CObjectLayerList& layers) : m_list(layers) {}

    // How the layers are drawn from the next composition on.
    void SetPaint(const LayerPaint& paint) { m_paint = paint; }

    // The whole canvas anew, `width` x `height`.
    const QImage& Compose(int width, int height);
    // The layers as they were composed last, with the overlay drawn anew.
    const QImage& RefreshOverlay();

    // From now on `moving` is dragged.
    void BeginDrag(const CObjectLayer& moving);
    // The dragged layer moved or changed size: composes its old and new place again. Returns the
    // part of the picture that changed.
    QRect DragStep();
    void EndDrag();
    bool IsDragging() const { return m_moving != nullptr; }

    const QImage& Picture() const { return m_picture; }

private:
    // Every layer into the layers' picture.
    void ComposeLayers();
    // Where the dragged layer stands in the list; false when it left the list.
    bool FindMoving();
    // The picture of what lies below the dragged layer; false when that layer left the list.
    bool KeepBelow();

    const CObjectLayerList& m_list;
    LayerPaint m_paint;
    QImage m_layers;
    QImage m_picture;
    QImage m_below;
    const CObjectLayer* m_moving = nullptr;
    int m_movingIndex = -1;
    QRect m_movingBounds;
};
