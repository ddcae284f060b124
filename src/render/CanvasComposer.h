#pragma once

#include <QImage>
#include <QRect>

#include <vector>

class CObjectLayer;

// Keeps the canvas as a picture between paints, exactly as DrawCanvas draws it. While one layer
// is dragged, the picture of everything below that layer is kept too, and a drag step composes
// again only the strip that the layer left and entered: the kept picture there, then the layer and
// whatever lies above it in that strip, then the selection frame and the guides. The result is the
// same pixels as a full DrawCanvas; a layer above the dragged one but outside the strip costs only
// the measuring of its bounds, and the layers below it cost nothing.
class CanvasComposer
{
public:
    // The whole canvas anew, `width` x `height`.
    const QImage& Compose(int width, int height);

    // From now on `moving` is dragged: composes the whole canvas and keeps what lies below it.
    void BeginDrag(const CObjectLayer& moving);
    // The dragged layer moved or changed size: composes its old and new place again. Returns the
    // part of the picture that changed.
    QRect DragStep();
    void EndDrag();
    bool IsDragging() const { return m_moving != nullptr; }

    const QImage& Picture() const { return m_picture; }

private:
    // The whole canvas, as DrawCanvas draws it.
    void ComposeAll();
    void ComposeWithDrag();

    QImage m_picture;
    QImage m_below;
    const CObjectLayer* m_moving = nullptr;
    int m_movingIndex = -1;
    QRect m_movingBounds;
};
