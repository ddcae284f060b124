#pragma once

#include "CanvasRenderer.h"
#include "model/LayerPaint.h"

#include <QImage>
#include <QRect>
#include <QRegion>

#include <vector>

class CObjectLayer;
class CObjectLayerList;

// Keeps the canvas as a picture between paints, exactly as DrawCanvas draws it, in two parts: the
// layers, and the picture shown, which is the layers with the overlay (the selection frames, the
// guides and the gesture's marks) drawn over them. A change of the overlay alone (a click that
// selects, the start or the end of a drag, a band being drawn) costs a copy of the layers and the
// overlay, never the layers again.
//
// While layers are dragged, the picture of everything below the lowest of them is kept too (drawn
// at the first step, so that a click without a move never pays for it), and a drag step composes
// again only the places that the layers and the marks left and entered: the kept picture there,
// then whatever lies above it there, then the overlay. The result is the same pixels as a full
// DrawCanvas with the same marks; a layer that does not reach those places costs only the
// measuring of its bounds, and the layers below the lowest dragged one cost nothing.
class CanvasComposer
{
public:
    explicit CanvasComposer(const CObjectLayerList& layers) : m_list(layers) {}

    // How the layers are drawn from the next composition on.
    void SetPaint(const LayerPaint& paint) { m_paint = paint; }
    // The gesture's marks, shown from the next composition or step on.
    void SetMarks(CanvasMarks marks) { m_marks = std::move(marks); }
    const CanvasMarks& Marks() const { return m_marks; }

    // The whole canvas anew, `width` x `height`.
    const QImage& Compose(int width, int height);
    // The layers as they were composed last, with the overlay drawn anew.
    const QImage& RefreshOverlay();

    // From now on `moving` are dragged.
    void BeginDrag(std::vector<const CObjectLayer*> moving);
    // The dragged layers moved or changed size, and the marks may be others: composes their old
    // and new places again. Returns the part of the picture that changed.
    QRegion DragStep();
    void EndDrag();
    bool IsDragging() const { return !m_moving.empty(); }

    const QImage& Picture() const { return m_picture; }

private:
    // Every layer into the layers' picture.
    void ComposeLayers();
    // Where the lowest dragged layer stands in the list; false when one of them left the list.
    bool FindMoving();
    // The picture of what lies below the lowest dragged layer; false when one left the list.
    bool KeepBelow();
    // Every pixel the dragged layers and the marks may touch now.
    QRegion MovingRegion() const;

    const CObjectLayerList& m_list;
    LayerPaint m_paint;
    CanvasMarks m_marks;
    QImage m_layers;
    QImage m_picture;
    QImage m_below;
    std::vector<const CObjectLayer*> m_moving;
    int m_lowestIndex = -1;
    QRegion m_movingRegion;
};
