#pragma once

#include "Rect.h"

#include <cstdint>

// The sizes that convert a template's pixels to the canvas's and back: the template's width and
// height and the canvas's. A small value handed to whoever converts, so that two templates (or
// two threads of the tool) each have their own.
struct CanvasScale
{
    std::int32_t template_width = 1920;
    std::int32_t template_height = 1080;
    std::int32_t canvas_width = 1920;
    std::int32_t canvas_height = 1080;

    // Canvas pixels to template pixels and back, each coordinate rounded half up and saturated
    // to 32 bits. A size that is not positive cannot come from a sane template or canvas; the
    // coordinate then passes unchanged.
    Rect ToTemplateRect(const Rect& display) const
    {
        return Rect{Scaled(display.left, template_width, canvas_width),
                    Scaled(display.top, template_height, canvas_height),
                    Scaled(display.right, template_width, canvas_width),
                    Scaled(display.bottom, template_height, canvas_height)};
    }

    Rect ToDisplayRect(const Rect& templ) const
    {
        return Rect{Scaled(templ.left, canvas_width, template_width),
                    Scaled(templ.top, canvas_height, template_height),
                    Scaled(templ.right, canvas_width, template_width),
                    Scaled(templ.bottom, canvas_height, template_height)};
    }

    bool operator==(const CanvasScale& other) const = default;

private:
    static std::int32_t Scaled(std::int32_t value, std::int32_t numerator, std::int32_t denominator)
    {
        if (denominator <= 0)
            return value;
        return RoundHalfUp(static_cast<double>(numerator) * value / denominator);
    }
};
