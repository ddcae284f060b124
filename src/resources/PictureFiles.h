#pragma once

#include <QString>

// Writes every catalog picture to <folder>/png/<id>.png and the resource list
// <folder>/panelora_pictures.qrc, which gives each of them the resource path ":/png/<id>.png".
// Returns what went wrong, or an empty string when every file was written.
QString WritePictureFiles(const QString& folder);
