/*
 * Test helpers for walking Qt's accessibility tree and recording accessibility events. Walk
 * collects nodes depth-first, parent before children, and raises non-fatal test failures where
 * parent and child links disagree; every finder starts from that full walk. AccessibleEventLog
 * installs a listener on construction that copies each event into a plain record, and removes it
 * on destruction; the query methods then search those records.
 */
#include "AccessibilitySupport.h"

#include "dialogs/AccessibleEvents.h"
#include "dialogs/CAccessiblePaintedWidget.h"

#include <QAccessibleActionInterface>

namespace
{
void Walk(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& found)
{
    found.push_back(node);
    const int count = node->childCount();
    for (int i = 0; i < count; ++i)
    {
        QAccessibleInterface* const child = node->child(i);
        if (child == nullptr)
        {
            // A missing child is reported, and the walk goes on with the remaining children.
            ADD_FAILURE() << "no child " << i << " of "
                          << node->text(QAccessible::Name).toStdString();
            continue;
        }
        // Qt's own multiple-document area lists its windows under itself but gives them its
        // viewport as parent; the editor's own interfaces and their parts keep the tree whole.
        const bool ours =
            dynamic_cast<CAccessiblePaintedWidget*>(node) != nullptr || child->object() == nullptr;
        if (ours)
        {
            EXPECT_EQ(child->parent(), node)
                << child->text(QAccessible::Name).toStdString() << " under "
                << node->text(QAccessible::Name).toStdString();
            // indexOfChild must return the same position that child(i) used, or navigation by
            // index would reach a different node.
            EXPECT_EQ(node->indexOfChild(child), i)
                << child->text(QAccessible::Name).toStdString() << " under "
                << node->text(QAccessible::Name).toStdString();
        }
        // The recursion goes as deep as the tree.
        Walk(child, found);
    }
}
} // namespace

std::vector<QAccessibleInterface*> Descendants(QAccessibleInterface* root)
{
    std::vector<QAccessibleInterface*> found;
    // A null root, for example an object with no accessible interface, gives an empty list.
    if (root != nullptr)
        Walk(root, found);
    return found;
}

std::vector<QAccessibleInterface*> DescendantsOf(QObject* object)
{
    return Descendants(QAccessible::queryAccessibleInterface(object));
}

QAccessibleInterface* FindAccessible(QAccessibleInterface* root, QAccessible::Role role,
                                     const QString& name)
{
    // The whole tree is walked, with its checks, before searching; the first match in
    // parent-before-children order wins.
    for (QAccessibleInterface* const iface : Descendants(root))
    {
        if (iface->role() == role && iface->text(QAccessible::Name) == name)
            return iface;
    }
    return nullptr;
}

QAccessibleInterface* FindAccessible(QObject* object, QAccessible::Role role, const QString& name)
{
    return FindAccessible(QAccessible::queryAccessibleInterface(object), role, name);
}

// Looks only at direct children, in order, without the link checks that Walk does.
QStringList ChildNames(QAccessibleInterface* node, QAccessible::Role role)
{
    QStringList names;
    if (node == nullptr)
        return names;
    for (int i = 0; i < node->childCount(); ++i)
    {
        QAccessibleInterface* const child = node->child(i);
        if (child != nullptr && child->role() == role)
            names << child->text(QAccessible::Name);
    }
    return names;
}

QStringList ActionsOf(QAccessibleInterface* iface)
{
    // An interface without an action interface offers no actions.
    if (iface == nullptr || iface->actionInterface() == nullptr)
        return {};
    return iface->actionInterface()->actionNames();
}

::testing::AssertionResult DoAction(QAccessibleInterface* iface, const QString& action)
{
    if (iface == nullptr)
        return ::testing::AssertionFailure() << "no interface";
    // The failure lists the actions that are offered, so a misspelled action name shows up in the
    // test output.
    if (!ActionsOf(iface).contains(action))
        return ::testing::AssertionFailure()
               << iface->text(QAccessible::Name).toStdString() << " offers no "
               << action.toStdString() << " but " << ActionsOf(iface).join(", ").toStdString();
    iface->actionInterface()->doAction(action);
    return ::testing::AssertionSuccess();
}

std::vector<QAccessibleInterface*> LabelledBy(QAccessibleInterface* iface)
{
    std::vector<QAccessibleInterface*> labelled;
    if (iface == nullptr)
        return labelled;
    // Only the entries whose relation flags include Labelled are kept.
    for (const auto& [other, relation] : iface->relations(QAccessible::Labelled))
    {
        if (relation & QAccessible::Labelled)
            labelled.push_back(other);
    }
    return labelled;
}

AccessibleEventLog::AccessibleEventLog()
{
    // The lambda captures this, which is why the destructor clears the listener.
    SetAccessibleEventListener([this](QAccessibleEvent& event) { Record(event); });
}

AccessibleEventLog::~AccessibleEventLog()
{
    SetAccessibleEventListener(nullptr);
}

void AccessibleEventLog::Record(QAccessibleEvent& event)
{
    QAccessibleInterface* const iface = event.accessibleInterface();
    // Without a valid interface the record keeps an empty name and NoRole, so only a query for
    // those matches it.
    Event recorded{event.type(), QString(), QAccessible::NoRole, QAccessible::State()};
    if (iface != nullptr && iface->isValid())
    {
        recorded.name = iface->text(QAccessible::Name);
        recorded.role = iface->role();
    }
    // Changed states are taken only from StateChanged events; the record of any other event keeps
    // an empty State.
    if (event.type() == QAccessible::StateChanged)
        recorded.changed = static_cast<QAccessibleStateChangeEvent&>(event).changedStates();
    m_events.push_back(recorded);
}

bool AccessibleEventLog::Has(QAccessible::Event type, const QString& name,
                             QAccessible::Role role) const
{
    return Count(type, name, role) > 0;
}

// Type, name and role must all match exactly: two focus events on the same button count 2.
int AccessibleEventLog::Count(QAccessible::Event type, const QString& name,
                              QAccessible::Role role) const
{
    int count = 0;
    for (const Event& event : m_events)
    {
        if (event.type == type && event.name == name && event.role == role)
            ++count;
    }
    return count;
}

// The predicate gets each matching record's changed states and can test, for example, whether the
// checked state changed.
bool AccessibleEventLog::HasStateChange(
    const QString& name, QAccessible::Role role,
    const std::function<bool(const QAccessible::State&)>& changed) const
{
    for (const Event& event : m_events)
    {
        if (event.type == QAccessible::StateChanged && event.name == name && event.role == role &&
            changed(event.changed))
            return true;
    }
    return false;
}
