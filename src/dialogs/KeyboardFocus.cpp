/*
 * Tells whether focus came from the keyboard and draws the frame that painted controls show in
 * that case.
 */
#include "KeyboardFocus.h"

#include <QPainter>
#include <QPen>
#include <QRect>

namespace
{
constexpr int kFrameInset = 3;
} // namespace

bool IsKeyboardFocusReason(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

void DrawFocusFrame(QPainter& painter, const QRect& control)
{
    // The extra pixel off right and bottom keeps the frame even, since a 1-pixel pen draws a
    // rectangle's outline one pixel past its right and bottom; a control 7 pixels or less across
    // gets no frame.
    const QRect frame =
        control.adjusted(kFrameInset, kFrameInset, -kFrameInset - 1, -kFrameInset - 1);
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame);
    // The dots go over the white line, so their gaps show white.
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(frame);
    painter.restore();
}
