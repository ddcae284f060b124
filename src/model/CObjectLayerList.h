#pragma once

#include "CObject.h"
#include "CObjectLayer.h"
#include "SmartGuides.h"

#include <memory>
#include <optional>
#include <unordered_set>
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

// The layers selected together and the current one among them (the last one clicked, which the
// property popup, Tab and the layer pane's current row use).
struct LayerSelection
{
    CObjectLayer* current = nullptr;
    // In list order.
    std::vector<CObjectLayer*> layers;

    bool operator==(const LayerSelection& other) const = default;
};

// The template's layers in drawing order, bottom first, with the selection (several layers, one of
// them the current one), the drag target and the dragging flag of the canvas, and the scale in
// force between the template's pixels and the canvas's. The list owns its layers; the selection
// and the drag target always point at layers of the list or are none.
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

    // The current layer: the one selected last.
    CObjectLayer* GetSelected() const { return m_selected; }
    bool IsSelected(const CObjectLayer* layer) const { return m_selection.count(layer) != 0; }
    int SelectionCount() const { return static_cast<int>(m_selection.size()); }
    // The selected layers in list order.
    std::vector<CObjectLayer*> SelectedLayers() const;
    // The selection as it stands, and put back (layers no longer in the list are left out).
    LayerSelection Selection() const;
    void RestoreSelection(const LayerSelection& selection);
    // Selects exactly `layers` (of this list), `current` the current one (none: the last of them).
    void SetSelection(const std::vector<CObjectLayer*>& layers, CObjectLayer* current = nullptr);
    // Ctrl+click: a selected layer leaves the selection, another joins it and becomes current.
    void ToggleSelected(CObjectLayer* layer);
    // Ctrl+A: every layer but the Wallpapers.
    void SelectAll();
    // The layers inside `box` (display rectangles, wholly), Wallpapers left out.
    std::vector<CObjectLayer*> LayersInside(const Rect& box) const;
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

    // Selects that one layer alone (none: nothing).
    void Select(CObjectLayer* layer);
    void SelectIndex(int position);
    void SelectNext(int backwards);
    // Moves the layer at `from` into the gap before the layer now at `to` (count: the end).
    int MoveLayer(int from, int to);
    // Puts the layers in `order`, which holds every layer of the list exactly once.
    void Reorder(const std::vector<CObjectLayer*>& order);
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
    // A press at a point: the topmost layer there becomes the selection and the drag target, but a
    // press inside a selected layer (not a Wallpaper) keeps the whole selection to drag it.
    void SelectAt(int x, int y);
    // Alt+click: the layer below the current one at that point (cycling round), so that a covered
    // layer can be reached.
    void SelectBelowAt(int x, int y);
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
    // The same for any layer of the list.
    std::optional<Rect> NudgedRectOf(const CObjectLayer& layer, int key, int grow) const;

    // The gesture's arithmetic, from its start: a box moved by (dx, dy), kept on the canvas and
    // snapped by `guides` (none: not snapped), a snap that would leave the canvas not holding;
    // and a layer's box resized from `start` by a handle to (x, y) under the resize rules, its
    // moving edges snapped. None when the layer cannot be resized.
    Snapped MovedBox(const Rect& start, std::int64_t dx, std::int64_t dy,
                     const SmartGuides* guides) const;
    std::optional<Snapped> ResizedBox(const CObjectLayer& layer, const Rect& start, int handle,
                                      int x, int y, const SmartGuides* guides) const;
    // The smart guides of every layer but `moving`, and of the canvas.
    SmartGuides GuidesFor(const CObjectLayer* moving) const;
    bool InsideCanvas(const Rect& box) const;

private:
    // The selection becomes `layer` alone; the listener hears of it when it changes.
    void SetSelected(CObjectLayer* layer);
    void SelectionChanged() const;
    void AboutToChange() const;
    void Changed() const;

    LayerListListener* m_listener = nullptr;
    CanvasScale m_scale;
    CObjectLayer* m_dragTarget = nullptr;
    CObjectLayer* m_selected = nullptr;
    std::unordered_set<const CObjectLayer*> m_selection;
    int m_dragging = 0;
    std::vector<std::unique_ptr<CObjectLayer>> m_layers;
};

// The number after the last blank of a layer name (0 when there is none or no digits follow).
std::int32_t NameNumber(const QString& name);

// A layer's name: its kind's name, a blank and the number with at least two digits ("Image 01").
QString MakeLayerName(std::int32_t kind, std::int32_t number);
