#pragma once

#include "model/ColorRef.h"

#include <QColor>

class QImage;
class QPainter;

// A COLORREF with a separate alpha (0-255) as a Qt colour.
QColor ToQColor(COLORREF colour, int alpha);

// The shared drawing primitives, each with its own alpha. Coordinates follow the editor's
// convention that a pixel's centre lies on whole coordinates: a frame of (x, y, w, h) with pen 1
// covers columns x and x + w and rows y and y + h exactly, as a crisp ring. Nothing happens without
// a target.
void FillRectDC(QPainter* dc, COLORREF colour, int x, int y, int width, int height, int alpha);
void FrameRectDC(QPainter* dc, COLORREF colour, int x, int y, int width, int height, float penWidth,
                 int alpha);
void DrawLineDC(QPainter* dc, COLORREF colour, int x1, int y1, int x2, int y2, float penWidth,
                int alpha);

// The same on a picture, through a painter made for the call.
void FillRectOnImage(QImage* image, COLORREF colour, int x, int y, int width, int height,
                     int alpha);
void FrameRectOnImage(QImage* image, COLORREF colour, int x, int y, int width, int height,
                      float penWidth, int alpha);
