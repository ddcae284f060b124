#include "CAccessiblePaintedWidget.h"

#include "AccessibleEvents.h"
#include "CAccessiblePaintedPart.h"

#include <QMetaObject>
#include <QWidget>

#include <algorithm>

namespace
{
// The interfaces made so far, by their widget.
std::map<const QWidget*, CAccessiblePaintedWidget*>& Made()
{
    static std::map<const QWidget*, CAccessiblePaintedWidget*> made;
    return made;
}

// More parts than this coming at once (a template opened, a long list shown) are announced as
// one change of the widget's children instead of one by one.
constexpr std::size_t kPartsAnnouncedOneByOne = 32;

// Which states differ, of those a change is told for: not hover and pressed, which come and go
// with the mouse, nor focus and selection, which have events of their own.
QAccessible::State ChangedStates(const QAccessible::State& before, const QAccessible::State& after)
{
    QAccessible::State changed;
    changed.disabled = before.disabled != after.disabled;
    changed.checked = before.checked != after.checked;
    changed.checkable = before.checkable != after.checkable;
    changed.selectable = before.selectable != after.selectable;
    changed.focusable = before.focusable != after.focusable;
    changed.invisible = before.invisible != after.invisible;
    changed.offscreen = before.offscreen != after.offscreen;
    changed.movable = before.movable != after.movable;
    changed.sizeable = before.sizeable != after.sizeable;
    changed.readOnly = before.readOnly != after.readOnly;
    return changed;
}

bool AnyState(const QAccessible::State& state)
{
    return state.disabled || state.checked || state.checkable || state.selectable ||
           state.focusable || state.invisible || state.offscreen || state.movable ||
           state.sizeable || state.readOnly;
}
} // namespace

CAccessiblePaintedWidget::CAccessiblePaintedWidget(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role), m_widget(widget)
{
    Made()[m_widget] = this;
}

CAccessiblePaintedWidget::~CAccessiblePaintedWidget()
{
    if (const auto found = Made().find(m_widget); found != Made().end() && found->second == this)
        Made().erase(found);
    for (const auto& [part, id] : m_parts)
        QAccessible::deleteAccessibleInterface(id);
}

void CAccessiblePaintedWidget::AnnounceChanges(QWidget& widget)
{
    const auto found = Made().find(&widget);
    // While nobody listens there is nothing to work out: what tools were told is forgotten, and
    // the next announcement starts afresh from how things are then.
    if (!AccessibleEventsHeard())
    {
        if (found != Made().end())
            found->second->m_toldOnce = false;
        return;
    }
    if (found != Made().end())
    {
        found->second->Announce();
        return;
    }
    // Made now, it took its note of how things are; tools still learn where the keyboard is.
    if (auto* painted =
            dynamic_cast<CAccessiblePaintedWidget*>(QAccessible::queryAccessibleInterface(&widget)))
        painted->TellFocus();
}

void CAccessiblePaintedWidget::AnnounceChangesSoon(QWidget& widget)
{
    // Qt tells tools of the widget's focus after the widget's focus-in event: the part's focus
    // must come after that, or tools would take the widget for what has the focus.
    QMetaObject::invokeMethod(
        &widget, [&widget] { AnnounceChanges(widget); }, Qt::QueuedConnection);
}

int CAccessiblePaintedWidget::ParentOf(int part) const
{
    Q_UNUSED(part);
    return kWidget;
}

int CAccessiblePaintedWidget::FocusedPart() const
{
    return kWidget;
}

QStringList CAccessiblePaintedWidget::PartActions(int part) const
{
    Q_UNUSED(part);
    return {};
}

void CAccessiblePaintedWidget::DoPartAction(int part, const QString& action)
{
    Q_UNUSED(part);
    Q_UNUSED(action);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
CAccessiblePaintedWidget::PartRelations(int part, QAccessible::Relation match) const
{
    Q_UNUSED(part);
    Q_UNUSED(match);
    return {};
}

int CAccessiblePaintedWidget::IndexIn(const std::vector<Child>& children, const Child& child)
{
    const auto found = std::find(children.begin(), children.end(), child);
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

QAccessibleInterface* CAccessiblePaintedWidget::PartInterface(int part) const
{
    if (const auto found = m_parts.find(part); found != m_parts.end())
        return QAccessible::accessibleInterface(found->second);
    auto* made = new CAccessiblePaintedPart(*this, part);
    // The cache owns it from now on; this interface asks the cache to delete it.
    m_parts[part] = QAccessible::registerAccessibleInterface(made);
    return made;
}

QAccessibleInterface* CAccessiblePaintedWidget::InterfaceOf(const Child& child) const
{
    if (child.widget != nullptr)
        return QAccessible::queryAccessibleInterface(child.widget);
    return child.part == kWidget ? nullptr : PartInterface(child.part);
}

QAccessible::State CAccessiblePaintedWidget::FullPartState(int part) const
{
    QAccessible::State state = PartState(part);
    state.focused = part == FocusedPart();
    if (const QWidget* const shown = widget(); shown == nullptr || !shown->isVisible())
        state.invisible = true;
    return state;
}

QRect CAccessiblePaintedWidget::PartScreenRect(int part) const
{
    const QRect local = PartRect(part);
    if (!local.isValid())
        return QRect();
    return QRect(widget()->mapToGlobal(local.topLeft()), local.size());
}

int CAccessiblePaintedWidget::childCount() const
{
    return isValid() ? ChildCountOf(kWidget) : 0;
}

QAccessibleInterface* CAccessiblePaintedWidget::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return InterfaceOf(ChildOf(kWidget, index));
}

int CAccessiblePaintedWidget::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr || !isValid())
        return -1;
    if (const auto* part = dynamic_cast<const CAccessiblePaintedPart*>(child))
    {
        if (&part->Owner() != this || ParentOf(part->Part()) != kWidget)
            return -1;
        return IndexOfChildOf(kWidget, Child{part->Part(), nullptr});
    }
    auto* const shown = qobject_cast<QWidget*>(child->object());
    return shown == nullptr ? -1 : IndexOfChildOf(kWidget, Child{kWidget, shown});
}

QAccessibleInterface* CAccessiblePaintedWidget::childAt(int x, int y) const
{
    // Later children are drawn over earlier ones.
    for (int i = childCount() - 1; i >= 0; --i)
    {
        QAccessibleInterface* const candidate = child(i);
        if (candidate != nullptr && !candidate->state().invisible &&
            candidate->rect().contains(x, y))
            return candidate;
    }
    return nullptr;
}

QAccessibleInterface* CAccessiblePaintedWidget::focusChild() const
{
    if (isValid() && widget()->hasFocus())
    {
        if (const int focused = FocusedPart(); focused != kWidget)
            return PartInterface(focused);
    }
    return QAccessibleWidget::focusChild();
}

void CAccessiblePaintedWidget::CollectParts(int parent, std::map<int, Told>& parts) const
{
    const int count = ChildCountOf(parent);
    for (int i = 0; i < count; ++i)
    {
        const Child child = ChildOf(parent, i);
        if (child.widget != nullptr || child.part == kWidget)
            continue;
        parts[child.part] = Told{PartText(child.part, QAccessible::Name),
                                 PartText(child.part, QAccessible::Description),
                                 PartRole(child.part), FullPartState(child.part)};
        CollectParts(child.part, parts);
    }
}

void CAccessiblePaintedWidget::Send(QAccessibleInterface* iface, QAccessible::Event event) const
{
    if (iface == nullptr)
        return;
    QAccessibleEvent told(iface, event);
    SendAccessibleEvent(told);
}

void CAccessiblePaintedWidget::Retire(int part, const Told& told)
{
    const auto found = m_parts.find(part);
    if (found == m_parts.end())
        return;
    const QAccessible::Id id = found->second;
    m_parts.erase(found);
    if (auto* const iface =
            dynamic_cast<CAccessiblePaintedPart*>(QAccessible::accessibleInterface(id)))
    {
        iface->Retire(told.name, told.role);
        Send(iface, QAccessible::ObjectDestroyed);
    }
    QAccessible::deleteAccessibleInterface(id);
}

void CAccessiblePaintedWidget::TakeNote()
{
    if (!isValid())
        return;
    std::map<int, Told> now;
    CollectParts(kWidget, now);
    // Parts that went while nobody listened go without a word.
    for (auto part = m_parts.begin(); part != m_parts.end();)
    {
        if (now.find(part->first) != now.end())
        {
            ++part;
            continue;
        }
        QAccessible::deleteAccessibleInterface(part->second);
        part = m_parts.erase(part);
    }
    m_told = std::move(now);
    m_toldName = text(QAccessible::Name);
    m_toldDescription = text(QAccessible::Description);
    m_toldOnce = true;
}

void CAccessiblePaintedWidget::TellFocus()
{
    if (const int focused = FocusedPart(); isValid() && focused != kWidget)
        Send(PartInterface(focused), QAccessible::Focus);
}

void CAccessiblePaintedWidget::Announce()
{
    if (!isValid())
        return;
    if (!m_toldOnce)
    {
        // Tools that start listening learn at least where the keyboard is.
        TakeNote();
        TellFocus();
        return;
    }
    std::map<int, Told> now;
    CollectParts(kWidget, now);
    const QString name = text(QAccessible::Name);
    const QString description = text(QAccessible::Description);
    QAccessibleInterface* const self = this;
    if (name != m_toldName)
        Send(self, QAccessible::NameChanged);
    if (description != m_toldDescription)
        Send(self, QAccessible::DescriptionChanged);

    // Parts that went, while they still count as there; then parts that came.
    for (const auto& [part, told] : m_told)
    {
        if (now.find(part) == now.end())
            Retire(part, told);
    }
    std::vector<int> came;
    for (const auto& [part, told] : now)
    {
        if (m_told.find(part) == m_told.end())
            came.push_back(part);
    }
    if (came.size() > kPartsAnnouncedOneByOne)
    {
        Send(self, QAccessible::ObjectReorder);
    }
    else
    {
        for (const int part : came)
        {
            Send(PartInterface(part), QAccessible::ObjectCreated);
            if (now[part].state.selected)
                Send(PartInterface(part), QAccessible::SelectionAdd);
        }
    }

    // Parts that stayed. Tools hear of names and states only for parts they have asked about;
    // selection and focus are told whether or not.
    int focusedNow = kWidget;
    for (const auto& [part, told] : now)
    {
        const auto before = m_told.find(part);
        if (before == m_told.end())
        {
            if (told.state.focused)
                focusedNow = part;
            continue;
        }
        const Told& was = before->second;
        const bool known = m_parts.find(part) != m_parts.end();
        if (known && told.name != was.name)
            Send(PartInterface(part), QAccessible::NameChanged);
        if (known && told.description != was.description)
            Send(PartInterface(part), QAccessible::DescriptionChanged);
        const QAccessible::State changed = ChangedStates(was.state, told.state);
        if (known && AnyState(changed))
        {
            QAccessibleStateChangeEvent event(PartInterface(part), changed);
            SendAccessibleEvent(event);
        }
        if (told.state.selected != was.state.selected)
            Send(PartInterface(part),
                 told.state.selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
        if (told.state.focused && !was.state.focused)
            focusedNow = part;
    }
    // Last: the part the keyboard now acts on.
    if (focusedNow != kWidget)
        Send(PartInterface(focusedNow), QAccessible::Focus);

    m_told = std::move(now);
    m_toldName = name;
    m_toldDescription = description;
}
