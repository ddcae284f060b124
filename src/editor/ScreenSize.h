#pragma once

#include <QSize>

#include <optional>

// The primary screen's size in pixels, behind the canvas size. 1920 x 1080 where there is no
// screen.
QSize PrimaryScreenSize();

// Stands a fixed size in for the screen (the command-line tool's --screen, and tests); none puts
// the real screen back.
void SetScreenSizeOverride(std::optional<QSize> size);
