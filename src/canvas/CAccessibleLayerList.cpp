/*
 * Exposes the layer list control to Qt accessibility by packing each row and its two toggles into
 * one part number: part = row × 3 + what. For example, row 2's lock is part 8. The widget's
 * children are the rows, followed by the list's scroll bar as a real widget. Each row's children
 * are its eye (index 0) and its lock (index 1). Rows are resolved through the control's current
 * tab order. Actions go through the control's SelectRow and toggle methods, which take the same
 * path as a click.
 */
#include "CAccessibleLayerList.h"

#include "CLayerItemsListCtrl.h"
#include "model/CObjectLayer.h"
#include "model/ObjectKind.h"
#include "strings/CStringRSCHelper.h"

#include <QScrollBar>

namespace
{
// Each row has three parts in a row of keys: the row, its eye, its lock.
constexpr int kPartsPerRow = 3;
enum RowPart : int
{
    PartRow = 0,
    PartEye = 1,
    PartLock = 2,
};

constexpr int kStringLayer = 28;
constexpr int kStringSequence = 30;
constexpr int kStringVisible = 153;
constexpr int kStringLocked = 154;

int RowOf(int part)
{
    return part / kPartsPerRow;
}

// For example, part 7 decodes to row 7 / 3 = 2 and what 7 % 3 = 1, which is the eye.
int WhatOf(int part)
{
    return part % kPartsPerRow;
}

int PartOf(int row, int what)
{
    // This is the inverse of RowOf and WhatOf: row 2 with PartLock gives 2 × 3 + 2 = 8.
    return row * kPartsPerRow + what;
}
} // namespace

CAccessibleLayerList::CAccessibleLayerList(CLayerItemsListCtrl* list)
    : CAccessiblePaintedWidget(list, QAccessible::List)
{
}

CLayerItemsListCtrl& CAccessibleLayerList::List() const
{
    return *static_cast<CLayerItemsListCtrl*>(widget());
}

CObjectLayer* CAccessibleLayerList::LayerOf(int part) const
{
    // LayerOfRow gives null for a row outside the list, so every part of a missing row has no
    // layer.
    return List().LayerOfRow(RowOf(part));
}

QString CAccessibleLayerList::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
    {
        // The same list in two orders: named after the tab that orders it.
        return GetString(List().OnSequenceTab() ? kStringSequence : kStringLayer);
    }
    return CAccessiblePaintedWidget::text(t);
}

int CAccessibleLayerList::ChildCountOf(int parent) const
{
    // The count is the rows plus one for the scroll bar, which is always the last child, at index
    // RowCount().
    if (parent == kWidget)
        return List().RowCount() + 1;
    // Only row parts have children: the eye and the lock.
    return WhatOf(parent) == PartRow ? 2 : 0;
}

CAccessiblePaintedWidget::Child CAccessibleLayerList::ChildOf(int parent, int index) const
{
    // Index 0 gives the eye and any other index gives the lock.
    if (parent != kWidget)
        return Child{PartOf(RowOf(parent), index == 0 ? PartEye : PartLock), nullptr};
    if (index < List().RowCount())
        return Child{PartOf(index, PartRow), nullptr};
    // Any index at or past the row count yields the scroll bar widget.
    return Child{kWidget, List().ScrollBar()};
}

int CAccessibleLayerList::IndexOfChildOf(int parent, const Child& child) const
{
    if (parent == kWidget)
    {
        if (child.widget != nullptr)
            return child.widget == List().ScrollBar() ? List().RowCount() : -1;
        // Only row parts are direct children of the widget. The eye and the lock sit one level
        // down.
        return HasPart(child.part) && WhatOf(child.part) == PartRow ? RowOf(child.part) : -1;
    }
    // An eye or a lock is a child only of the row part of its own row.
    if (child.widget != nullptr || !HasPart(child.part) || RowOf(child.part) != RowOf(parent))
        return -1;
    return WhatOf(child.part) == PartEye ? 0 : WhatOf(child.part) == PartLock ? 1 : -1;
}

int CAccessibleLayerList::ParentOf(int part) const
{
    // An eye or a lock has its row part as its parent, while a row has the list itself.
    return WhatOf(part) == PartRow ? kWidget : PartOf(RowOf(part), PartRow);
}

bool CAccessibleLayerList::HasPart(int part) const
{
    // All three parts of an existing row count. The part >= 0 test is needed because integer
    // division maps -1 and -2 to row 0.
    return part >= 0 && RowOf(part) < List().RowCount();
}

QAccessible::Role CAccessibleLayerList::PartRole(int part) const
{
    // Both the eye and the lock are reported as check boxes.
    return WhatOf(part) == PartRow ? QAccessible::ListItem : QAccessible::CheckBox;
}

QString CAccessibleLayerList::PartText(int part, QAccessible::Text text) const
{
    const CObjectLayer* const layer = LayerOf(part);
    if (layer == nullptr)
        return QString();
    // The default case is the lock part.
    switch (WhatOf(part))
    {
    case PartRow:
        if (text == QAccessible::Name)
            return layer->name;
        if (text == QAccessible::Description)
            return GetKindName(layer->kind);
        return QString();
    case PartEye:
        return text == QAccessible::Name ? GetString(kStringVisible) : QString();
    default:
        return text == QAccessible::Name ? GetString(kStringLocked) : QString();
    }
}

QRect CAccessibleLayerList::PartRect(int part) const
{
    CLayerItemsListCtrl& list = List();
    // RowRect is in content coordinates. Subtracting the scroll position moves it into the
    // widget's coordinates.
    const QRect row = CLayerItemsListCtrl::RowRect(RowOf(part), list.ClientRect().width())
                          .translated(0, -list.ScrollPosition());
    switch (WhatOf(part))
    {
    case PartRow:
        return row;
    case PartEye:
        // The eye sits at the same inset from the row's top-left corner that HitTest uses.
        return QRect(CLayerItemsListCtrl::kIconInset, row.top() + CLayerItemsListCtrl::kIconInset,
                     CLayerItemsListCtrl::kIconSize, CLayerItemsListCtrl::kIconSize);
    default:
        return list.LockRect(row.top());
    }
}

QAccessible::State CAccessibleLayerList::PartState(int part) const
{
    QAccessible::State state;
    const CObjectLayer* const layer = LayerOf(part);
    if (layer == nullptr)
        return state;
    CLayerItemsListCtrl& list = List();
    const QRect rect = PartRect(part);
    // A part scrolled out of the client area is reported offscreen but still exists.
    state.offscreen = !list.ClientRect().intersects(rect);
    switch (WhatOf(part))
    {
    case PartRow:
        state.selectable = true;
        // SelectedRow follows the single selected layer, so only one row reports selected.
        state.selected = RowOf(part) == list.SelectedRow();
        state.focusable = true;
        break;
    case PartEye:
        state.checkable = true;
        state.checked = layer->visible != 0;
        break;
    default:
        // A Wallpaper can never be locked.
        state.checkable = true;
        state.checked = layer->locked != 0;
        // Because a Wallpaper has no lock to toggle, its lock check box is disabled.
        state.disabled = layer->kind == KindWallpaper;
        break;
    }
    return state;
}

int CAccessibleLayerList::FocusedPart() const
{
    CLayerItemsListCtrl& list = List();
    if (!list.hasFocus())
        return kWidget;
    const int row = list.SelectedRow();
    // The focus is on the selected row's own part, never on its eye or lock.
    return row < 0 ? kWidget : PartOf(row, PartRow);
}

QStringList CAccessibleLayerList::PartActions(int part) const
{
    switch (WhatOf(part))
    {
    case PartRow:
        return {QAccessibleActionInterface::pressAction()};
    case PartEye:
        return {QAccessibleActionInterface::toggleAction()};
    default:
        // A disabled lock offers no action at all.
        if (PartState(part).disabled)
            return {};
        return {QAccessibleActionInterface::toggleAction()};
    }
}

void CAccessibleLayerList::DoPartAction(int part, const QString& action)
{
    // Each part has exactly one action, so the action name is not consulted.
    Q_UNUSED(action);
    CLayerItemsListCtrl& list = List();
    switch (WhatOf(part))
    {
    case PartRow:
        // SelectRow runs through the same PressRow path as a plain click, without a drag.
        list.SelectRow(RowOf(part));
        break;
    case PartEye:
        list.ToggleVisibleOfRow(RowOf(part));
        break;
    default:
        list.ToggleLockOfRow(RowOf(part));
        break;
    }
}
