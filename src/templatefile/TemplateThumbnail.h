#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class CGdipTextHelper2;
class CObjectLayerList;
struct TemplateHeader;

// How thumbnails are made and where they go: the template thumbnail folder, the image writer's
// format (none: thumbnails are not written) and the helper that labels the layers.
struct ThumbnailSettings
{
    QString folder;
    QByteArray format;
    const CGdipTextHelper2* label = nullptr;
};

// The format of the image writer whose MIME type is exactly `mimeType`; empty when there is none.
QByteArray FindImageWriterFormat(const QByteArray& mimeType);

// The file name of a path without its folder and without the text from its last "." on.
QString FileTitleOfPath(const QString& path);

// The thumbnail of a template file: the thumbnail folder + its file title + ".png".
QString ThumbnailPathOf(const QString& templatePath, const QString& thumbnailFolder);

// The thumbnail's size for a template of width x height: 480 wide when it is wider than high,
// otherwise 270 high, the other side in the template's proportions (truncated).
QSize ThumbnailSize(int width, int height);

// Every layer (visible or not) as an opaque box on a transparent surface of the list's canvas
// size, labelled by `label`, smoothly scaled to the thumbnail size of the template (so that the
// thumbnail has the template's proportions, which the canvas only approaches); a null picture
// when that size is empty.
QImage RenderTemplateThumbnail(const CObjectLayerList& layers, const CGdipTextHelper2* label);

// Writes a thumbnail picture in the image writer's `format`, replacing an existing file only once
// the new one is complete; false (and the old file untouched) on any failure.
bool SaveThumbnailImage(const QImage& thumbnail, const QString& path, const QByteArray& format);

// The thumbnail of the template saved at `templatePath`, into the settings' folder.
bool MakeTemplateThumbnail(const CObjectLayerList& layers, const QString& templatePath,
                           const ThumbnailSettings& settings);

// Save's writing step for a template (its header and layers): the thumbnail, then the template
// file. True when the template file was written; a thumbnail that could not be made does not fail
// the save.
bool SaveTemplateWithThumbnail(const TemplateHeader& header, const CObjectLayerList& layers,
                               const QString& path, const ThumbnailSettings& settings);
