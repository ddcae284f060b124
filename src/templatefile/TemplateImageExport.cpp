/*
 * Writes a rendered picture of a template to an image file whose format comes from the file name's
 * suffix. ExportFormatOfPath maps the suffix to a format name and checks it against the writers
 * this system offers. ExportTemplateImage refuses an unknown format or an oversized picture before
 * drawing, then renders and saves through SaveThumbnailImage.
 */
#include "TemplateImageExport.h"

#include "TemplateThumbnail.h"
#include "render/TemplatePicture.h"

#include <QFileInfo>
#include <QImageWriter>

QByteArray ExportFormatOfPath(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray format;
    if (suffix == u"png")
        format = "png";
    else if (suffix == u"jpg" || suffix == u"jpeg")
        format = "jpeg";
    else if (suffix == u"webp")
        format = "webp";
    // The image format plugins are found once; asking again reads their folders again.
    static const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
    // A known suffix whose writer plugin is missing is refused like an unknown suffix.
    if (format.isEmpty() || !writable.contains(format))
        return QByteArray();
    return format;
}

bool ExportTemplateImage(const TemplateHeader& header, const CObjectLayerList& layers,
                         std::int32_t opacity, const QString& path, QSize size)
{
    const QByteArray format = ExportFormatOfPath(path);
    if (format.isEmpty())
        return false;
    // QSize::isEmpty is also true for a zero or negative side, so any such size falls back to the
    // template's own size.
    const QSize pictureSize = size.isEmpty() ? TemplatePictureSize(header) : size;
    // Checked before rendering, so an oversized picture is never drawn.
    if (pictureSize.width() > kMaxPictureDimension || pictureSize.height() > kMaxPictureDimension)
        return false;
    return SaveThumbnailImage(RenderTemplatePicture(header, layers, opacity, pictureSize), path,
                              format);
}
