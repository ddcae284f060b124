#pragma once

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QString>

// The object menus of the canvas and of the Image+Text layout editor: each action carries its
// command id.

// Adds an action with that caption carrying the command id.
inline QAction* AddCommand(QMenu& menu, const QString& caption, int id)
{
    QAction* const action = menu.addAction(caption);
    action->setData(id);
    return action;
}

// Shows the menu at the screen point until the user chooses or dismisses it; the chosen action's
// command id, 0 when none was chosen.
inline int RunCommandMenu(QMenu& menu, QPoint screenPoint)
{
    const QAction* const chosen = menu.exec(screenPoint);
    return chosen != nullptr ? chosen->data().toInt() : 0;
}
