#include "WidgetTestSupport.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

QColor PixelOf(QWidget& widget, QPoint point)
{
    return widget.grab().toImage().pixelColor(point);
}
