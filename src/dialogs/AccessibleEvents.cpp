/*
 * Passes each event to Qt and then to one optional listener, kept in a function-local static made
 * on first use. Installing an empty function removes it, and an installed listener alone counts as
 * hearing.
 */
#include "AccessibleEvents.h"

#include <QAccessible>

namespace
{
std::function<void(QAccessibleEvent&)>& Listener()
{
    static std::function<void(QAccessibleEvent&)> listener;
    return listener;
}
} // namespace

void SendAccessibleEvent(QAccessibleEvent& event)
{
    QAccessible::updateAccessibility(&event);
    if (Listener())
        Listener()(event);
}

bool AccessibleEventsHeard()
{
    return QAccessible::isActive() || static_cast<bool>(Listener());
}

void SetAccessibleEventListener(std::function<void(QAccessibleEvent&)> listener)
{
    Listener() = std::move(listener);
}
