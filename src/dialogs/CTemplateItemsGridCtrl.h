#pragma once

#include "dialogs/CScrollBarItemCtrl.h"
#include "dialogs/CTemplateGridItem.h"
#include "dialogs/IPopupGallery.h"

#include <QString>

#include <memory>
#include <vector>

class CEditorContext;
class CPopUpDlg;

// The gallery of saved templates: a grid of thumbnails with their names, three to a row, in which
// the user picks the template to open. It lists the template folder of the data root (each
// "*.tmplt" file, sorted by name regardless of case) and shows each template's thumbnail from the
// template thumbnail folder; it never writes anything. Thumbnails are read only for the cells
// that are painted, and kept once read.
//
// The mouse: a click (press and release on the same cell) selects that template; a press on one
// cell released on another changes nothing; a click on empty space clears the selection and the
// selected path. The cell under the mouse is tinted. A double-click on a cell selects it and
// emits confirmed(), which the hosting popup connects to its OK.
//
// The keyboard: the arrow keys, Home and End select a neighbouring, the first or the last template
// (scrolling it into view), Enter confirms as a double-click does. Once the keyboard was used, a
// focus frame marks the selected cell while the gallery has the focus.
//
// The parent paints the gallery like any scrolling list: UpdateScroll, then PaintItems with its
// off-screen painter. Without a gallery text helper in the context, names and the empty gallery's
// text are left out.
class CTemplateItemsGridCtrl final : public CScrollBarItemCtrl, public IPopupGallery
{
    Q_OBJECT

public:
    // "No saved Template.", shown by an empty gallery.
    static constexpr int kNoTemplateStringId = 53;

    CTemplateItemsGridCtrl(CEditorContext& context, QWidget* parent = nullptr);
    ~CTemplateItemsGridCtrl() override;

    // A gallery of the template library made for the Open Template popup, which owns it from then
    // on; a double-click in it is the popup's OK.
    static CTemplateItemsGridCtrl& AttachLibraryTo(CEditorContext& context, CPopUpDlg& popup);

    // Fills the gallery from the template library, replacing what it held and clearing the
    // selection. A missing or unreadable template folder gives an empty gallery.
    void LoadTemplates();

    // The file of the template last clicked; empty while nothing is selected.
    const QString& GetSelectedPath() const { return m_selectedPath; }
    int GetItemCount() const { return static_cast<int>(m_items.size()); }

    // As the Open Template popup shows it.
    QWidget& Control() override { return *this; }
    void PlaceAt(const QRect& area) override;
    void PaintInto(QPainter& dc) override;
    int TemplateCount() const override { return GetItemCount(); }
    QString SelectedTemplatePath() const override { return m_selectedPath; }
    // The cell at gallery position `index`, or none.
    const CTemplateGridItem* GetItem(int index) const;
    // The cell under a point of the list (its own coordinates), -1 for none: outside the cells,
    // and over the scroll bar or outside the list, where no cell shows.
    int ItemAt(QPoint point) const;
    // What a click on the cell does: selects its template (-1: none).
    void SelectItem(int index);
    // The selected cell, -1 for none.
    int SelectedItem() const;

signals:
    // A cell was double-clicked: its template is selected and the choice is confirmed.
    void confirmed();

protected:
    void OnItemMouse(QMouseEvent& event) override;
    void DrawItems(QPainter& dc, const QRect& visible) override;
    int GetContentHeight() override;

    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Every cell's selected flag becomes whether it is the cell `index`; the selected path
    // becomes that cell's path, or empty for -1.
    void Select(int index);
    // The cells that meet `visible`, in content coordinates.
    void DrawCells(QPainter& dc, const QRect& visible);
    void SetStates(int hit, CellState state);
    void RepaintPopup();
    // Scrolls the least that shows the whole cell.
    void ScrollToItem(int index);

    CEditorContext& m_context;
    std::vector<std::unique_ptr<CTemplateGridItem>> m_items;
    QString m_selectedPath;
    // A left press on the gallery is held (the list has the mouse until its release).
    bool m_captured = false;
    // The cell the held press began on, -1 for empty space.
    int m_pressedItem = -1;
    // The keyboard has moved in the gallery since it took the focus.
    bool m_keyboardUsed = false;
};
