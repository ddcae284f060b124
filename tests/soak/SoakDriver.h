#pragma once

#include <QSize>
#include <QString>

#include <cstdint>

// The whole editor under random input: the real main window with its panes on the offscreen
// platform, popups answered at random, and a seeded stream of mouse, key, wheel, menu and pane
// events. After every event the editor's invariants are checked; every so often everything is
// undone and compared with the template as it was last made or opened, then redone and compared
// with the template before the undo. A seed replays exactly.
struct SoakRun
{
    std::uint32_t seed = 1;
    int events = 1000;
    QSize screen = QSize(1920, 1080);
    // How often (in events) everything is undone and redone.
    int undoCheckEvery = 400;
};

struct SoakResult
{
    // Empty when nothing broke; otherwise "seed S, event N: what", with the last events.
    QString failure;
    int events = 0;
    int popups = 0;
    int undoChecks = 0;
    int mostLayers = 0;
};

SoakResult RunSoak(const SoakRun& run);
