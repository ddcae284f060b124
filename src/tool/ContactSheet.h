#pragma once

#include "PdfImagePages.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

class TemplateDocument;

// A contact sheet of templates: A4 pages in portrait, each with up to kSheetColumns x kSheetRows
// cells in reading order. A cell shows a template's picture (as the canvas shows it, landscape or
// portrait, in its own proportions) over its title, its file name and its size; the cell of a file
// that could not be read shows its name and the failure instead.
inline constexpr int kSheetColumns = 2;
inline constexpr int kSheetRows = 3;
inline constexpr int kSheetCellsPerPage = kSheetColumns * kSheetRows;

// A cell's picture: the template read into `document` (none for a file that could not be read),
// found at `path`, its layers at `opacity` percent.
QImage RenderSheetCell(const QString& path, const TemplateDocument* document, std::int32_t opacity);

// The cells' places on the pages, for `count` cells whose images are 0 to count - 1.
std::vector<PdfPage> LayOutSheet(int count);
