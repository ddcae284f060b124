#pragma once

// Makes the controls the editor paints itself (the start screen, the canvas, the layer pane, the
// resource pane, the gallery and the popups) visible to assistive tools through Qt's
// accessibility: installs, once, the factory of their accessible interfaces. Call it after the
// application is made and before the first window shows.
void InstallAccessibleFactory();
