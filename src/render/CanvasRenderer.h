#pragma once

#include <QRect>

class QPaintDevice;

class CObjectLayer;
class QImage;
class QPainter;

// Canvas background and the selection frame's colour.
constexpr unsigned kCanvasBackground = 0x00E1E1E1; // RGB(225, 225, 225)
constexpr unsigned kSelectionFrame = 0x00AF0000;   // RGB(0, 0, 175)

// One layer as a box in its kind colour, framed in black and labelled with its name. On the canvas
// at the editor's layer opacity, which the layer remembers; on a thumbnail fully opaque.
void DrawLayerBox(CObjectLayer& layer, QPainter* dc);
void DrawLayerBox(const CObjectLayer& layer, QImage* thumbnail);

// The canvas's paint: its whole client area of `width` x `height`, through an off-screen surface:
// the background, the visible layers bottom first, the selection frame and, while a layer is being
// dragged, the alignment guides of the other layers.
void DrawCanvas(QPainter& paintDC, int width, int height);

// The pieces of DrawCanvas, in its order, for surfaces that keep the canvas between paints. With
// an area, only what can touch that area is drawn (the painter's clip keeps the rest).
// The visible layers from list position `first` up to (not including) `last`.
void DrawCanvasLayers(QPainter* dc, int first, int last, const QRect* area = nullptr);
// The selection frame and, while a layer is dragged, the alignment guides.
void DrawCanvasOverlay(QPainter* dc, const QRect* area = nullptr);
// Every pixel that DrawLayerBox may touch for that layer on `device`: its box, its frame and its
// label, which is neither wrapped nor clipped.
QRect LayerPaintBounds(const CObjectLayer& layer, const QPaintDevice* device);
