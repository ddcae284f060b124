#pragma once

#include "ArtworkStyle.h"

#include <QImage>

namespace artwork
{
// The 30 x 30 lock button: a closed padlock when the layer is locked, an open one otherwise.
QImage PaintLockButton(bool locked, ButtonState state);

// The 30 x 30 delete button: a bin.
QImage PaintDeleteButton(ButtonState state);

// The 24 x 24 eye of a layer row on a transparent ground: open for a visible layer, paler and
// struck through for a hidden one.
QImage PaintEye(bool visible);

// A 150 x 30 tab: the current tab is near-white with an accent bar along its foot, the other one
// sits back in the face grey.
QImage PaintTab(bool current, ButtonState state);
} // namespace artwork
