#pragma once

#include "ArtworkStyle.h"

#include <QImage>
#include <QRgb>
#include <QSize>

namespace artwork
{
// The face of a small push button (the popup's buttons, the layer pane's lock and delete): flat
// grey, a darker flat grey under the mouse, white with a 2-pixel accent border while pressed, and
// a pale outlined face when the button cannot be used.
QImage PaintButtonFace(QSize size, ButtonState state);

// The colour of a pictogram drawn on the face of that state.
QRgb InkOn(ButtonState state);
} // namespace artwork
