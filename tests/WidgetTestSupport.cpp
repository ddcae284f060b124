#include "WidgetTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QWheelEvent>
#include <QWidget>

#include <cstdlib>

::testing::AssertionResult Near(const QColor& actual, const QColor& expected, int tolerance)
{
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
    QWheelEvent wheel(point, widget.mapToGlobal(point), QPoint(), QPoint(0, angleDelta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}
