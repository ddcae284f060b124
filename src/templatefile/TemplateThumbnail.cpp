/*
 * Turns a template's layer list into a small picture saved under the template file's title in a
 * thumbnail folder. RenderTemplateThumbnail draws each layer box onto a canvas-sized surface and
 * shrinks it to the size that ThumbnailSize derives from the template's width and height.
 * SaveThumbnailImage then encodes that picture and hands it to QSaveFile. MakeTemplateThumbnail
 * joins the two with the path from ThumbnailPathOf, and SaveTemplateWithThumbnail runs it before
 * writing the template itself.
 */
#include "TemplateThumbnail.h"

#include "TemplateFile.h"
#include "model/CObjectLayerList.h"
#include "model/TemplateHeader.h"
#include "render/CanvasRenderer.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>

QString FileTitleOfPath(const QString& path)
{
    // Only '/' separates folders; with none, lastIndexOf gives -1 and the whole path is the name.
    // "d/a.b.tmplt" gives "a.b", and ".tmplt" gives an empty title.
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QString ThumbnailPathOf(const QString& templatePath, const QString& thumbnailFolder)
{
    return thumbnailFolder + u'/' + FileTitleOfPath(templatePath) + QStringLiteral(".png");
}

QSize ThumbnailSize(int width, int height)
{
    if (width <= 0 || height <= 0)
        return QSize();
    // The 64-bit product keeps height * 480 from overflowing int. 1920x1080 gives 480x270, and
    // 1080x1920 gives 151x270 (1080*270/1920 = 151.875, truncated). A square goes the portrait
    // way, giving 270x270.
    if (width > height)
        return QSize(480, static_cast<int>(std::int64_t{height} * 480 / width));
    return QSize(static_cast<int>(std::int64_t{width} * 270 / height), 270);
}

QByteArray FindImageWriterFormat(const QByteArray& mimeType)
{
    if (!QImageWriter::supportedMimeTypes().contains(mimeType))
        return QByteArray();
    const QList<QByteArray> formats = QImageWriter::imageFormatsForMimeType(mimeType);
    return formats.isEmpty() ? QByteArray() : formats.first();
}

QImage RenderTemplateThumbnail(const CObjectLayerList& layers, const CGdipTextHelper2* label)
{
    const CanvasScale& scale = layers.Scale();
    const QSize size = ThumbnailSize(scale.template_width, scale.template_height);
    if (size.isEmpty() || scale.canvas_width <= 0 || scale.canvas_height <= 0)
        return QImage();
    // Layers are drawn in canvas coordinates, so the surface takes the canvas size; only the final
    // scale maps it to the template's proportions.
    QImage surface(scale.canvas_width, scale.canvas_height, QImage::Format_ARGB32);
    surface.fill(Qt::transparent);
    for (const auto& layer : layers)
        DrawLayerBox(*layer, &surface, label);
    return surface.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool SaveThumbnailImage(const QImage& thumbnail, const QString& path, const QByteArray& format)
{
    if (thumbnail.isNull() || format.isEmpty() || path.isEmpty())
        return false;
    // Encoded in memory first, so that a failed write never leaves half a picture behind.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(thumbnail))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

bool MakeTemplateThumbnail(const CObjectLayerList& layers, const QString& templatePath,
                           const ThumbnailSettings& settings)
{
    // An empty title, as from ".tmplt" or a path ending in "/", would name the thumbnail just
    // ".png" in the folder, so it is refused before any drawing.
    if (FileTitleOfPath(templatePath).isEmpty())
        return false;
    return SaveThumbnailImage(RenderTemplateThumbnail(layers, settings.label),
                              ThumbnailPathOf(templatePath, settings.folder), settings.format);
}

bool SaveTemplateWithThumbnail(const TemplateHeader& header, const CObjectLayerList& layers,
                               const QString& path, const ThumbnailSettings& settings)
{
    MakeTemplateThumbnail(layers, path, settings);
    return WriteTemplateFile(path, header, layers);
}
