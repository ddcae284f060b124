/*
 * Exposes a popup that paints its own pieces to Qt accessibility by giving each piece an integer
 * part id: a picture button keeps its SkinButton index, label slot n becomes kFirstLabel + n, and
 * the message is kMessage. Children() rebuilds one flat ordered list from the popup's current
 * state on every call. ChildCountOf, ChildOf and IndexOfChildOf all read that same list, so their
 * indexes agree with each other. The per-part queries (existence, role, text, rect, state,
 * actions) work out what a part is from which id range it falls in. A label part also reports its
 * field widget as Labelled.
 */
#include "CAccessiblePopup.h"

#include "CPopUpDlg.h"
#include "IPopupGallery.h"
#include "strings/CStringRSCHelper.h"

namespace
{
// Parts: the picture buttons by their SkinButton index, the labels from kFirstLabel on by their
// slot, and the message.
constexpr int kFirstLabel = 100;
constexpr int kMessage = 200;

constexpr int kStringClose = 157;

// The picture buttons in reading order: those inside the popup, the answers, then the close box.
constexpr int kButtonOrder[] = {SkinAddImage, SkinAddText, SkinOk,
                                SkinDontSave, SkinCancel,  SkinClose};

// True only for ids in [kFirstLabel, kFirstLabel + LabelSlotCount), so slot n maps to kFirstLabel
// + n and back by subtracting kFirstLabel.
bool IsLabel(int part)
{
    return part >= kFirstLabel && part < kFirstLabel + LabelSlotCount;
}

bool IsButton(int part)
{
    return part >= 0 && part < SkinButtonCount;
}
} // namespace

CAccessiblePopup::CAccessiblePopup(CPopUpDlg* popup)
    : CAccessiblePaintedWidget(popup, QAccessible::Dialog)
{
}

CPopUpDlg& CAccessiblePopup::Popup() const
{
    // The cast is valid because the base class was built with the CPopUpDlg passed to the
    // constructor.
    return *static_cast<CPopUpDlg*>(widget());
}

QString CAccessiblePopup::text(QAccessible::Text t) const
{
    switch (t)
    {
    case QAccessible::Name:
        return Popup().Title();
    case QAccessible::Description:
        return Popup().Message();
    default:
        return CAccessiblePaintedWidget::text(t);
    }
}

std::vector<CAccessiblePaintedWidget::Child> CAccessiblePopup::Children() const
{
    const CPopUpDlg& popup = Popup();
    std::vector<Child> children;
    // The message appears as a child only for the confirm and notice kinds, and only while it is
    // non-empty.
    if (!popup.Message().isEmpty() && (popup.Kind() == PopupConfirm || popup.Kind() == PopupNotice))
        children.push_back(Child{kMessage, nullptr});
    for (int slot = 0; slot < LabelSlotCount; ++slot)
    {
        // Empty slots are skipped entirely, so their fields are not listed either.
        if (popup.LabelText(slot).isEmpty())
            continue;
        children.push_back(Child{kFirstLabel + slot, nullptr});
        // A label's field follows it directly as a real widget child (kWidget plus pointer), which
        // keeps reading order label, then field.
        if (QWidget* const field = popup.FieldOf(slot))
            children.push_back(Child{kWidget, field});
    }
    // The gallery's own control is listed as a real widget, after all labels and before the
    // buttons.
    if (IPopupGallery* const gallery = popup.Gallery())
        children.push_back(Child{kWidget, &gallery->Control()});
    for (const int button : kButtonOrder)
    {
        if (popup.ShowsButton(button))
            children.push_back(Child{button, nullptr});
    }
    return children;
}

int CAccessiblePopup::ChildCountOf(int parent) const
{
    // Only the dialog itself (kWidget) has children; painted parts and embedded widgets report
    // none.
    return parent == kWidget ? static_cast<int>(Children().size()) : 0;
}

CAccessiblePaintedWidget::Child CAccessiblePopup::ChildOf(int parent, int index) const
{
    Q_UNUSED(parent);
    // The index must be below ChildCountOf(kWidget), because at() is bounds-checked on the freshly
    // built list.
    return Children().at(static_cast<std::size_t>(index));
}

int CAccessiblePopup::IndexOfChildOf(int parent, const Child& child) const
{
    // Looks the child up in the same order Children() builds, so the index matches ChildOf; any
    // other parent gives -1.
    return parent == kWidget ? IndexIn(Children(), child) : -1;
}

bool CAccessiblePopup::HasPart(int part) const
{
    if (IsButton(part))
        return Popup().ShowsButton(part);
    if (IsLabel(part))
        return !Popup().LabelText(part - kFirstLabel).isEmpty();
    // Any id that is neither a button nor a label counts only if it is the message and the message
    // has text.
    return part == kMessage && !Popup().Message().isEmpty();
}

QAccessible::Role CAccessiblePopup::PartRole(int part) const
{
    // Labels and the message both report as static text.
    return IsButton(part) ? QAccessible::Button : QAccessible::StaticText;
}

QString CAccessiblePopup::PartText(int part, QAccessible::Text text) const
{
    if (text != QAccessible::Name)
        return QString();
    if (part == kMessage)
        return Popup().Message();
    if (IsLabel(part))
        return Popup().LabelText(part - kFirstLabel).trimmed();
    // The close box takes its name from string 157, while every other button is named by its
    // trimmed caption.
    return part == SkinClose ? GetString(kStringClose) : Popup().ButtonCaption(part).trimmed();
}

QRect CAccessiblePopup::PartRect(int part) const
{
    if (part == kMessage)
        return AsQRect(Popup().MessageRect());
    if (IsLabel(part))
        return AsQRect(Popup().LabelRect(part - kFirstLabel));
    // Any id that is not the message or a label is treated as a button index.
    return AsQRect(Popup().ButtonRect(part));
}

QAccessible::State CAccessiblePopup::PartState(int part) const
{
    QAccessible::State state;
    if (!IsButton(part))
    {
        // Labels and the message are read-only and not focusable.
        state.readOnly = true;
        return state;
    }
    state.focusable = true;
    // Hover and pressed come from the popup's own painted button state, so they follow the mouse
    // as the user sees it.
    state.hotTracked = Popup().ButtonState(part) == ButtonHover;
    state.pressed = Popup().ButtonState(part) == ButtonPressed;
    return state;
}

int CAccessiblePopup::FocusedPart() const
{
    // The popup's keyboard focus index is reported only while the popup widget itself has focus
    // and the index is non-negative; otherwise the dialog itself counts as focused.
    return Popup().hasFocus() && Popup().KeyboardFocus() >= 0 ? Popup().KeyboardFocus() : kWidget;
}

QStringList CAccessiblePopup::PartActions(int part) const
{
    if (!IsButton(part))
        return {};
    // Only buttons offer an action, and it is the standard press.
    return {QAccessibleActionInterface::pressAction()};
}

void CAccessiblePopup::DoPartAction(int part, const QString& action)
{
    Q_UNUSED(action);
    // Any action name presses the button, the same as a click.
    Popup().PressButton(part);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
CAccessiblePopup::PartRelations(int part, QAccessible::Relation match) const
{
    // Relations are given only for labels, and only when the query asks for Labelled.
    if (!IsLabel(part) || !(match & QAccessible::Labelled))
        return {};
    QWidget* const field = Popup().FieldOf(part - kFirstLabel);
    if (field == nullptr)
        return {};
    // The field comes back with the Labelled relation, meaning it is labelled by this label part.
    return {qMakePair(QAccessible::queryAccessibleInterface(field),
                      QAccessible::Relation(QAccessible::Labelled))};
}
