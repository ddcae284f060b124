#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>

class CObjectLayerList;
struct TemplateHeader;

// The picture of a template as the canvas shows it: the canvas background, the visible layers
// bottom first as boxes in their kind colours at the layer opacity (percent), framed and labelled
// with their names; no selection frame and no guides. It is drawn at `size` pixels straight from
// the template rectangles (each edge scaled to the picture and rounded half up, so that at the
// template's own size every box is exactly its template rectangle); frames and labels are as large
// against the picture as the canvas shows them against the canvas. One pass over the layers into
// an opaque picture. A null picture for an empty size.
QImage RenderTemplatePicture(const TemplateHeader& header, const CObjectLayerList& layers,
                             std::int32_t opacity, QSize size);

// The template's own size, in template pixels.
QSize TemplatePictureSize(const TemplateHeader& header);
