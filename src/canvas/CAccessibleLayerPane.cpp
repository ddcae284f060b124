/*
 * Exposes the layer pane to Qt accessibility by mixing painted parts, numbered by the pane's
 * Control indices, with two real widgets reported as widget children: the opacity box and the
 * layer list. One extra part, kTabList, is numbered one past the last Control index and groups the
 * two tabs. Children() is the single source of the tree: the child count, the child lookup and the
 * child index all come from it, so reordering it changes all three together. State is read on each
 * query from the editor context's selected layer and the pane's button states. Actions are handed
 * to the pane's PressControl.
 */
#include "CAccessibleLayerPane.h"

#include "CLayerItemsListCtrl.h"
#include "CViewLayerWnd.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"
#include "strings/CStringRSCHelper.h"

#include <QLineEdit>

namespace
{
// Parts are the pane's controls by their Control index, and the tab list that holds the two tabs.
constexpr int kTabList = CViewLayerWnd::ControlCount;

constexpr int kStringLayerWindow = 152;
constexpr int kStringLayer = 28;
constexpr int kStringSequence = 30;
constexpr int kStringOpacity = 47;
constexpr int kStringLockLayer = 155;
constexpr int kStringDeleteLayer = 156;
} // namespace

CAccessibleLayerPane::CAccessibleLayerPane(CViewLayerWnd* pane)
    : CAccessiblePaintedWidget(pane, QAccessible::Pane)
{
}

CViewLayerWnd& CAccessibleLayerPane::Pane() const
{
    return *static_cast<CViewLayerWnd*>(widget());
}

QString CAccessibleLayerPane::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return GetString(kStringLayerWindow);
    return CAccessiblePaintedWidget::text(t);
}

std::vector<CAccessiblePaintedWidget::Child> CAccessibleLayerPane::Children(int parent) const
{
    // The tab list's children are the Layer tab, then the Sequence tab.
    if (parent == kTabList)
        return {Child{CViewLayerWnd::ControlTabLayer, nullptr},
                Child{CViewLayerWnd::ControlTabSequence, nullptr}};
    // Every other painted part is a leaf.
    if (parent != kWidget)
        return {};
    // This is the order in which assistive tools walk the pane.
    return {Child{kTabList, nullptr},
            Child{CViewLayerWnd::ControlOpacityLabel, nullptr},
            Child{kWidget, &Pane().OpacityBox()},
            Child{kWidget, &Pane().List()},
            Child{CViewLayerWnd::ControlLock, nullptr},
            Child{CViewLayerWnd::ControlDelete, nullptr}};
}

int CAccessibleLayerPane::ChildCountOf(int parent) const
{
    return static_cast<int>(Children(parent).size());
}

CAccessiblePaintedWidget::Child CAccessibleLayerPane::ChildOf(int parent, int index) const
{
    // at() throws std::out_of_range for an index outside the list.
    return Children(parent).at(static_cast<std::size_t>(index));
}

int CAccessibleLayerPane::IndexOfChildOf(int parent, const Child& child) const
{
    return IndexIn(Children(parent), child);
}

int CAccessibleLayerPane::ParentOf(int part) const
{
    // Only the two tabs sit under the tab list. Every other part hangs directly under the pane.
    return part == CViewLayerWnd::ControlTabLayer || part == CViewLayerWnd::ControlTabSequence
               ? kTabList
               : kWidget;
}

bool CAccessibleLayerPane::HasPart(int part) const
{
    // Only these painted controls and the tab list are parts. Any other number is not.
    switch (part)
    {
    case CViewLayerWnd::ControlTabLayer:
    case CViewLayerWnd::ControlTabSequence:
    case CViewLayerWnd::ControlOpacityLabel:
    case CViewLayerWnd::ControlLock:
    case CViewLayerWnd::ControlDelete:
    case kTabList:
        return true;
    default:
        return false;
    }
}

QAccessible::Role CAccessibleLayerPane::PartRole(int part) const
{
    switch (part)
    {
    case kTabList:
        return QAccessible::PageTabList;
    case CViewLayerWnd::ControlTabLayer:
    case CViewLayerWnd::ControlTabSequence:
        return QAccessible::PageTab;
    case CViewLayerWnd::ControlOpacityLabel:
        return QAccessible::StaticText;
    default:
        // The default role covers the lock and delete buttons.
        return QAccessible::Button;
    }
}

QString CAccessibleLayerPane::PartText(int part, QAccessible::Text text) const
{
    // Painted parts carry only a name, never a description.
    if (text != QAccessible::Name)
        return QString();
    switch (part)
    {
    case CViewLayerWnd::ControlTabLayer:
        return GetString(kStringLayer);
    case CViewLayerWnd::ControlTabSequence:
        return GetString(kStringSequence);
    case CViewLayerWnd::ControlOpacityLabel:
        return GetString(kStringOpacity);
    case CViewLayerWnd::ControlLock:
        return GetString(kStringLockLayer);
    case CViewLayerWnd::ControlDelete:
        return GetString(kStringDeleteLayer);
    default:
        return QString();
    }
}

QRect CAccessibleLayerPane::PartRect(int part) const
{
    // The tab list has no rectangle of its own, so it covers the union of the two tab rectangles.
    if (part == kTabList)
        return Pane()
            .ControlRect(CViewLayerWnd::ControlTabLayer)
            .united(Pane().ControlRect(CViewLayerWnd::ControlTabSequence));
    return Pane().ControlRect(part);
}

QAccessible::State CAccessibleLayerPane::PartState(int part) const
{
    QAccessible::State state;
    const CEditorContext& context = Pane().Context();
    const CObjectLayer* const selected =
        context.document ? context.document->layers->GetSelected() : nullptr;
    switch (part)
    {
    case CViewLayerWnd::ControlTabLayer:
    case CViewLayerWnd::ControlTabSequence:
        state.focusable = true;
        state.selectable = true;
        // A tab is selected while it matches the context's layer_pane_tab.
        state.selected = (part == CViewLayerWnd::ControlTabLayer ? TabLayer : TabSequence) ==
                         context.layer_pane_tab;
        break;
    case CViewLayerWnd::ControlLock:
        // The lock shows closed for a locked layer and for a Wallpaper, which cannot be locked.
        state.focusable = true;
        state.checkable = true;
        // The null test comes first, so no layer fields are read while nothing is selected.
        state.checked =
            selected != nullptr && (selected->locked != 0 || selected->kind == KindWallpaper);
        // The lock is unavailable without a selection, and also for a Wallpaper.
        state.disabled = selected == nullptr || selected->kind == KindWallpaper;
        break;
    case CViewLayerWnd::ControlDelete:
        state.focusable = true;
        // Delete needs a selected layer.
        state.disabled = selected == nullptr;
        break;
    default:
        break;
    }
    // Only the tabs and buttons have a button state to report. The tab list and the label are
    // skipped.
    if (part != kTabList && part != CViewLayerWnd::ControlOpacityLabel)
    {
        state.hotTracked = Pane().ButtonState(part) == ButtonHover;
        state.pressed = Pane().ButtonState(part) == ButtonPressed;
    }
    return state;
}

int CAccessibleLayerPane::FocusedPart() const
{
    // A negative KeyboardFocus means no control holds the focus, so the pane itself does.
    return Pane().hasFocus() && Pane().KeyboardFocus() >= 0 ? Pane().KeyboardFocus() : kWidget;
}

QStringList CAccessibleLayerPane::PartActions(int part) const
{
    switch (part)
    {
    case CViewLayerWnd::ControlTabLayer:
    case CViewLayerWnd::ControlTabSequence:
        return {QAccessibleActionInterface::pressAction()};
    case CViewLayerWnd::ControlLock:
    case CViewLayerWnd::ControlDelete:
        // A disabled button lists no action, so assistive tools offer nothing to press.
        if (PartState(part).disabled)
            return {};
        return {part == CViewLayerWnd::ControlLock ? QAccessibleActionInterface::toggleAction()
                                                   : QAccessibleActionInterface::pressAction()};
    default:
        return {};
    }
}

void CAccessibleLayerPane::DoPartAction(int part, const QString& action)
{
    Q_UNUSED(action);
    // The action name is not consulted. PressControl receives the part number as it is.
    Pane().PressControl(part);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
CAccessibleLayerPane::PartRelations(int part, QAccessible::Relation match) const
{
    // The only relation is that the opacity label labels the opacity box. match is a set of flags,
    // so it is tested with &.
    if (part != CViewLayerWnd::ControlOpacityLabel || !(match & QAccessible::Labelled))
        return {};
    return {qMakePair(QAccessible::queryAccessibleInterface(&Pane().OpacityBox()),
                      QAccessible::Relation(QAccessible::Labelled))};
}
