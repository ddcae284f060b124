#pragma once

#include "model/Rect.h"

#include <QRegion>
#include <QString>

#include <array>

class CGdipImgHelper;
class CGdipTextHelper2;
class QImage;
class QPainter;

// The nine pieces of the popup's frame in tiling order: top-left, top, top-right, left, centre,
// right, bottom-left, bottom, bottom-right.
using FramePieces = std::array<const CGdipImgHelper*, 9>;

// Tiles the frame over (0, 0, width, height): the corners once, the edges and the centre repeated
// unscaled, a partial tile showing its piece's left or top part. Draws nothing unless all nine
// pieces hold a picture.
void DrawSkinFrame(QPainter& target, const FramePieces& pieces, int width, int height);

// The pixels of `bitmap` whose alpha is not 0, as one rectangle per run of such pixels in a row:
// the shape a window takes from its frame.
QRegion CreateRegionFromAlpha(const QImage& bitmap);

// Draws `text` into `rect` with the helper's font and the text flags; a text too wide for the
// rectangle is drawn at its natural width off-screen and compressed horizontally into the
// rectangle, centred vertically, instead of being cut off or running past it.
void DrawTextSqueezed(const Rect& rect, const CGdipTextHelper2& helper, QPainter& dc,
                      const QString& text, unsigned flags);
