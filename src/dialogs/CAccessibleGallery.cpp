/*
 * Answers the part hooks of CAccessiblePaintedWidget from the template grid as it is when asked.
 * Part keys are item indices, and an empty gallery still has one part, key 0, for its text. The
 * widget's children are those parts and then the scroll bar; parts hold no children.
 */
#include "CAccessibleGallery.h"

#include "CTemplateItemsGridCtrl.h"
#include "strings/CStringRSCHelper.h"

#include <QScrollBar>

#include <algorithm>

namespace
{
constexpr int kStringSavedTemplates = 158;
// The part of an empty gallery: the text it shows.
constexpr int kEmptyText = 0;
} // namespace

CAccessibleGallery::CAccessibleGallery(CTemplateItemsGridCtrl* gallery)
    : CAccessiblePaintedWidget(gallery, QAccessible::List)
{
}

CTemplateItemsGridCtrl& CAccessibleGallery::Gallery() const
{
    return *static_cast<CTemplateItemsGridCtrl*>(widget());
}

QString CAccessibleGallery::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return GetString(kStringSavedTemplates);
    return CAccessiblePaintedWidget::text(t);
}

int CAccessibleGallery::PartCount() const
{
    // At least one, so that an empty gallery keeps the part for its text.
    return std::max(Gallery().GetItemCount(), 1);
}

int CAccessibleGallery::ChildCountOf(int parent) const
{
    // Five templates give children 0 to 4 and the scroll bar at 5; an empty gallery gives its text
    // and the scroll bar at 1.
    return parent == kWidget ? PartCount() + 1 : 0;
}

CAccessiblePaintedWidget::Child CAccessibleGallery::ChildOf(int parent, int index) const
{
    Q_UNUSED(parent);
    // Past the parts comes the scroll bar; parts have no children, so only the widget is asked.
    if (index < PartCount())
        return Child{index, nullptr};
    return Child{kWidget, Gallery().ScrollBar()};
}

int CAccessibleGallery::IndexOfChildOf(int parent, const Child& child) const
{
    if (parent != kWidget)
        return -1;
    if (child.widget != nullptr)
        return child.widget == Gallery().ScrollBar() ? PartCount() : -1;
    return HasPart(child.part) ? child.part : -1;
}

bool CAccessibleGallery::HasPart(int part) const
{
    return part >= 0 && part < PartCount();
}

QAccessible::Role CAccessibleGallery::PartRole(int part) const
{
    Q_UNUSED(part);
    // The one part of an empty gallery is the text it shows.
    return Gallery().GetItemCount() == 0 ? QAccessible::StaticText : QAccessible::ListItem;
}

QString CAccessibleGallery::PartText(int part, QAccessible::Text text) const
{
    if (text != QAccessible::Name)
        return QString();
    if (Gallery().GetItemCount() == 0)
        return part == kEmptyText ? GetString(CTemplateItemsGridCtrl::kNoTemplateStringId).trimmed()
                                  : QString();
    const CTemplateGridItem* const item = Gallery().GetItem(part);
    return item != nullptr ? item->name : QString();
}

QRect CAccessibleGallery::PartRect(int part) const
{
    CTemplateItemsGridCtrl& gallery = Gallery();
    if (gallery.GetItemCount() == 0)
        return gallery.ClientRect();
    // Shifted up by the scroll position: scrolled by 120, a cell at y 200 lies at y 80.
    return AsQRect(CTemplateGridItem::CellRect(part)).translated(0, -gallery.ScrollPosition());
}

QAccessible::State CAccessibleGallery::PartState(int part) const
{
    QAccessible::State state;
    const CTemplateGridItem* const item = Gallery().GetItem(part);
    // An index with no item, such as the empty gallery's text, has no states.
    if (item == nullptr)
        return state;
    state.selectable = true;
    state.selected = item->selected;
    state.focusable = true;
    state.hotTracked = item->state == CellState::Hover;
    state.pressed = item->state == CellState::Pressed;
    // True once scrolling takes the cell wholly out of the client area.
    state.offscreen = !Gallery().ClientRect().intersects(PartRect(part));
    return state;
}

int CAccessibleGallery::FocusedPart() const
{
    if (!Gallery().hasFocus())
        return kWidget;
    const int selected = Gallery().SelectedItem();
    // Without the focus or a selected item, the keyboard is on the widget itself.
    return selected < 0 ? kWidget : selected;
}

QStringList CAccessibleGallery::PartActions(int part) const
{
    Q_UNUSED(part);
    if (Gallery().GetItemCount() == 0)
        return {};
    return {QAccessibleActionInterface::pressAction()};
}

void CAccessibleGallery::DoPartAction(int part, const QString& action)
{
    Q_UNUSED(action);
    // Press is the only action offered, and the part checks the offered list before calling, so an
    // empty gallery never gets here.
    Gallery().SelectItem(part);
}
