#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

// An off-screen surface for flicker-free painting. Made for a target painter and the rectangle
// to repaint (in the target's coordinates), it is filled with the target's background at once;
// paint on it like on the target, and on destruction it is copied to the target in one step.
class CMemDC final : public QPainter
{
public:
    CMemDC(QPainter& target, const QRect& rectangle);
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;
    ~CMemDC();

private:
    QImage bitmap;
    QPainter* target;
    QRect rectangle;
};
