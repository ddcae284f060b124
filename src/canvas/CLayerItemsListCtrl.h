#pragma once

#include "dialogs/CScrollBarItemCtrl.h"
#include "render/CGdipImgHelper.h"
#include "render/CGdipTextHelper2.h"

#include <QRect>

#include <cstdint>
#include <vector>

class CEditorContext;
class CObjectLayer;

// Which order the layer pane lists the layers in (the context's layer_pane_tab).
enum LayerPaneTab : int
{
    TabLayer = 0,    // stacking order, the top layer first
    TabSequence = 1, // item_id order
};

// The layer pane's list: one row per layer, with its eye, its name, a chip in its kind's colour and
// its lock. A press on a row selects its layer and starts a row drag; dropping the row elsewhere
// reorders the layers (stacking order on the Layer tab, the sequence on the Sequence tab), dropping
// it below the list asks to delete it. A press on the eye shows or hides the layer, on the lock
// locks or unlocks it, and neither starts a drag. Every change is one command on the context's
// undo stack; a press and release that leaves the order as it was changes nothing.
//
// A drag never outlives its layer: CancelDrag ends it whenever the list may change under it or a
// popup opens, and a drop acts only on the layer that was dragged, and only while it is still in
// the list. Without a layer list the list is empty and does nothing.
//
// The keyboard walks the rows: Up, Down, Home, End, Page Up and Page Down select the layer of
// another row (scrolling it into view), Space shows or hides the selected layer, L locks or
// unlocks it, Enter opens its properties and Delete deletes it (after asking). Once the keyboard
// was used, a focus frame marks the selected row while the list has the focus.
class CLayerItemsListCtrl final : public CScrollBarItemCtrl
{
    Q_OBJECT

public:
    // Row geometry, in content coordinates: rows of 50 pixels at a pitch of 53 below a 5-pixel
    // margin.
    static constexpr int kTopMargin = 5;
    static constexpr int kRowHeight = 50;
    static constexpr int kRowPitch = 53;
    // The eye and the lock are 24 x 24, 13 pixels into the row; the name starts at 50.
    static constexpr int kIconSize = 24;
    static constexpr int kIconInset = 13;
    static constexpr int kNameLeft = 50;
    static constexpr int kKindChipSize = 16;
    static constexpr COLORREF kRowFill = 0xEBEBEB;
    static constexpr COLORREF kSelectionFrame = 0xAF0000; // RGB(0, 0, 175)
    // Alpha of the dragged row's ghost.
    static constexpr int kGhostAlpha = 175;

    CLayerItemsListCtrl(CEditorContext& context, QWidget* parent = nullptr);
    ~CLayerItemsListCtrl() override;

    // Ends a row drag without changing anything.
    void CancelDrag();
    // The layers changed (or their order may have): the Sequence order is made afresh.
    void ContentChanged();

    bool IsDragging() const { return m_dragging; }
    // The row being dragged lies over the delete zone below the list.
    bool IsOverDeleteZone() const;
    // Draws the dragged row's ghost on the pane's surface while a drag has moved.
    void PaintDragGhost(QPainter& paneDc);

    int RowCount() const;
    // The layer shown in row `row` of the current tab, or none.
    CObjectLayer* LayerOfRow(int row);
    // The row of the selected layer, -1 without one.
    int SelectedRow();
    // What a press on the row, on its eye and on its lock does: selects its layer, and shows or
    // hides it, or locks or unlocks it. Nothing for a row that is not there.
    void SelectRow(int row);
    void ToggleVisibleOfRow(int row);
    void ToggleLockOfRow(int row);
    // Whether the selected row shows the focus frame.
    bool ShowsKeyboardFocus() const { return m_keyboardUsed && hasFocus(); }
    // The rectangle of row `row` in content coordinates.
    static QRect RowRect(int row, int width);
    // Where the lock of the row whose top is at `top` lies, in the same coordinates.
    QRect LockRect(int top) const;
    // Whether the rows follow the sequence (the Sequence tab) rather than the stacking order.
    bool OnSequenceTab() const;

protected:
    void OnItemMouse(QMouseEvent& event) override;
    void DrawItems(QPainter& dc, const QRect& visible) override;
    int GetContentHeight() override;

    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Where a content point lies in the rows.
    struct Hit
    {
        int row = -1;
        bool eye = false;
        bool lock = false;
    };

    Hit HitTest(QPoint point);
    // A press on a row: the eye, the lock, or the row itself (Ctrl toggles it in the selection,
    // Shift selects the range from the current row); a drag may follow.
    void PressRow(const Hit& hit, bool startDrag, Qt::KeyboardModifiers modifiers);
    void Drop(QPoint point);
    // The rows that meet `visible`, `count` of them in all.
    void DrawRows(QPainter& dc, const QRect& visible, int count);
    // Draws one row at content y `top` with every part at `alpha`; a ghost draws its eye in grey.
    void DrawRow(QPainter& dc, const CObjectLayer& layer, int top, int width, bool selected,
                 int alpha, bool ghost);
    const std::vector<std::size_t>& SequenceOrder();
    void RepaintPane();
    // Scrolls the least that shows the whole row.
    void ScrollToRow(int row);

    CEditorContext& m_context;
    // The layer being dragged; never dereferenced without checking that the list still holds it.
    CObjectLayer* m_draggedLayer = nullptr;
    // Every layer the drag carries (the selection, when the press was on one of its rows), and
    // whether the press kept a selection of several.
    std::vector<CObjectLayer*> m_draggedLayers;
    bool m_pressedInGroup = false;
    CGdipImgHelper m_eyeVisible;
    CGdipImgHelper m_eyeHidden;
    CGdipImgHelper m_locked;
    CGdipImgHelper m_unlocked;
    CGdipImgHelper m_lockDisabled;
    CGdipTextHelper2 m_text;
    // List positions in item_id order (equal ids in list order); rebuilt after every change.
    std::vector<std::size_t> m_sequence;
    bool m_sequenceStale = true;
    // The keyboard has moved in the list since it took the focus.
    bool m_keyboardUsed = false;
};
