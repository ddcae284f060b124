#pragma once

#include "CMainFrame.h"

// The editor's own views for the main window: the start screen, the canvas, the layer pane and
// the resource pane.
EditorViewMakers StandardViewMakers();
