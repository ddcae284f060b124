#pragma once

#include "CanvasScale.h"

#include <QSize>
#include <QString>

#include <cstdint>

// The header a template file carries (its title, identifier, group, size and orientation) with the
// canvas the template is shown on.
struct TemplateHeader
{
    QString template_title;
    std::int32_t template_type = 99999901;
    std::int32_t template_group = 1000;
    std::int32_t template_width = 1920;
    std::int32_t template_height = 1080;
    QString template_orientation = QStringLiteral("landscape");
    std::int32_t canvas_width = 0;
    std::int32_t canvas_height = 0;

    // Gives the template a size and the orientation that goes with it: "portrait" exactly when it
    // is higher than wide. The canvas is not computed here.
    void SetTemplateSize(std::int32_t width, std::int32_t height);
    // Canvas size from the template size and `screen`; exchanges the template's width and height
    // first when a portrait template is stored wider than high. No size, however damaged,
    // divides by zero or overflows, and the canvas is never smaller than 1 x 1.
    void ComputeCanvasSize(QSize screen);
    // The header of a template before its file is read, as the editor starts with it: no title,
    // type 99999901, group 1000, 1920 x 1080 landscape, and its canvas on `screen`.
    void Reset(QSize screen);
    // The conversion between the template's pixels and the canvas's.
    CanvasScale Scale() const
    {
        return CanvasScale{template_width, template_height, canvas_width, canvas_height};
    }
};
