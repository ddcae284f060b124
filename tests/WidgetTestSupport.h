#pragma once

#include <QColor>
#include <QPoint>

class QWidget;

// The colour of one pixel of a widget as it paints itself now.
QColor PixelOf(QWidget& widget, QPoint point);
