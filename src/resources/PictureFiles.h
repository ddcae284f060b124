#pragma once

#include <QString>

// Writes every catalog picture to <folder>/png/<id>.png and the resource list
// <folder>/panelora_pictures.qrc, which gives each of them the resource path ":/png/<id>.png".
// Returns what went wrong, or an empty string when every file was written.
QString WritePictureFiles(const QString& folder);

// Writes the application icon and the template file icon in the sizes desktops use (16 to 256
// pixels) as a hicolor icon theme: <folder>/<N>x<N>/apps/panelora-editor.png and
// <folder>/<N>x<N>/mimetypes/application-x-panelora-template.png. Returns what went wrong, or an
// empty string.
QString WriteIconFiles(const QString& folder);
