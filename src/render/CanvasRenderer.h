#pragma once

#include <QRect>

#include "model/LayerPaint.h"

class CGdipTextHelper2;
class CObjectLayer;
class CObjectLayerList;
class QImage;
class QPaintDevice;
class QPainter;

// Canvas background and the selection frame's colour.
constexpr unsigned kCanvasBackground = 0x00E1E1E1; // RGB(225, 225, 225)
constexpr unsigned kSelectionFrame = 0x00AF0000;   // RGB(0, 0, 175)

// One layer as a box in its kind colour, framed in black and labelled with its name. On the canvas
// at the paint's opacity, which the layer remembers; on a thumbnail fully opaque.
void DrawLayerBox(CObjectLayer& layer, QPainter* dc, const LayerPaint& paint);
void DrawLayerBox(const CObjectLayer& layer, QImage* thumbnail, const CGdipTextHelper2* label);

// The canvas's paint: its whole client area of `width` x `height`, through an off-screen surface:
// the background, the visible layers bottom first, the selection frame and, while a layer is being
// dragged, the alignment guides of the other layers.
void DrawCanvas(QPainter& paintDC, int width, int height, const CObjectLayerList& layers,
                const LayerPaint& paint);

// The pieces of DrawCanvas, in its order, for surfaces that keep the canvas between paints. With
// an area, only what can touch that area is drawn (the painter's clip keeps the rest).
// The visible layers from list position `first` up to (not including) `last`.
void DrawCanvasLayers(QPainter* dc, const CObjectLayerList& layers, const LayerPaint& paint,
                      int first, int last, const QRect* area = nullptr);
// The selection frame and, while a layer is dragged, the alignment guides.
void DrawCanvasOverlay(QPainter* dc, const CObjectLayerList& layers, const QRect* area = nullptr);
// Every pixel that DrawLayerBox may touch for that layer on `device`: its box, its frame and its
// label, which is neither wrapped nor clipped.
QRect LayerPaintBounds(const CObjectLayer& layer, const QPaintDevice* device,
                       const CGdipTextHelper2* label);
