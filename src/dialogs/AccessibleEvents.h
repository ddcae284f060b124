#pragma once

#include <functional>

class QAccessibleEvent;

// Every accessibility event the editor's own windows send goes through here: to Qt, which passes
// it on to assistive tools while one listens, and to the listener a test installs (Qt drops
// events while no tool listens, as on the offscreen platform).
void SendAccessibleEvent(QAccessibleEvent& event);

// Whether anyone hears the events: an assistive tool or an installed listener. While nobody
// does, windows need not work out what changed.
bool AccessibleEventsHeard();

// Installs the listener (none: removes it).
void SetAccessibleEventListener(std::function<void(QAccessibleEvent&)> listener);
