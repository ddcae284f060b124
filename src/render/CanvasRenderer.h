#pragma once

#include <QRect>

#include "model/LayerPaint.h"
#include "model/SmartGuides.h"

#include <optional>
#include <vector>

class CGdipTextHelper2;
class CObjectLayer;
class CObjectLayerList;
class QImage;
class QPaintDevice;
class QPainter;

// Canvas background, the selection frame's colour and the snap lines', which stands out from
// every kind colour.
constexpr unsigned kCanvasBackground = 0x00E1E1E1; // RGB(225, 225, 225)
constexpr unsigned kSelectionFrame = 0x00AF0000;   // RGB(0, 0, 175)
constexpr unsigned kSnapLineColour = 0x000000E6;   // RGB(230, 0, 0)

// What a gesture adds over the canvas: the lines of the snaps that hold and the band being drawn
// to select layers.
struct CanvasMarks
{
    std::vector<SnapLine> snapLines;
    std::optional<Rect> band;

    bool IsEmpty() const { return snapLines.empty() && !band; }
};

// Every pixel the marks may touch.
std::vector<QRect> MarkBounds(const CanvasMarks& marks);

// One layer as a box in its kind colour, framed in black and labelled with its name. On the canvas
// at the paint's opacity, which the layer remembers; on a thumbnail fully opaque.
void DrawLayerBox(CObjectLayer& layer, QPainter* dc, const LayerPaint& paint);
void DrawLayerBox(const CObjectLayer& layer, QImage* thumbnail, const CGdipTextHelper2* label);

// The canvas's paint: its whole client area of `width` x `height`, through an off-screen surface:
// the background, the visible layers bottom first, the frame of every selected layer, while
// layers are being dragged the alignment guides of the others, and the gesture's marks.
void DrawCanvas(QPainter& paintDC, int width, int height, const CObjectLayerList& layers,
                const LayerPaint& paint, const CanvasMarks& marks = CanvasMarks{});

// The pieces of DrawCanvas, in its order, for surfaces that keep the canvas between paints. With
// an area, only what can touch that area is drawn (the painter's clip keeps the rest).
// The visible layers from list position `first` up to (not including) `last`.
void DrawCanvasLayers(QPainter* dc, const CObjectLayerList& layers, const LayerPaint& paint,
                      int first, int last, const QRect* area = nullptr);
// The selection frames, while layers are dragged the alignment guides, and the marks.
void DrawCanvasOverlay(QPainter* dc, const CObjectLayerList& layers, const QRect* area = nullptr,
                       const CanvasMarks& marks = CanvasMarks{});
// Every pixel that DrawLayerBox may touch for that layer on `device`: its box, its frame and its
// label, which is neither wrapped nor clipped.
QRect LayerPaintBounds(const CObjectLayer& layer, const QPaintDevice* device,
                       const CGdipTextHelper2* label);
