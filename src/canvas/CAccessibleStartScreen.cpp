/*
 * Exposes the start screen's painted mode buttons to Qt accessibility as flat parts numbered 0 to
 * kButtonCount − 1. Their rectangles and their hover and press states are read from the view on
 * every query. Only part kActiveButton lists an action. A press is forwarded to the view's
 * PressButton.
 */
#include "CAccessibleStartScreen.h"

#include "CPaneloraEditorView.h"
#include "strings/CStringRSCHelper.h"

namespace
{
constexpr int kStringStartScreen = 150;
// The captions of the three buttons follow one another from here.
constexpr int kStringFirstCaption = 20;
// Only the first mode is offered.
constexpr int kActiveButton = 0;
} // namespace

CAccessibleStartScreen::CAccessibleStartScreen(CPaneloraEditorView* view)
    : CAccessiblePaintedWidget(view, QAccessible::Pane)
{
}

CPaneloraEditorView& CAccessibleStartScreen::View() const
{
    return *static_cast<CPaneloraEditorView*>(widget());
}

QString CAccessibleStartScreen::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return GetString(kStringStartScreen);
    return CAccessiblePaintedWidget::text(t);
}

int CAccessibleStartScreen::ChildCountOf(int parent) const
{
    // Only the screen itself has children. The buttons are leaves.
    return parent == kWidget ? CPaneloraEditorView::kButtonCount : 0;
}

CAccessiblePaintedWidget::Child CAccessibleStartScreen::ChildOf(int parent, int index) const
{
    Q_UNUSED(parent);
    // A child index and its part number are the same.
    return Child{index, nullptr};
}

int CAccessibleStartScreen::IndexOfChildOf(int parent, const Child& child) const
{
    // A real widget, or a part outside the button range, is not a child.
    return parent == kWidget && child.widget == nullptr && HasPart(child.part) ? child.part : -1;
}

bool CAccessibleStartScreen::HasPart(int part) const
{
    return part >= 0 && part < CPaneloraEditorView::kButtonCount;
}

QAccessible::Role CAccessibleStartScreen::PartRole(int part) const
{
    Q_UNUSED(part);
    return QAccessible::Button;
}

QString CAccessibleStartScreen::PartText(int part, QAccessible::Text text) const
{
    // Captions are consecutive string ids, so part 2 uses kStringFirstCaption + 2.
    return text == QAccessible::Name ? GetString(kStringFirstCaption + part) : QString();
}

QRect CAccessibleStartScreen::PartRect(int part) const
{
    return AsQRect(View().ButtonRect(part));
}

QAccessible::State CAccessibleStartScreen::PartState(int part) const
{
    QAccessible::State state;
    state.focusable = true;
    // Every button except kActiveButton is reported unavailable.
    state.disabled = part != kActiveButton;
    state.hotTracked = View().ButtonStateOf(part) == ButtonHover;
    state.pressed = View().ButtonStateOf(part) == ButtonPressed;
    return state;
}

int CAccessibleStartScreen::FocusedPart() const
{
    // A negative KeyboardFocus means no button holds the focus, so the screen itself does.
    return View().hasFocus() && View().KeyboardFocus() >= 0 ? View().KeyboardFocus() : kWidget;
}

QStringList CAccessibleStartScreen::PartActions(int part) const
{
    // Unavailable buttons list no action.
    if (part != kActiveButton)
        return {};
    return {QAccessibleActionInterface::pressAction()};
}

void CAccessibleStartScreen::DoPartAction(int part, const QString& action)
{
    // Unlike the other panes, this one acts only on the press action name and ignores any other
    // name.
    if (action == QAccessibleActionInterface::pressAction())
        View().PressButton(part);
}
