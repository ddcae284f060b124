#pragma once

#include "CObject.h"
#include "CObjectLayer.h"

#include <memory>
#include <optional>
#include <vector>

// Handle codes of the selected layer's box, as the canvas's hit test reports them.
enum HandleCode : int
{
    HandleNone = 0,
    HandleTopLeft = 1,
    HandleTopRight = 2,
    HandleBottomLeft = 3,
    HandleBottomRight = 4,
    HandleTop = 5,
    HandleRight = 6,
    HandleBottom = 7,
    HandleLeft = 8,
    HandleInside = 9,
};

// Which edges a handle drags.
constexpr bool MovesLeftEdge(int h)
{
    return h == HandleTopLeft || h == HandleBottomLeft || h == HandleLeft;
}
constexpr bool MovesRightEdge(int h)
{
    return h == HandleTopRight || h == HandleBottomRight || h == HandleRight;
}
constexpr bool MovesTopEdge(int h)
{
    return h == HandleTopLeft || h == HandleTopRight || h == HandleTop;
}
constexpr bool MovesBottomEdge(int h)
{
    return h == HandleBottomLeft || h == HandleBottomRight || h == HandleBottom;
}

// The handle code of a point for a box: the corner squares and edge bands reach 10 pixels to
// either side of the box's corners and edges (half-open, corners first), then the inside.
int HitTestHandleOf(const Rect& box, std::int64_t x, std::int64_t y);

// The arrow keys the canvas passes to Nudge.
enum NudgeKey : int
{
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
};

// Told of the changes of a layer list that others show: whoever owns the list listens (the
// template document); nobody does for a list that is only read or written.
class LayerListListener
{
public:
    // Layers are about to be added, removed or reordered: gestures on them end first.
    virtual void LayersAboutToChange() = 0;
    // Layers were added, removed or reordered.
    virtual void LayersChanged() = 0;
    // The selected layer is another one.
    virtual void SelectionChanged() = 0;

protected:
    ~LayerListListener() = default;
};

// The template's layers in drawing order, bottom first, with the selection, the drag target and
// the dragging flag of the canvas, and the scale in force between the template's pixels and the
// canvas's. The list owns its layers; the selection and the drag target always point at layers of
// the list or are none.
class CObjectLayerList : public CObject
{
    DECLARE_DYNCREATE(CObjectLayerList)

public:
    CObjectLayerList() = default;
    CObjectLayerList(const CObjectLayerList&) = delete;
    CObjectLayerList& operator=(const CObjectLayerList&) = delete;
    ~CObjectLayerList() override;

    void Serialize(CArchive& archive) override;

    // Who is told of changes; none: nobody. Not owned.
    void SetListener(LayerListListener* listener) { m_listener = listener; }
    // The conversion every layer of the list keeps its rectangles in step with.
    const CanvasScale& Scale() const { return m_scale; }
    void SetScale(const CanvasScale& scale) { m_scale = scale; }

    int GetCount() const { return static_cast<int>(m_layers.size()); }
    bool IsEmpty() const { return m_layers.empty(); }
    // The layer at a 0-based list position, or none.
    CObjectLayer* GetAt(int position) const;
    // The list position of exactly that layer, or -1.
    int IndexOf(const CObjectLayer* layer) const;
    auto begin() const { return m_layers.begin(); }
    auto end() const { return m_layers.end(); }

    CObjectLayer* GetSelected() const { return m_selected; }
    CObjectLayer* GetDragTarget() const { return m_dragTarget; }
    void SetDragTarget(CObjectLayer* layer) { m_dragTarget = layer; }
    int IsDragging() const { return m_dragging; }
    void SetDragging(int dragging) { m_dragging = dragging; }

    // Deletes every layer and clears the selection, the drag target and the dragging flag.
    void RemoveAll();
    // Exchanges the whole content (layers, selection, drag target, dragging flag and scale) with
    // `other`; the listeners stay.
    void Swap(CObjectLayerList& other);
    // Inserts before the first layer with a greater z-order; equal z-orders keep reading order.
    CObjectLayer* InsertByZOrder(std::unique_ptr<CObjectLayer> layer);
    // The same list as InsertByZOrder of each layer in turn, in O(n log n) instead of O(n²).
    void InsertAllByZOrder(std::vector<std::unique_ptr<CObjectLayer>> layers);
    // Puts a layer made by the editor on top, numbered after the layers already there.
    CObjectLayer* Append(std::unique_ptr<CObjectLayer> layer);
    // 1 when the layer was in the list and is deleted; clears the selection and the drag target
    // when they point at it, in the list or not.
    int DeleteLayer(CObjectLayer* layer);
    // Takes exactly that layer out of the list and hands it over (none when the list does not
    // hold it); the selection and the drag target no longer point at it. Nothing is renumbered.
    std::unique_ptr<CObjectLayer> Detach(const CObjectLayer* layer);
    // Puts a layer back at a list position (clamped to the list); nothing is renumbered.
    CObjectLayer* InsertAt(int position, std::unique_ptr<CObjectLayer> layer);

    void Select(CObjectLayer* layer);
    void SelectIndex(int position);
    void SelectNext(int backwards);
    // Moves the layer at `from` into the gap before the layer now at `to` (count: the end).
    int MoveLayer(int from, int to);
    // Layers in item_id order (equal ids in list order); item_ids and z-orders become gap-free.
    std::vector<CObjectLayer*> SortByItemId();
    void Renumber();
    // The list positions of the layers in item_id order, equal ids in list order; nothing
    // changes. The sequence the Sequence tab shows and the file writes.
    std::vector<std::size_t> SequenceOrder() const;

    int CountKind(std::int32_t kind) const;
    std::int32_t NextNumber(std::int32_t kind) const;
    void RenameForLanguage();
    int HasFullScreenVideo() const;

    // Canvas geometry, in display rectangles.
    void SelectAt(int x, int y);
    int HitTestHandle(int x, int y) const;
    void MoveDragTarget(int x, int y, int lastX, int lastY);
    void ResizeSelected(int handle, int x, int y);
    void Nudge(int key, int grow);

    // The calculations behind the three edits above, which change nothing: the display rectangle
    // the layer would get, or none when the edit does not apply (no layer, locked, a Wallpaper,
    // no handle, not an arrow key). The edits store it with SetDisplayRect: a move and a nudge
    // keep the template size, a resize and a growing nudge relayout an Image+Text layer.
    std::optional<Rect> MovedDragTargetRect(int x, int y, int lastX, int lastY) const;
    std::optional<Rect> ResizedSelectedRect(int handle, int x, int y) const;
    std::optional<Rect> NudgedRect(int key, int grow) const;

private:
    Rect SnapRect(const Rect& rect, const CObjectLayer* moving) const;
    void SnapEdges(int handle, std::int64_t& l, std::int64_t& t, std::int64_t& r,
                   std::int64_t& b) const;
    // The selection becomes `layer`; the listener hears of it when it is another one.
    void SetSelected(CObjectLayer* layer);
    void AboutToChange() const;
    void Changed() const;

    LayerListListener* m_listener = nullptr;
    CanvasScale m_scale;
    CObjectLayer* m_dragTarget = nullptr;
    CObjectLayer* m_selected = nullptr;
    int m_dragging = 0;
    std::vector<std::unique_ptr<CObjectLayer>> m_layers;
};

// The number after the last blank of a layer name (0 when there is none or no digits follow).
std::int32_t NameNumber(const QString& name);

// A layer's name: its kind's name, a blank and the number with at least two digits ("Image 01").
QString MakeLayerName(std::int32_t kind, std::int32_t number);
