#pragma once

// How the layers follow a new template size.
enum class LayerFit
{
    // Every rectangle, and every object inside an Image+Text layer, scales by the two factors.
    ScaleWithScreen,
    // Rectangles keep their template pixels; a layer that no longer fits is pushed back inside the
    // template, and shrunk where it is larger than the template (its objects inside it likewise).
    KeepPixels,
};
