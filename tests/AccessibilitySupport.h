#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

class QObject;

// The accessibility tree as assistive tools walk it, through QAccessible::queryAccessibleInterface.

// Every interface below `root` (itself first), depth first in child order. Each step checks the
// tree as tools rely on it: a child's parent is the node it came from, and the node finds the
// child at the index it came from; a break is reported as a test failure.
std::vector<QAccessibleInterface*> Descendants(QAccessibleInterface* root);
std::vector<QAccessibleInterface*> DescendantsOf(QObject* object);

// The first interface below `root` with that role and name; none when there is none.
QAccessibleInterface* FindAccessible(QAccessibleInterface* root, QAccessible::Role role,
                                     const QString& name);
QAccessibleInterface* FindAccessible(QObject* object, QAccessible::Role role, const QString& name);

// The names of the children of `node` that have that role, in order.
QStringList ChildNames(QAccessibleInterface* node, QAccessible::Role role);

// The interface's actions; empty without an action interface.
QStringList ActionsOf(QAccessibleInterface* iface);

// Runs the action; a failure when the interface does not offer it.
::testing::AssertionResult DoAction(QAccessibleInterface* iface, const QString& action);

// The interfaces `iface` names as labelled by it.
std::vector<QAccessibleInterface*> LabelledBy(QAccessibleInterface* iface);

// Records what the editor's windows tell assistive tools while it lives (Qt itself drops the
// events on the offscreen platform, where no tool listens).
class AccessibleEventLog
{
public:
    struct Event
    {
        QAccessible::Event type;
        // The interface's name and role when the event came.
        QString name;
        QAccessible::Role role;
        QAccessible::State changed;
    };

    AccessibleEventLog();
    ~AccessibleEventLog();
    AccessibleEventLog(const AccessibleEventLog&) = delete;
    AccessibleEventLog& operator=(const AccessibleEventLog&) = delete;

    const std::vector<Event>& Events() const { return m_events; }
    void Clear() { m_events.clear(); }
    // Whether an event of that type came for an interface of that name and role.
    bool Has(QAccessible::Event type, const QString& name, QAccessible::Role role) const;
    // How many events of that type came for an interface of that name and role.
    int Count(QAccessible::Event type, const QString& name, QAccessible::Role role) const;
    // Whether a state change with that state among the changed ones came for that interface.
    bool HasStateChange(const QString& name, QAccessible::Role role,
                        const std::function<bool(const QAccessible::State&)>& changed) const;

private:
    void Record(QAccessibleEvent& event);

    std::vector<Event> m_events;
};
