/*
 * Helpers for widget tests that read pixels from a widget's own painting through grab and send
 * mouse events straight to the widget with sendEvent, so no cursor or window system is involved.
 * Assertion helpers return AssertionResult, so a failure message names the colours found.
 */
#include "WidgetTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QRect>
#include <QWheelEvent>
#include <QWidget>

#include <cstdlib>

::testing::AssertionResult Near(const QColor& actual, const QColor& expected, int tolerance)
{
    // Each channel is compared on its own and alpha is ignored. For example, (100, 100, 100)
    // against (102, 99, 100) passes at tolerance 2, but (103, 100, 100) fails.
    if (std::abs(actual.red() - expected.red()) <= tolerance &&
        std::abs(actual.green() - expected.green()) <= tolerance &&
        std::abs(actual.blue() - expected.blue()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.red() << ", " << actual.green() << ", " << actual.blue()
           << ") instead of (" << expected.red() << ", " << expected.green() << ", "
           << expected.blue() << ")";
}

QColor PixelOf(QWidget& widget, QPoint point)
{
    return widget.grab().toImage().pixelColor(point);
}

void HoverAt(QWidget& widget, QPoint point)
{
    QMouseEvent move(QEvent::MouseMove, point, widget.mapToGlobal(point), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

void WheelAt(QWidget& widget, QPoint point, int angleDelta)
{
    // Only the vertical angle delta is set; the pixel delta is empty and the wheel is not
    // inverted.
    QWheelEvent wheel(point, widget.mapToGlobal(point), QPoint(), QPoint(0, angleDelta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}

::testing::AssertionResult ShowsFocusFrame(QWidget& widget, const QRect& control)
{
    const QImage picture = widget.grab().toImage();
    // Along the frame's top edge, away from its corners.
    const QRect frame = control.adjusted(3, 3, -4, -4);
    int black = 0;
    int white = 0;
    // Up to ten pixels starting 2 past the corner are sampled. Any colour other than pure black or
    // white fails at once.
    for (int x = frame.left() + 2; x < frame.left() + 12 && x < frame.right(); ++x)
    {
        const QColor colour = picture.pixelColor(x, frame.top());
        if (colour == Qt::black)
            ++black;
        else if (colour == Qt::white)
            ++white;
        else
            return ::testing::AssertionFailure()
                   << "(" << colour.red() << ", " << colour.green() << ", " << colour.blue()
                   << ") on the frame's line at x " << x;
    }
    // A dotted line needs both colours, so a line of one colour fails.
    if (black == 0 || white == 0)
        return ::testing::AssertionFailure() << "a plain line, not a dotted one";
    return ::testing::AssertionSuccess();
}
