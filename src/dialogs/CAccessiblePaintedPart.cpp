/*
 * Answers for one painted part by asking the owning widget's interface about its key each time, so
 * it holds no copy of the part's state. Present says whether the owner still has the key; when it
 * does not, answers are empty and the state is marked invalid. After Retire the part stays valid
 * and still gives its last name and role, so the ObjectDestroyed event the owner then sends can
 * say which part went.
 */
#include "CAccessiblePaintedPart.h"

#include "CAccessiblePaintedWidget.h"

CAccessiblePaintedPart::CAccessiblePaintedPart(const CAccessiblePaintedWidget& owner, int part)
    : m_owner(owner), m_part(part)
{
}

void CAccessiblePaintedPart::Retire(const QString& name, QAccessible::Role role)
{
    m_retiring = true;
    m_lastName = name;
    m_lastRole = role;
}

bool CAccessiblePaintedPart::Present() const
{
    return m_owner.isValid() && m_owner.HasPart(m_part);
}

bool CAccessiblePaintedPart::isValid() const
{
    // Unlike Present, a retiring part stays valid even though the owner no longer has it.
    return m_owner.isValid() && (m_retiring || m_owner.HasPart(m_part));
}

QWindow* CAccessiblePaintedPart::window() const
{
    return m_owner.window();
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
CAccessiblePaintedPart::relations(QAccessible::Relation match) const
{
    if (!Present())
        return {};
    return m_owner.PartRelations(m_part, match);
}

QAccessibleInterface* CAccessiblePaintedPart::focusChild() const
{
    if (!Present())
        return nullptr;
    const int focused = m_owner.FocusedPart();
    // Walks up from the focused part through ParentOf: if part 7, held by part 3, has the focus,
    // part 3 returns 7's interface and part 5 returns none.
    for (int part = focused; part != CAccessiblePaintedWidget::kWidget;
         part = m_owner.ParentOf(part))
    {
        if (part == m_part)
            return m_owner.PartInterface(focused);
    }
    return nullptr;
}

QAccessibleInterface* CAccessiblePaintedPart::childAt(int x, int y) const
{
    // Last child first, as later children are drawn over earlier ones.
    for (int i = childCount() - 1; i >= 0; --i)
    {
        QAccessibleInterface* const candidate = child(i);
        if (candidate != nullptr && candidate->rect().contains(x, y))
            return candidate;
    }
    return nullptr;
}

QAccessibleInterface* CAccessiblePaintedPart::parent() const
{
    const int holder = m_owner.ParentOf(m_part);
    if (holder == CAccessiblePaintedWidget::kWidget)
        return const_cast<CAccessiblePaintedWidget*>(&m_owner);
    return m_owner.PartInterface(holder);
}

QAccessibleInterface* CAccessiblePaintedPart::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return m_owner.InterfaceOf(m_owner.ChildOf(m_part, index));
}

int CAccessiblePaintedPart::childCount() const
{
    return Present() ? m_owner.ChildCountOf(m_part) : 0;
}

int CAccessiblePaintedPart::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* part = dynamic_cast<const CAccessiblePaintedPart*>(child);
    // Only parts of the same owner are looked for; anything else gives -1.
    if (part == nullptr || &part->m_owner != &m_owner || !Present())
        return -1;
    return m_owner.IndexOfChildOf(m_part, CAccessiblePaintedWidget::Child{part->m_part, nullptr});
}

QString CAccessiblePaintedPart::text(QAccessible::Text t) const
{
    if (Present())
        return m_owner.PartText(m_part, t);
    // A part that went keeps only its name, and only after Retire.
    return m_retiring && t == QAccessible::Name ? m_lastName : QString();
}

void CAccessiblePaintedPart::setText(QAccessible::Text t, const QString& text)
{
    // The texts are the widget's; tools cannot change them.
    Q_UNUSED(t);
    Q_UNUSED(text);
}

QRect CAccessiblePaintedPart::rect() const
{
    return Present() ? m_owner.PartScreenRect(m_part) : QRect();
}

QAccessible::Role CAccessiblePaintedPart::role() const
{
    if (Present())
        return m_owner.PartRole(m_part);
    return m_retiring ? m_lastRole : QAccessible::NoRole;
}

QAccessible::State CAccessiblePaintedPart::state() const
{
    if (!Present())
    {
        // The invalid flag tells tools the part went.
        QAccessible::State gone;
        gone.invalid = true;
        return gone;
    }
    return m_owner.FullPartState(m_part);
}

void* CAccessiblePaintedPart::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList CAccessiblePaintedPart::actionNames() const
{
    return Present() ? m_owner.PartActions(m_part) : QStringList();
}

void CAccessiblePaintedPart::doAction(const QString& actionName)
{
    // The action must be offered now; the owner is held const, so the const is cast away to act.
    if (Present() && m_owner.PartActions(m_part).contains(actionName))
        const_cast<CAccessiblePaintedWidget&>(m_owner).DoPartAction(m_part, actionName);
}

QStringList CAccessiblePaintedPart::keyBindingsForAction(const QString& actionName) const
{
    Q_UNUSED(actionName);
    return {};
}
