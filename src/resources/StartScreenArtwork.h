#pragma once

#include "ArtworkStyle.h"

#include <QImage>

namespace artwork
{
// The three editing modes the start screen offers, left to right.
enum class StartMode
{
    TemplateDesign,
    SlideCreation,
    ContentsEdit,
};

// The opaque 1920 x 1080 start-screen background: a soft light gradient with faint shapes in the
// corners and a calm band across the middle, where the buttons sit.
QImage PaintStartBackground();

// One 300 x 300 start-screen button: a white card with the mode's pictogram in its upper half
// (the caption goes in the lower half at run time). Under the mouse the card rises and gains an
// accent border; pressed it sinks, turns pale blue and its pictogram turns white on the accent.
QImage PaintStartButton(StartMode mode, ButtonState state);
} // namespace artwork
