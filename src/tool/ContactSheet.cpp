/*
 * Draws contact-sheet cells as images and places them on PDF pages. Cell sizes come from the A4
 * page less its margins and gaps, shared among the columns and rows. RenderSheetCell draws one
 * cell at those sizes converted to dots. LayOutSheet gives each cell index a page and a position
 * in points, so the caller pairs cell i's image with placement i.
 */
#include "ContactSheet.h"

#include "document/TemplateDocument.h"
#include "render/CGdipTextHelper2.h"
#include "render/TemplatePicture.h"
#include "templatefile/FilePath.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace
{
// Page margins and the gap between cells, in points.
constexpr double kMargin = 36.0;
constexpr double kGap = 18.0;
// Two columns share one gap and three rows share two. A cell is therefore the page width less two
// margins and one gap, halved, and the page height less two margins and two gaps, divided by
// three.
constexpr double kCellWidth = (kA4Width - 2 * kMargin - (kSheetColumns - 1) * kGap) / kSheetColumns;
constexpr double kCellHeight = (kA4Height - 2 * kMargin - (kSheetRows - 1) * kGap) / kSheetRows;
// Cells are drawn at 150 dots per inch: sharp on paper, small enough for hundreds of templates.
constexpr double kDotsPerPoint = 150.0 / 72.0;

constexpr QRgb kPictureFrame = 0xFFA0A0A0;
constexpr QRgb kFailedBackground = 0xFFF2F2F2;
constexpr QRgb kFailedText = 0xFFB00020;
constexpr QRgb kDetailText = 0xFF505050;

int Dots(double points)
{
    // Points become whole dots at 150 per 72, rounded to nearest. A 14-point line is 29.17, so 29
    // dots, which makes the three-line band 87 dots high.
    return static_cast<int>(std::lround(points * kDotsPerPoint));
}

QFont SheetFont(double points, bool bold)
{
    EnsureTahomaFont();
    QFont font(QStringLiteral("Tahoma"));
    // The font is sized in dots like the cell, so type and picture scale together.
    font.setPixelSize(Dots(points));
    font.setBold(bold);
    return font;
}

// One line of the cell's text band, cut with an ellipsis where it is too long.
void TextLine(QPainter& painter, const QFont& font, QRgb colour, const QRect& line,
              const QString& text)
{
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(colour));
    // Text is elided in the middle, so both the start and the end of a long path or title stay
    // readable.
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideMiddle, line.width());
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}
} // namespace

QImage RenderSheetCell(const QString& path, const TemplateDocument* document, std::int32_t opacity)
{
    QImage cell(Dots(kCellWidth), Dots(kCellHeight), QImage::Format_RGB32);
    cell.fill(Qt::white);
    const QFont titleFont = SheetFont(11.0, true);
    const QFont detailFont = SheetFont(9.0, false);
    const int lineHeight = Dots(14.0);
    // The band holds three lines at the cell's bottom, and the picture area ends 6 points above
    // it.
    const QRect band(0, cell.height() - 3 * lineHeight, cell.width(), 3 * lineHeight);
    const QRect area(0, 0, cell.width(), band.top() - Dots(6.0));
    const QString fileName = FilePathForDisplay(QFileInfo(path).fileName());

    QPainter painter(&cell);
    if (document == nullptr)
    {
        painter.fillRect(area, QColor::fromRgba(kFailedBackground));
        TextLine(painter, titleFont, kFailedText, area.adjusted(Dots(8.0), 0, -Dots(8.0), 0),
                 QStringLiteral("Failed to open Template."));
        TextLine(painter, titleFont, kFailedText, band.adjusted(0, 0, 0, -2 * lineHeight),
                 fileName);
        TextLine(painter, detailFont, kDetailText, band.adjusted(0, lineHeight, 0, -lineHeight),
                 FilePathForDisplay(QFileInfo(path).absolutePath()));
        return cell;
    }

    const QSize own = TemplatePictureSize(*document);
    // Two dots are kept back for the one-dot frame drawn just outside the picture. The minimum of
    // 1x1 still renders a template whose fitted size comes out empty.
    const QSize fitted = own.scaled(area.size() - QSize(2, 2), Qt::KeepAspectRatio);
    const QImage picture = RenderTemplatePicture(*document, *document->layers, opacity,
                                                 fitted.expandedTo(QSize(1, 1)));
    // The picture is centred in the area; an odd leftover dot goes to the right or bottom through
    // integer division.
    const QPoint at(area.left() + (area.width() - picture.width()) / 2,
                    area.top() + (area.height() - picture.height()) / 2);
    painter.drawImage(at, picture);
    painter.setPen(QColor::fromRgba(kPictureFrame));
    painter.drawRect(QRect(at - QPoint(1, 1), picture.size() + QSize(1, 1)));

    // A template without a title is listed under its file name.
    const QString title = document->template_title.isEmpty() ? fileName : document->template_title;
    TextLine(painter, titleFont, 0xFF000000, band.adjusted(0, 0, 0, -2 * lineHeight), title);
    TextLine(painter, detailFont, kDetailText, band.adjusted(0, lineHeight, 0, -lineHeight),
             fileName);
    TextLine(painter, detailFont, kDetailText, band.adjusted(0, 2 * lineHeight, 0, 0),
             QStringLiteral("%1 × %2, %3, %4 layers")
                 .arg(document->template_width)
                 .arg(document->template_height)
                 .arg(document->template_orientation)
                 .arg(document->layers->GetCount()));
    return cell;
}

std::vector<PdfPage> LayOutSheet(int count)
{
    std::vector<PdfPage> pages;
    for (int i = 0; i < count; ++i)
    {
        // Every kSheetCellsPerPage cells start a new page, so cell 7 is slot 1 of page two, in
        // column 1 and row 0. Rows count down from the page's top, and the placement carries the
        // cell's bottom edge, top - kCellHeight.
        const int slot = i % kSheetCellsPerPage;
        if (slot == 0)
            pages.emplace_back();
        const int column = slot % kSheetColumns;
        const int row = slot / kSheetColumns;
        const double x = kMargin + column * (kCellWidth + kGap);
        const double top = kA4Height - kMargin - row * (kCellHeight + kGap);
        pages.back().placements.push_back(
            PdfPlacement{i, x, top - kCellHeight, kCellWidth, kCellHeight});
    }
    return pages;
}
