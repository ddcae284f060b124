#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <cstdint>

class CObjectLayerList;
struct TemplateHeader;

// The largest picture drawn of a template, on either side: a picture of 16,384 x 16,384 already
// takes a gigabyte while it is drawn.
inline constexpr int kMaxPictureDimension = 16384;

// The image format a picture's file name asks for, by its suffix in any case: "png" for .png,
// "jpeg" for .jpg and .jpeg, "webp" for .webp; empty for any other suffix and for a format this
// system has no image writer for.
QByteArray ExportFormatOfPath(const QString& path);

// Writes the picture of a template (RenderTemplatePicture at `size`, the template's own size when
// `size` is empty) in the format its file name asks for. The picture is encoded whole in memory
// first and an existing file is replaced only by a complete new one, as templates are saved. False
// on any failure (an unknown suffix, a side of the picture beyond kMaxPictureDimension, a write
// error); the old file, if any, then stays as it was.
bool ExportTemplateImage(const TemplateHeader& header, const CObjectLayerList& layers,
                         std::int32_t opacity, const QString& path, QSize size = QSize());
