/*
 * Shows the resource pane's painted buttons to Qt accessibility as a tool bar. Button i is part i
 * and also child i, so no list is built and an index converts to a part unchanged. Every button is
 * a focusable push button named by a layer kind. Hover and pressed come from the pane's painted
 * state, and a press action goes to the pane's PressButton.
 */
#include "CAccessibleResourcePane.h"

#include "CViewResourceWnd.h"
#include "model/ObjectKind.h"
#include "strings/CStringRSCHelper.h"

namespace
{
constexpr int kStringResource = 29;
} // namespace

CAccessibleResourcePane::CAccessibleResourcePane(CViewResourceWnd* pane)
    : CAccessiblePaintedWidget(pane, QAccessible::ToolBar)
{
}

CViewResourceWnd& CAccessibleResourcePane::Pane() const
{
    return *static_cast<CViewResourceWnd*>(widget());
}

QString CAccessibleResourcePane::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return GetString(kStringResource);
    return CAccessiblePaintedWidget::text(t);
}

int CAccessibleResourcePane::ChildCountOf(int parent) const
{
    return parent == kWidget ? CViewResourceWnd::kButtonCount : 0;
}

CAccessiblePaintedWidget::Child CAccessibleResourcePane::ChildOf(int parent, int index) const
{
    Q_UNUSED(parent);
    // The index is used directly as the part id, because child index and button index coincide.
    return Child{index, nullptr};
}

int CAccessibleResourcePane::IndexOfChildOf(int parent, const Child& child) const
{
    // Only painted parts without a widget and within range map back; their index is the part
    // itself, and anything else gives -1.
    return parent == kWidget && child.widget == nullptr && HasPart(child.part) ? child.part : -1;
}

bool CAccessibleResourcePane::HasPart(int part) const
{
    // Valid parts run from 0 to kButtonCount - 1.
    return part >= 0 && part < CViewResourceWnd::kButtonCount;
}

QAccessible::Role CAccessibleResourcePane::PartRole(int part) const
{
    Q_UNUSED(part);
    return QAccessible::Button;
}

QString CAccessibleResourcePane::PartText(int part, QAccessible::Text text) const
{
    // Button k adds a layer of kind k + 1.
    return text == QAccessible::Name ? GetKindName(KindWallpaper + part) : QString();
}

QRect CAccessibleResourcePane::PartRect(int part) const
{
    return Pane().ButtonRect(part);
}

QAccessible::State CAccessibleResourcePane::PartState(int part) const
{
    QAccessible::State state;
    // Every button is focusable, and hover and pressed mirror the pane's painted button state.
    state.focusable = true;
    state.hotTracked = Pane().ButtonState(part) == ButtonHover;
    state.pressed = Pane().ButtonState(part) == ButtonPressed;
    return state;
}

int CAccessibleResourcePane::FocusedPart() const
{
    // The pane's keyboard focus index counts only while the pane holds focus and the index is
    // non-negative; otherwise the tool bar itself is reported.
    return Pane().hasFocus() && Pane().KeyboardFocus() >= 0 ? Pane().KeyboardFocus() : kWidget;
}

QStringList CAccessibleResourcePane::PartActions(int part) const
{
    Q_UNUSED(part);
    return {QAccessibleActionInterface::pressAction()};
}

void CAccessibleResourcePane::DoPartAction(int part, const QString& action)
{
    // Action names other than press are ignored.
    if (action == QAccessibleActionInterface::pressAction())
        Pane().PressButton(part);
}
