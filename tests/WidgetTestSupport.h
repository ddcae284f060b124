#pragma once

#include <QColor>
#include <QPoint>

#include <gtest/gtest.h>

class QRect;
class QWidget;

// Whether two colours differ by at most `tolerance` in each of red, green and blue; a failure
// names both.
::testing::AssertionResult Near(const QColor& actual, const QColor& expected, int tolerance = 2);

// The colour of one pixel of a widget as it paints itself now.
QColor PixelOf(QWidget& widget, QPoint point);

// A mouse move with no button held, at `point` of the widget (QtTest moves the cursor instead).
void HoverAt(QWidget& widget, QPoint point);

// A turn of the mouse wheel at `point` of the widget; 120 is one notch away from the user.
void WheelAt(QWidget& widget, QPoint point, int angleDelta);

// Whether the widget, as it paints itself now, shows the keyboard's focus frame around `control`
// (a rectangle of the widget): a dotted black and white line 3 pixels inside it.
::testing::AssertionResult ShowsFocusFrame(QWidget& widget, const QRect& control);
