#pragma once

#include <cstdint>

class CGdipTextHelper2;

// What drawing a layer takes beyond the layer: the layer opacity of the editor (percent) and the
// helper that writes the labels (16 px regular). Whoever draws hands it in; the helper is not
// changed by drawing, so that one helper may serve many drawings in turn.
struct LayerPaint
{
    std::int32_t opacity = 50;
    const CGdipTextHelper2* label = nullptr;
};
