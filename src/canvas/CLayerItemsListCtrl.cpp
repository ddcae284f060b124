/*
 * Paints and drives the layer pane's list, one row per layer. The Layer tab shows the top layer
 * first, and the Sequence tab shows the list's cached sequence order. A press goes through HitTest
 * to PressRow, which changes the selection, toggles the eye or lock, or starts a drag. Mouse moves
 * set m_dragY, and the release reaches Drop, which pushes delete, reorder or sequence changes onto
 * the document. CancelDrag and Drop always clear the drag fields together. The pane paints the
 * drag ghost over the list, so changes repaint the parent pane.
 */
#include "CLayerItemsListCtrl.h"

#include "canvas/ObjectOperations.h"
#include "commands/LayerFlagCommand.h"
#include "commands/MoveLayerCommand.h"
#include "commands/ReorderLayersCommand.h"
#include "commands/SequenceCommand.h"
#include "dialogs/CAccessiblePaintedWidget.h"
#include "dialogs/KeyboardFocus.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"
#include "render/DrawPrimitives.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>

namespace
{
// The ghost's middle follows the mouse.
constexpr int kGhostHalf = 25;
// The row is over the delete zone once the ghost's top is this far above the list's bottom.
constexpr int kDeleteZoneAbove = 20;
// The lock keeps this far from the row's right end, the kind chip this far from the lock.
constexpr int kLockGap = 8;
constexpr int kChipGap = 8;
// The name stops this short of the kind chip.
constexpr int kNameGap = 4;

enum PictureId : int
{
    PictureLockedNormal = 158,
    PictureLockedDisabled = 161,
    PictureEyeVisible = 166,
    PictureEyeHidden = 167,
    PictureUnlockedDisabled = 175,
};
} // namespace

CLayerItemsListCtrl::CLayerItemsListCtrl(CEditorContext& context, QWidget* parent)
    : CScrollBarItemCtrl(parent), m_context(context)
{
    // StrongFocus lets both Tab and a click give the list the keys that keyPressEvent handles.
    setFocusPolicy(Qt::StrongFocus);
    m_eyeVisible.LoadFromResource(PictureEyeVisible);
    m_eyeHidden.LoadFromResource(PictureEyeHidden);
    m_locked.LoadFromResource(PictureLockedNormal);
    m_unlocked.LoadFromResource(PictureUnlockedDisabled);
    m_lockDisabled.LoadFromResource(PictureLockedDisabled);
    m_text.SetFont(16.0f, 0);
    m_text.text_colour = 0;
    m_text.text_alpha = 255;
}

CLayerItemsListCtrl::~CLayerItemsListCtrl() = default;

void CLayerItemsListCtrl::CancelDrag()
{
    // With no drag in progress there is nothing to reset, and the repaint is skipped.
    if (!m_dragging && m_draggedLayer == nullptr)
        return;
    m_dragging = false;
    m_draggedLayer = nullptr;
    m_dragY.reset();
    RepaintPane();
}

void CLayerItemsListCtrl::ContentChanged()
{
    // This only marks the cache. SequenceOrder rebuilds it lazily on its next call.
    m_sequenceStale = true;
}

bool CLayerItemsListCtrl::IsOverDeleteZone() const
{
    // m_dragY is set only once the mouse has moved after the press. For example, in a list 200
    // high, a ghost top of 181 is over the zone because 181 > 180.
    return m_dragging && m_dragY && *m_dragY > height() - kDeleteZoneAbove;
}

int CLayerItemsListCtrl::RowCount() const
{
    return m_context.document ? m_context.document->layers->GetCount() : 0;
}

bool CLayerItemsListCtrl::OnSequenceTab() const
{
    return m_context.layer_pane_tab == TabSequence;
}

const std::vector<std::size_t>& CLayerItemsListCtrl::SequenceOrder()
{
    const int count = RowCount();
    // The cache is also rebuilt when the layer count changed, even without a ContentChanged call.
    if (!m_sequenceStale && static_cast<int>(m_sequence.size()) == count)
        return m_sequence;
    // The sequence order holds list positions, one per row, in the order the Sequence tab shows
    // them.
    m_sequence = m_context.document->layers->SequenceOrder();
    m_sequenceStale = false;
    return m_sequence;
}

CObjectLayer* CLayerItemsListCtrl::LayerOfRow(int row)
{
    const int count = RowCount();
    if (row < 0 || row >= count)
        return nullptr;
    if (!OnSequenceTab())
        return m_context.document->layers->GetAt(count - 1 - row);
    return m_context.document->layers->GetAt(
        static_cast<int>(SequenceOrder()[static_cast<std::size_t>(row)]));
}

int CLayerItemsListCtrl::SelectedRow()
{
    const CObjectLayer* const selected =
        m_context.document ? m_context.document->layers->GetSelected() : nullptr;
    if (selected == nullptr)
        return -1;
    const int count = RowCount();
    if (!OnSequenceTab())
    {
        const int position = m_context.document->layers->IndexOf(selected);
        // This is the same mapping in reverse: with 5 layers, list position 1 is row 3.
        return position < 0 ? -1 : count - 1 - position;
    }
    const std::vector<std::size_t>& order = SequenceOrder();
    // On the Sequence tab the row is found by a linear search of the sequence order.
    for (int row = 0; row < count; ++row)
    {
        if (m_context.document->layers->GetAt(
                static_cast<int>(order[static_cast<std::size_t>(row)])) == selected)
            return row;
    }
    return -1;
}

void CLayerItemsListCtrl::SelectRow(int row)
{
    // These three entry points build a Hit and reuse PressRow without a drag or modifiers, so
    // keyboard and accessibility actions behave like a click.
    if (m_context.document)
        PressRow(Hit{row, false, false}, false, {});
}

void CLayerItemsListCtrl::ToggleVisibleOfRow(int row)
{
    if (m_context.document)
        PressRow(Hit{row, true, false}, false, {});
}

void CLayerItemsListCtrl::ToggleLockOfRow(int row)
{
    if (m_context.document)
        PressRow(Hit{row, false, true}, false, {});
}

QRect CLayerItemsListCtrl::RowRect(int row, int width)
{
    // The space between kRowHeight and kRowPitch belongs to no row, and HitTest treats it the same
    // way.
    return QRect(0, kTopMargin + row * kRowPitch, width, kRowHeight);
}

QRect CLayerItemsListCtrl::LockRect(int top) const
{
    // The lock is placed from the client area's right edge, so it follows the list's width.
    return QRect(ClientRect().width() - kLockGap - kIconSize, top + kIconInset, kIconSize,
                 kIconSize);
}

int CLayerItemsListCtrl::GetContentHeight()
{
    const QMutexLocker locker(&Lock());
    // The product is taken in 64 bits and clamped to the int maximum, so a huge layer count cannot
    // overflow.
    const std::int64_t height = std::int64_t{RowCount()} * kRowPitch + kTopMargin;
    return static_cast<int>(std::min<std::int64_t>(height, std::numeric_limits<int>::max()));
}

CLayerItemsListCtrl::Hit CLayerItemsListCtrl::HitTest(QPoint point)
{
    Hit hit;
    // A point outside the client area returns the default Hit, which names no row.
    if (!ClientRect().contains(point))
        return hit;
    // Content y below the top margin: the row under the mouse is the row drawn there.
    const std::int64_t y = std::int64_t{point.y()} + ScrollPosition() - kTopMargin;
    // Content y is a row only within the first kRowHeight pixels of each pitch. For example, y = 2
    // × kRowPitch + 1 is row 2, while y % kRowPitch >= kRowHeight falls in a gap.
    if (y < 0 || y % kRowPitch >= kRowHeight || y / kRowPitch >= RowCount())
        return hit;
    hit.row = static_cast<int>(y / kRowPitch);
    // The point is moved into row coordinates, so the eye rectangle and LockRect(0) can be tested
    // without the row's top.
    const QPoint inRow(point.x(), static_cast<int>(y % kRowPitch));
    hit.eye = QRect(kIconInset, kIconInset, kIconSize, kIconSize).contains(inRow);
    hit.lock = LockRect(0).contains(inRow);
    return hit;
}

void CLayerItemsListCtrl::PressRow(const Hit& hit, bool startDrag, Qt::KeyboardModifiers modifiers)
{
    CObjectLayer* const layer = LayerOfRow(hit.row);
    if (layer == nullptr)
        return;
    CObjectLayerList& layers = *m_context.document->layers;
    // Ctrl or Shift matter only off the eye and the lock. A modified click on those still toggles
    // them.
    if (!hit.eye && !hit.lock && (modifiers & Qt::ControlModifier))
    {
        // Ctrl+click: the row joins or leaves the selection.
        layers.ToggleSelected(layer);
        return;
    }
    if (!hit.eye && !hit.lock && (modifiers & Qt::ShiftModifier))
    {
        // Shift+click: every row from the current one to this one.
        const int from = std::max(SelectedRow(), 0);
        std::vector<CObjectLayer*> range;
        for (int row = std::min(from, hit.row); row <= std::max(from, hit.row); ++row)
            range.push_back(LayerOfRow(row));
        layers.SetSelection(range, layer);
        return;
    }
    // A press on a row of a selection of several keeps them all, to drag them together.
    const bool keepsGroup = !hit.eye && !hit.lock && startDrag && layers.SelectionCount() > 1 &&
                            layers.IsSelected(layer);
    // Otherwise the press makes this layer the only selection, so toggling an unselected row's eye
    // or lock also selects it.
    if (!keepsGroup)
        layers.Select(layer);
    if (hit.eye)
    {
        // The new flag is the opposite of the current one, pushed as one undoable command.
        m_context.document->Push(std::make_unique<LayerFlagCommand>(*m_context.document, *layer,
                                                                    LayerFlagCommand::Flag::Visible,
                                                                    layer->visible != 0 ? 0 : 1));
        return;
    }
    if (hit.lock)
    {
        ToggleLock(m_context, *layer);
        return;
    }
    // Calls from the keyboard and from accessibility pass startDrag false and stop here.
    if (!startDrag)
        return;
    m_dragging = true;
    m_draggedLayer = layer;
    m_draggedLayers = keepsGroup ? layers.SelectedLayers() : std::vector<CObjectLayer*>{layer};
    m_pressedInGroup = keepsGroup;
    // m_dragY stays empty until the first move, which is how Drop tells a click from a drag.
    m_dragY.reset();
    RepaintPane();
}

void CLayerItemsListCtrl::OnItemMouse(QMouseEvent& event)
{
    const QPoint point = event.position().toPoint();
    switch (event.type())
    {
    case QEvent::MouseButtonPress:
        if (event.button() == Qt::LeftButton && m_context.document)
            PressRow(HitTest(point), true, event.modifiers());
        return;
    case QEvent::MouseButtonDblClick:
    {
        if (event.button() != Qt::LeftButton || !m_context.document)
            return;
        // The second press of a quick double click on the eye or the lock toggles again.
        const Hit hit = HitTest(point);
        if (hit.eye || hit.lock)
            PressRow(hit, false, {});
        else if (hit.row >= 0)
            EditObjectProperties(m_context);
        return;
    }
    case QEvent::MouseMove:
        if (!m_dragging)
            return;
        // The button came up where the list could not see it: the drag is over.
        if (!(event.buttons() & Qt::LeftButton))
        {
            CancelDrag();
            return;
        }
        // The ghost's top trails the mouse by kGhostHalf. For example, a mouse at y 100 gives a
        // ghost top of 75.
        m_dragY = point.y() - kGhostHalf;
        RepaintPane();
        return;
    case QEvent::MouseButtonRelease:
        if (event.button() == Qt::LeftButton && m_dragging)
            Drop(point);
        return;
    default:
        return;
    }
}

void CLayerItemsListCtrl::Drop(QPoint point)
{
    CObjectLayer* const layer = m_draggedLayer;
    // The drag state is taken out and cleared first, so the deletes and commands below run with no
    // drag active and no ghost painted.
    std::vector<CObjectLayer*> dragged = std::move(m_draggedLayers);
    const bool moved = m_dragY.has_value();
    const bool pressedInGroup = m_pressedInGroup;
    m_dragging = false;
    m_draggedLayer = nullptr;
    m_draggedLayers.clear();
    m_pressedInGroup = false;
    m_dragY.reset();
    RepaintPane();
    // If the dragged layer left the document during the drag, for example by undo, the drop does
    // nothing.
    if (!m_context.document || m_context.document->layers->IndexOf(layer) < 0)
        return;
    CObjectLayerList& layers = *m_context.document->layers;
    // A click on a row of a group, without a drag, selects that row alone.
    if (pressedInGroup && !moved)
    {
        layers.Select(layer);
        return;
    }
    // Other dragged layers that are gone are dropped from the set before it is used.
    std::erase_if(dragged, [&layers](CObjectLayer* held) { return layers.IndexOf(held) < 0; });
    // The release point decides, whatever the last paint showed.
    if (point.y() - kGhostHalf > height() - kDeleteZoneAbove)
    {
        if (dragged.size() > 1)
            DeleteSelectedObject(m_context);
        else
            DeleteObject(m_context, layer);
        return;
    }
    const int count = layers.GetCount();
    // The gap nearest the release point: below a row's middle is the gap after it.
    const std::int64_t y = std::int64_t{point.y()} + ScrollPosition() - kTopMargin;
    // Past a row's top by more than kGhostHalf, the gap after it is chosen. For example, y = 2 ×
    // kRowPitch + kGhostHalf + 1 gives slot 3, and y = 2 × kRowPitch + kGhostHalf gives slot 2.
    // Above the first row the slot is 0.
    const std::int64_t below = y < 0 ? 0 : y / kRowPitch + (y % kRowPitch > kGhostHalf ? 1 : 0);
    const int slot = static_cast<int>(std::clamp<std::int64_t>(below, 0, count));
    if (OnSequenceTab())
    {
        // On the Sequence tab the slot counts sequence rows and is passed on as it is.
        m_context.document->Push(
            std::make_unique<SequenceCommand>(*m_context.document, dragged, slot));
        return;
    }
    if (dragged.size() > 1)
    {
        // Several rows keep their order among themselves.
        m_context.document->Push(
            std::make_unique<ReorderLayersCommand>(*m_context.document, dragged, count - slot));
        return;
    }
    // Rows run from the top layer down: the gap before row `slot` lies before list position
    // count − slot. The gaps on either side of the layer leave it where it is.
    const int from = layers.IndexOf(layer);
    const int to = count - slot;
    // For example, with 5 layers, the layer at position 2 shows as row 2. Slot 2 gives to = 3 and
    // slot 3 gives to = 2, so neither moves it, while slot 0 gives to = 5, the top.
    if (to != from && to != from + 1)
        m_context.document->Push(std::make_unique<MoveLayerCommand>(*m_context.document, from, to));
}

void CLayerItemsListCtrl::DrawItems(QPainter& dc, const QRect& visible)
{
    DrawRows(dc, visible, RowCount());
    // The focus frame is drawn only after keyboard use.
    if (!ShowsKeyboardFocus())
        return;
    // Over the rows: around the selected row, or around the whole list without one.
    const int row = SelectedRow();
    const int width = ClientRect().width();
    // Without a selected row the frame runs from the visible top over the list's full height.
    DrawFocusFrame(dc, row >= 0 ? RowRect(row, width) : QRect(0, visible.top(), width, height()));
}

void CLayerItemsListCtrl::DrawRows(QPainter& dc, const QRect& visible, int count)
{
    if (count == 0)
        return;
    // Only rows meeting the visible area are drawn. A visible top inside the top margin yields 0
    // or less, clamped to 0.
    const int first = std::max(0, (visible.top() - kTopMargin) / kRowPitch);
    // The last row is clamped to the real row count, so empty space below the rows draws nothing.
    const int last = std::min(count - 1, (visible.bottom() - kTopMargin) / kRowPitch);
    const CObjectLayerList& layers = *m_context.document->layers;
    const int width = ClientRect().width();
    for (int row = first; row <= last; ++row)
    {
        if (const CObjectLayer* layer = LayerOfRow(row))
            DrawRow(dc, *layer, RowRect(row, width).top(), width, layers.IsSelected(layer), 255,
                    false);
    }
}

void CLayerItemsListCtrl::DrawRow(QPainter& dc, const CObjectLayer& layer, int top, int width,
                                  bool selected, int alpha, bool ghost)
{
    // The ghost draws its icons greyed.
    const int grey = ghost ? 1 : 0;
    FillRectDC(&dc, kRowFill, 0, top, width, kRowHeight, alpha);
    if (selected)
        FrameRectDC(&dc, kSelectionFrame, 0, top, width - 1, kRowHeight, 2.0f, 255);

    CGdipImgHelper& eye = layer.visible != 0 ? m_eyeVisible : m_eyeHidden;
    eye.picture_alpha = alpha;
    eye.DrawImage(&dc, kIconInset, top + kIconInset, kIconSize, kIconSize, grey);
    // The icons are shared by every row and by the ghost, so the alpha is put back to 255 after
    // each draw.
    eye.picture_alpha = 255;

    const QRect lock = LockRect(top);
    const int chipLeft = lock.left() - kChipGap - kKindChipSize;
    dc.save();
    // The clip stops the name short of the kind chip. Its width is clamped at 0 for a list too
    // narrow for any name.
    dc.setClipRect(QRect(kNameLeft, top, std::max(chipLeft - kNameGap - kNameLeft, 0), kRowHeight),
                   Qt::IntersectClip);
    m_text.text_alpha = alpha;
    m_text.DrawTextToDC(&dc, layer.name, Rect{kNameLeft, top, width, top + kRowHeight},
                        TextVerticalCentre | TextSingleLine);
    m_text.text_alpha = 255;
    dc.restore();

    // The chip is a small copy of the layer's box on the canvas.
    const int chipTop = top + (kRowHeight - kKindChipSize) / 2;
    FillRectDC(&dc, KindColor(layer.kind), chipLeft, chipTop, kKindChipSize, kKindChipSize, alpha);
    FrameRectDC(&dc, 0, chipLeft, chipTop, kKindChipSize - 1, kKindChipSize - 1, 1.0f, alpha);

    // A Wallpaper can never be locked: its lock shows closed and greyed.
    CGdipImgHelper& padlock = layer.kind == KindWallpaper ? m_lockDisabled
                              : layer.locked != 0         ? m_locked
                                                          : m_unlocked;
    padlock.picture_alpha = alpha;
    padlock.DrawImage(&dc, lock.left(), lock.top(), kIconSize, kIconSize, grey);
    padlock.picture_alpha = 255;
}

void CLayerItemsListCtrl::PaintDragGhost(QPainter& paneDc)
{
    if (!m_dragging || !m_dragY || !m_context.document ||
        m_context.document->layers->IndexOf(m_draggedLayer) < 0)
        return;
    // The ghost may rise up to kGhostHalf above the list and sink no lower than kTopMargin above
    // its bottom.
    const int y = std::clamp(*m_dragY, -kGhostHalf, height() - kTopMargin);
    paneDc.save();
    // The pane's painter is shifted by the list's position, so the ghost lands in pane coordinates
    // and can overlap the pane outside the list.
    paneDc.translate(geometry().x(), 0);
    DrawRow(paneDc, *m_draggedLayer, geometry().y() + y, ClientRect().width(), false, kGhostAlpha,
            true);
    paneDc.restore();
}

void CLayerItemsListCtrl::changeEvent(QEvent* event)
{
    CScrollBarItemCtrl::changeEvent(event);
    // If the window loses activation mid-drag the release may never arrive here, so the drag is
    // dropped.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        CancelDrag();
}

void CLayerItemsListCtrl::hideEvent(QHideEvent* event)
{
    CScrollBarItemCtrl::hideEvent(event);
    // A hidden list cannot receive the release either.
    CancelDrag();
}

void CLayerItemsListCtrl::keyPressEvent(QKeyEvent* event)
{
    // Shortcuts with Ctrl or Alt are the main window's.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    {
        CScrollBarItemCtrl::keyPressEvent(event);
        return;
    }
    const int count = RowCount();
    const int current = SelectedRow();
    // A page is the number of whole rows that fit the list's height, and never less than 1.
    const int page = std::max(height() / kRowPitch, 1);
    // Without a selected row, every move starts at the top row.
    const int from = current < 0 ? 0 : current;
    std::optional<int> target;
    switch (event->key())
    {
    case Qt::Key_Up:
        target = current < 0 ? 0 : from - 1;
        break;
    case Qt::Key_Down:
        target = current < 0 ? 0 : from + 1;
        break;
    case Qt::Key_PageUp:
        target = from - page;
        break;
    case Qt::Key_PageDown:
        target = current < 0 ? 0 : from + page;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = count - 1;
        break;
    case Qt::Key_Space:
        // Without a selected row, current is −1, LayerOfRow finds nothing, and Space and L do
        // nothing.
        ToggleVisibleOfRow(current);
        break;
    case Qt::Key_L:
        ToggleLockOfRow(current);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (current >= 0)
            EditObjectProperties(m_context);
        break;
    case Qt::Key_Delete:
        if (current >= 0)
            DeleteSelectedObject(m_context);
        break;
    default:
        CScrollBarItemCtrl::keyPressEvent(event);
        return;
    }
    // Any handled key turns on the focus frame.
    m_keyboardUsed = true;
    if (target && count > 0)
    {
        // For example, with 10 rows, PageDown from row 8 with a page of 4 gives 12, clamped to 9.
        // End in an empty list is skipped by the count test.
        const int row = std::clamp(*target, 0, count - 1);
        if (row != current)
            SelectRow(row);
        // The list scrolls even when the row did not change, so Home on the top row still brings
        // it into view.
        ScrollToRow(row);
    }
    RepaintPane();
    CAccessiblePaintedWidget::AnnounceChanges(*this);
}

void CLayerItemsListCtrl::ScrollToRow(int row)
{
    UpdateScroll();
    // Only the vertical extent is used, so the width is 0.
    const QRect rect = RowRect(row, 0);
    // The row is scrolled into view together with kTopMargin above it. bottom() + 1 is the row's
    // exclusive end, since QRect::bottom() is top + height − 1.
    if (rect.top() - kTopMargin < ScrollPosition())
        ScrollTo(rect.top() - kTopMargin);
    else if (rect.bottom() + 1 + kTopMargin > ScrollPosition() + height())
        ScrollTo(rect.bottom() + 1 + kTopMargin - height());
}

void CLayerItemsListCtrl::focusInEvent(QFocusEvent* event)
{
    CScrollBarItemCtrl::focusInEvent(event);
    // Only focus gained by a keyboard reason turns on the focus frame. Focus from a mouse click
    // leaves it off.
    if (IsKeyboardFocusReason(event->reason()))
        m_keyboardUsed = true;
    RepaintPane();
    CAccessiblePaintedWidget::AnnounceChangesSoon(*this);
}

void CLayerItemsListCtrl::focusOutEvent(QFocusEvent* event)
{
    CScrollBarItemCtrl::focusOutEvent(event);
    m_keyboardUsed = false;
    RepaintPane();
    CAccessiblePaintedWidget::AnnounceChanges(*this);
}

void CLayerItemsListCtrl::RepaintPane()
{
    // The pane is repainted because it paints the drag ghost over the list. Without a parent, only
    // the list repaints.
    if (QWidget* const pane = parentWidget())
        pane->update();
    else
        update();
}
