#pragma once

#include <QImage>

namespace artwork
{
// The 256 x 256 application icon: a display on a stand showing a layout of panels in the colours
// of the layer kinds, on a transparent ground.
QImage PaintApplicationIcon();
} // namespace artwork
