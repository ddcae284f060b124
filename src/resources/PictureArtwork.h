#pragma once

#include <QImage>

// Draws the picture of a catalog id (Format_ARGB32, the catalog's size), or returns a null picture
// for any other id. The same id always gives the same pixels: nothing depends on fonts, time or
// chance.
QImage PaintPicture(int id);
