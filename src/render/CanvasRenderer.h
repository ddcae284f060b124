#pragma once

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
