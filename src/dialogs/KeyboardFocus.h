#pragma once

#include <Qt>

class QPainter;
class QRect;

// Whether the focus came by the keyboard: Tab, Shift+Tab or a shortcut. Only then do the controls
// a window paints itself show a focus frame; a click never draws one.
bool IsKeyboardFocusReason(Qt::FocusReason reason);

// The focus frame of a painted control: a dotted black line over a white one, 3 pixels inside
// `control`, visible on any of the editor's pictures.
void DrawFocusFrame(QPainter& painter, const QRect& control);
