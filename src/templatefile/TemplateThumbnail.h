#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class CObjectLayerList;

// The file name of a path without its folder and without the text from its last "." on.
QString FileTitleOfPath(const QString& path);

// The thumbnail of a template file: the template thumbnail folder + its file title + ".png".
QString ThumbnailPathOf(const QString& templatePath);
// The same in a thumbnail folder the caller already has.
QString ThumbnailPathOf(const QString& templatePath, const QString& thumbnailFolder);

// The thumbnail's size for a canvas: 480 wide for a landscape canvas, otherwise 270 high.
QSize ThumbnailSize(int canvasWidth, int canvasHeight);

// Every layer (visible or not) as an opaque box on a transparent canvas-size surface, smoothly
// scaled down to the thumbnail size; a null picture when that size is empty.
QImage RenderTemplateThumbnail(const CObjectLayerList& layers);

// Writes a thumbnail picture with the editor's image writer, replacing an existing file only once
// the new one is complete; false (and the old file untouched) on any failure.
bool SaveThumbnailImage(const QImage& thumbnail, const QString& path);

// The thumbnail of the template saved at `templatePath`, into the template thumbnail folder.
bool MakeTemplateThumbnail(const CObjectLayerList& layers, const QString& templatePath);

// Save's writing step: the thumbnail, then the template file. True when the template file was
// written; a thumbnail that could not be made does not fail the save.
bool SaveTemplateWithThumbnail(const CObjectLayerList& layers, const QString& path);
