/*
 * Lists the template folder as a grid of cells, answers hit tests, draws the rows in view, and
 * turns mouse and keyboard input into selection and confirmation. LoadTemplates rebuilds m_items
 * so that each cell's index equals its vector position and its rectangle comes from CellRect;
 * ItemAt, DrawCells, ScrollToItem and the focus frame all rely on that same grid arithmetic. The
 * selection is held twice, in each cell's selected flag and in m_selectedPath, and Select keeps
 * the two in step. RepaintPopup updates the parent popup when there is one, because the popup
 * paints the gallery into its own surface.
 */
#include "CTemplateItemsGridCtrl.h"

#include "CAccessiblePaintedWidget.h"
#include "CPopUpDlg.h"
#include "KeyboardFocus.h"

#include "editor/CEditorContext.h"
#include "editor/DataFolders.h"
#include "render/CGdipTextHelper2.h"
#include "strings/CStringRSCHelper.h"
#include "templatefile/TemplateThumbnail.h"

#include <QDirIterator>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMutexLocker>

#include <algorithm>
#include <cstdint>

CTemplateItemsGridCtrl::CTemplateItemsGridCtrl(CEditorContext& context, QWidget* parent)
    : CScrollBarItemCtrl(parent), m_context(context)
{
    // Hover follows the mouse without a button held.
    setMouseTracking(true);
    // Strong focus lets both Tab and a click give the gallery the key events that keyPressEvent
    // handles.
    setFocusPolicy(Qt::StrongFocus);
}

CTemplateItemsGridCtrl::~CTemplateItemsGridCtrl() = default;

CTemplateItemsGridCtrl& CTemplateItemsGridCtrl::AttachLibraryTo(CEditorContext& context,
                                                                CPopUpDlg& popup)
{
    // The popup becomes the gallery's Qt parent and deletes it with itself, so the returned
    // reference lives only as long as the popup.
    auto* gallery = new CTemplateItemsGridCtrl(context, &popup);
    gallery->LoadTemplates();
    connect(gallery, &CTemplateItemsGridCtrl::confirmed, &popup, &CPopUpDlg::OnOK);
    popup.SetGallery(gallery);
    return *gallery;
}

void CTemplateItemsGridCtrl::LoadTemplates()
{
    struct Entry
    {
        QString title;
        QString path;
    };
    std::vector<Entry> entries;
    // Only plain files directly in the folder that match the filter are listed; a folder that is
    // missing yields no entries and so an empty gallery.
    QDirIterator files(GetTemplateFolder(), {QStringLiteral("*.tmplt")}, QDir::Files);
    while (files.hasNext())
    {
        QString path = files.next();
        entries.push_back(Entry{FileTitleOfPath(path), std::move(path)});
    }
    // The file system's order means nothing to the user: by name, then (for names that differ
    // only in case) by path, so that the order is the same on every run.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b)
              {
                  const int order = QString::compare(a.title, b.title, Qt::CaseInsensitive);
                  // For example, "Alpha" and "alpha" compare equal without case, so the
                  // case-sensitive path comparison decides their order.
                  return order != 0 ? order < 0 : a.path < b.path;
              });

    const QString thumbnails = GetTemplateThumbnailFolder();
    {
        // The list is replaced under Lock(), the same lock GetContentHeight takes.
        const QMutexLocker locker(&Lock());
        m_items.clear();
        m_items.reserve(entries.size());
        for (Entry& entry : entries)
        {
            auto item = std::make_unique<CTemplateGridItem>();
            // Index equals position, which is what GetItem, ItemAt and SelectedItem assume when
            // they turn positions into cells and back.
            item->index = static_cast<std::int32_t>(m_items.size());
            item->rect = CTemplateGridItem::CellRect(item->index);
            item->thumbnail_path = ThumbnailPathOf(entry.path, thumbnails);
            item->name = std::move(entry.title);
            item->path = std::move(entry.path);
            m_items.push_back(std::move(item));
        }
        // The old path, press and capture belong to cells that are gone; resetting them stops a
        // release that arrives after a reload from counting as a click.
        m_selectedPath.clear();
        m_pressedItem = -1;
        m_captured = false;
    }
    // The content height has changed with the new count, so the scroll range is refreshed before
    // the repaint.
    UpdateScroll();
    RepaintPopup();
    CAccessiblePaintedWidget::AnnounceChanges(*this);
}

const CTemplateGridItem* CTemplateItemsGridCtrl::GetItem(int index) const
{
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    return m_items[static_cast<std::size_t>(index)].get();
}

int CTemplateItemsGridCtrl::ItemAt(QPoint point) const
{
    if (!ClientRect().contains(point))
        return -1;
    // The coordinates are widened to 64 bits so that adding the scroll position cannot overflow.
    const std::int64_t x = std::int64_t{point.x()} - CTemplateGridItem::kGridMargin;
    const std::int64_t y =
        std::int64_t{point.y()} + ScrollPosition() - CTemplateGridItem::kGridMargin;
    if (x < 0 || y < 0)
        return -1;
    const std::int64_t column = x / CTemplateGridItem::kCellWidth;
    if (column >= CTemplateGridItem::kColumns)
        return -1;
    // For example, the point (230, 50) with a scroll position of 100 gives x 218 and y 138, so
    // column 1, row 0 and index 1. A point in an empty slot of the last row gives an index of at
    // least the count, and so -1.
    const std::int64_t index =
        y / CTemplateGridItem::kCellHeight * CTemplateGridItem::kColumns + column;
    return index < GetItemCount() ? static_cast<int>(index) : -1;
}

int CTemplateItemsGridCtrl::GetContentHeight()
{
    const QMutexLocker locker(&Lock());
    const std::int64_t count = GetItemCount();
    // The row count rounds up: 7 cells give (7 + 2) / 3 = 3 rows, and a height of 3 * 168 + 12 =
    // 516.
    const std::int64_t rows =
        (count + CTemplateGridItem::kColumns - 1) / CTemplateGridItem::kColumns;
    return SaturateToInt32(rows * CTemplateGridItem::kCellHeight + CTemplateGridItem::kGridMargin);
}

void CTemplateItemsGridCtrl::DrawItems(QPainter& dc, const QRect& visible)
{
    DrawCells(dc, visible);
    if (!m_keyboardUsed || !hasFocus())
        return;
    // Over the cells: around the selected one, or around the whole gallery without one.
    const int selected = SelectedItem();
    // With no selection, the frame spans the gallery's width from the top of the visible strip and
    // is as tall as the widget.
    DrawFocusFrame(dc, selected >= 0 ? AsQRect(CTemplateGridItem::CellRect(selected))
                                     : QRect(0, visible.top(), ClientRect().width(), height()));
}

void CTemplateItemsGridCtrl::DrawCells(QPainter& dc, const QRect& visible)
{
    const CGdipTextHelper2* const text = m_context.gallery_text_helper.get();
    if (m_items.empty())
    {
        // An empty gallery shows the no-template text centred in the widget's own area; without a
        // text helper it draws nothing.
        if (text != nullptr)
            text->DrawTextToDC(&dc, GetString(kNoTemplateStringId),
                               Rect{0, 0, ClientRect().width(), height()},
                               TextCentre | TextVerticalCentre);
        return;
    }
    // Only the rows that meet the visible strip: their thumbnails are read now, the others wait
    // until they are scrolled into view.
    const int count = GetItemCount();
    const int lastRow = (count - 1) / CTemplateGridItem::kColumns;
    const int top = visible.top() - CTemplateGridItem::kGridMargin;
    const int bottom = visible.bottom() - CTemplateGridItem::kGridMargin;
    // A strip that lies wholly in the top margin meets no cell.
    if (bottom < 0)
        return;
    // For example, with 7 cells and a visible strip from 300 to 700: lastRow is 2, top is 288 and
    // bottom is 688, so firstShown is 1 and lastShown is min(4, 2) = 2. Rows 1 and 2 are drawn,
    // which are cells 3 to 6.
    const int firstShown = std::max(top, 0) / CTemplateGridItem::kCellHeight;
    const int lastShown = std::min(bottom / CTemplateGridItem::kCellHeight, lastRow);
    for (int row = firstShown; row <= lastShown; ++row)
    {
        for (int column = 0; column < CTemplateGridItem::kColumns; ++column)
        {
            const int index = row * CTemplateGridItem::kColumns + column;
            // This return leaves both loops at the end of a partly filled last row.
            if (index >= count)
                return;
            CTemplateGridItem& item = *m_items[static_cast<std::size_t>(index)];
            // The thumbnail is read before the cell is drawn, so a cell loads its picture the
            // first time it comes into view.
            item.EnsureThumbnail();
            item.Draw(dc, text);
        }
    }
}

void CTemplateItemsGridCtrl::Select(int index)
{
    m_selectedPath.clear();
    for (const auto& item : m_items)
    {
        // At most one cell ends up selected because indices are unique; any index that matches no
        // cell, such as -1, clears every flag and leaves the path empty.
        item->selected = item->index == index;
        if (item->selected)
            m_selectedPath = item->path;
    }
    CAccessiblePaintedWidget::AnnounceChanges(*this);
}

void CTemplateItemsGridCtrl::SelectItem(int index)
{
    // An index out of range becomes -1, so it clears the selection instead of being ignored.
    Select(index >= 0 && index < GetItemCount() ? index : -1);
    RepaintPopup();
}

int CTemplateItemsGridCtrl::SelectedItem() const
{
    for (const auto& item : m_items)
    {
        if (item->selected)
            return item->index;
    }
    return -1;
}

void CTemplateItemsGridCtrl::keyPressEvent(QKeyEvent* event)
{
    // Shortcuts with Ctrl or Alt are the main window's.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    {
        CScrollBarItemCtrl::keyPressEvent(event);
        return;
    }
    const int count = GetItemCount();
    const int current = SelectedItem();
    const int columns = CTemplateGridItem::kColumns;
    int target = current;
    switch (event->key())
    {
    case Qt::Key_Left:
        // Left and Right move through the grid in reading order, so Left from cell 3 goes to cell
        // 2 at the end of the row above.
        target = current - 1;
        break;
    case Qt::Key_Right:
        target = current + 1;
        break;
    case Qt::Key_Up:
        // Up in the first row leaves the selection where it is.
        target = current >= columns ? current - columns : current;
        break;
    case Qt::Key_Down:
        target = current < 0 ? 0 : current + columns;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = count - 1;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter counts as keyboard use even with nothing selected, so the focus frame shows, but
        // it confirms only when a cell is selected.
        m_keyboardUsed = true;
        // As a double-click on the selected cell; the popup may close on it.
        if (current >= 0)
            emit confirmed();
        return;
    default:
        CScrollBarItemCtrl::keyPressEvent(event);
        return;
    }
    m_keyboardUsed = true;
    if (count > 0)
    {
        // Without a selection every key starts at the first template.
        target = current < 0 ? 0 : std::clamp(target, 0, count - 1);
        if (target != current)
            Select(target);
        ScrollToItem(target);
    }
    // The repaint runs even in an empty gallery, because the keyboard flag may have just turned
    // the focus frame on.
    RepaintPopup();
}

void CTemplateItemsGridCtrl::ScrollToItem(int index)
{
    // The scroll range is refreshed first, so that ScrollTo works within the current content
    // height.
    UpdateScroll();
    const Rect cell = CTemplateGridItem::CellRect(index);
    const int margin = CTemplateGridItem::kGridMargin;
    // For example, cell 6 runs from 348 to 516. At a scroll position of 0 and a height of 300, 516
    // + 12 is past 300, so the gallery scrolls to 228, and the cell shows with its margin at the
    // bottom.
    if (cell.top - margin < ScrollPosition())
        ScrollTo(cell.top - margin);
    else if (cell.bottom + margin > ScrollPosition() + height())
        ScrollTo(cell.bottom + margin - height());
}

void CTemplateItemsGridCtrl::focusInEvent(QFocusEvent* event)
{
    CScrollBarItemCtrl::focusInEvent(event);
    // When IsKeyboardFocusReason accepts the reason, such as focus arriving by Tab, the frame
    // shows at once; focus from a click waits until a key is used.
    if (IsKeyboardFocusReason(event->reason()))
        m_keyboardUsed = true;
    RepaintPopup();
    CAccessiblePaintedWidget::AnnounceChangesSoon(*this);
}

void CTemplateItemsGridCtrl::focusOutEvent(QFocusEvent* event)
{
    CScrollBarItemCtrl::focusOutEvent(event);
    // Losing focus hides the frame until the keyboard is used again.
    m_keyboardUsed = false;
    RepaintPopup();
    CAccessiblePaintedWidget::AnnounceChanges(*this);
}

void CTemplateItemsGridCtrl::SetStates(int hit, CellState state)
{
    // Only state is written here; OnItemMouse compares it with the previous_state it saved first,
    // to decide whether to repaint.
    for (const auto& item : m_items)
        item->state = item->index == hit ? state : CellState::Normal;
}

void CTemplateItemsGridCtrl::OnItemMouse(QMouseEvent& event)
{
    const int hit = ItemAt(event.position().toPoint());
    for (const auto& item : m_items)
        item->previous_state = item->state;

    switch (event.type())
    {
    case QEvent::MouseMove:
        SetStates(hit, CellState::Hover);
        break;
    case QEvent::MouseButtonPress:
        if (event.button() != Qt::LeftButton)
            return;
        // A press on empty space gives hit -1, so every cell becomes normal, m_pressedItem stays
        // -1 and the press is still captured.
        SetStates(hit, CellState::Pressed);
        m_pressedItem = hit;
        m_captured = true;
        break;
    case QEvent::MouseButtonRelease:
    {
        if (event.button() != Qt::LeftButton)
            return;
        // Only a release that ends a press the gallery saw can be a click.
        const bool clicked = m_captured && hit == m_pressedItem;
        m_captured = false;
        m_pressedItem = -1;
        // Select runs before the states are set, and a click always repaints, because the
        // selection may change while every cell's mouse state stays the same.
        if (clicked)
            Select(hit);
        SetStates(hit, CellState::Hover);
        if (clicked)
        {
            RepaintPopup();
            return;
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        // The first click of the pair has already selected or cleared; only a cell confirms.
        if (event.button() != Qt::LeftButton || hit < 0)
            return;
        Select(hit);
        RepaintPopup();
        // Last: the popup may close on it.
        emit confirmed();
        return;
    default:
        return;
    }

    const bool changed =
        std::any_of(m_items.begin(), m_items.end(),
                    [](const auto& item) { return item->state != item->previous_state; });
    if (changed)
        RepaintPopup();
}

void CTemplateItemsGridCtrl::leaveEvent(QEvent* event)
{
    CScrollBarItemCtrl::leaveEvent(event);
    // While a press is held, the pressed cell keeps its look after the mouse leaves. Otherwise
    // only hovered cells are reset.
    if (m_captured)
        return;
    bool changed = false;
    for (const auto& item : m_items)
    {
        if (item->state == CellState::Hover)
        {
            item->state = CellState::Normal;
            changed = true;
        }
    }
    if (changed)
        RepaintPopup();
}

void CTemplateItemsGridCtrl::RepaintPopup()
{
    // The gallery is drawn through the popup's PaintInto, so the popup is what needs repainting.
    if (QWidget* const popup = parentWidget())
        popup->update();
    else
        update();
}

void CTemplateItemsGridCtrl::PlaceAt(const QRect& area)
{
    Place(area.x(), area.y(), area.width(), area.height());
}

void CTemplateItemsGridCtrl::PaintInto(QPainter& dc)
{
    // The scroll range is brought up to date before painting, the order that PaintItems expects.
    UpdateScroll();
    PaintItems(&dc);
}
