#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

// A picture ready to be placed on a PDF page: its 8-bit RGB rows, compressed as PDF's FlateDecode
// reads them. Making one is the costly part (conversion and compression), so that it can run on
// any thread; writing the pages then only copies bytes.
struct PdfImage
{
    int width = 0;
    int height = 0;
    QByteArray deflated;
};

// The picture (of any format; its alpha is dropped) as a PdfImage; an empty one for a null picture.
PdfImage MakePdfImage(const QImage& picture);

// Where an image goes on a page, in points (1/72 inch) from the page's bottom-left corner.
struct PdfPlacement
{
    int image = 0;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct PdfPage
{
    std::vector<PdfPlacement> placements;
};

// A4 in points.
inline constexpr double kA4Width = 595.28;
inline constexpr double kA4Height = 841.89;

// Writes a PDF of A4 pages, each showing its placed images (indexes into `images`; an empty image
// or an index outside them is left out), with `title` (Latin-1) in its document information. The
// file is replaced only by a complete new one; false on any failure, the old file then as it was.
bool WritePdfImagePages(const QString& path, const std::vector<PdfImage>& images,
                        const std::vector<PdfPage>& pages, const QString& title);
