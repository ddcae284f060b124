#pragma once

#include <QSize>

class CEditorContext;

// The measures the panes take from their surroundings when they place themselves.

// The room a pane frame's caption takes off a pane's height: the caption height + 5, or 25 when
// the caption height is not known (0 or less).
int CaptionAllowance(int captionHeight);

// The caption height of the pane frames, as the application's style draws title bars.
int PaneCaptionHeight();

// The size of the main window's client area, in which the panes are placed; the primary screen's
// size while there is no main window (a pane shown as a window of its own).
QSize MainClientSize(const CEditorContext& context);
