#include "CTemplateGridItem.h"

#include "editor/DataFolders.h"
#include "render/CGdipTextHelper2.h"
#include "render/DrawPrimitives.h"
#include "templatefile/FilePath.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace
{
// Width to height, in hundredths, of the pictures that fill the box exactly (16:9 is 177).
constexpr std::int64_t kFillingShapeAbove = 176;
constexpr std::int64_t kFillingShapeBelow = 178;
} // namespace

CTemplateGridItem::~CTemplateGridItem() = default;

Rect CTemplateGridItem::CellRect(int index)
{
    const std::int64_t left = kGridMargin + std::int64_t{kCellWidth} * (index % kColumns);
    const std::int64_t top = kGridMargin + std::int64_t{kCellHeight} * (index / kColumns);
    return Rect{SaturateToInt32(left), SaturateToInt32(top), SaturateToInt32(left + kCellWidth),
                SaturateToInt32(top + kCellHeight)};
}

QRect CTemplateGridItem::FitThumbnail(int pictureWidth, int pictureHeight, QPoint box)
{
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return QRect();
    const std::int64_t w = pictureWidth;
    const std::int64_t h = pictureHeight;
    const std::int64_t shape = w * 100 / h;
    if (shape > kFillingShapeAbove && shape < kFillingShapeBelow)
        return QRect(box, QSize(kBoxWidth, kBoxHeight));
    if (shape >= kFillingShapeBelow)
    {
        const int height = static_cast<int>(kBoxWidth * h / w);
        return QRect(box.x(), box.y() + (kBoxHeight - height) / 2, kBoxWidth, height);
    }
    const int width = static_cast<int>(kBoxHeight * w / h);
    return QRect(box.x() + (kBoxWidth - width) / 2, box.y(), width, kBoxHeight);
}

void CTemplateGridItem::EnsureThumbnail()
{
    if (m_thumbnailLookedUp)
        return;
    m_thumbnailLookedUp = true;
    if (GetPathKind(thumbnail_path) != PathKind::File)
        return;
    auto picture = std::make_unique<CGdipImgHelper>();
    picture->LoadFromFile(thumbnail_path);
    QImage* const bitmap = picture->GetBitmap();
    if (bitmap == nullptr || bitmap->isNull())
        return;
    const QRect place = FitThumbnail(bitmap->width(), bitmap->height(),
                                     QPoint(rect.left + kBoxInset, rect.top + kBoxInset));
    if (place.isEmpty())
        return;
    // Kept at the size it is shown at: a full-size picture per cell would cost a scaling on every
    // paint and hundreds of kilobytes for each cell the user has scrolled past.
    if (bitmap->size() != place.size())
        *bitmap = bitmap->scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    thumbnail = std::move(picture);
    m_thumbnailPlace = place;
}

void CTemplateGridItem::Draw(QPainter& dc, const CGdipTextHelper2* text) const
{
    const int x = rect.left;
    const int y = rect.top;
    if (selected || state == CellState::Pressed)
        FillRectDC(&dc, kSelectedHighlight, x, y, kCellWidth, kCellHeight, kHighlightAlpha);
    else if (state == CellState::Hover)
        FillRectDC(&dc, kHoverHighlight, x, y, kCellWidth, kCellHeight, kHighlightAlpha);
    FillRectDC(&dc, kFrameColour, x + kFrameInset, y + kFrameInset, kFrameWidth, kFrameHeight, 255);
    if (thumbnail)
        thumbnail->DrawImage(&dc, m_thumbnailPlace.x(), m_thumbnailPlace.y(),
                             m_thumbnailPlace.width(), m_thumbnailPlace.height(), 0);

    if (text == nullptr || text->GetFont() == nullptr || name.isEmpty())
        return;
    // The caption is one centred line that the layout never clips: a long name is shortened so
    // that it cannot run into the neighbouring cells.
    const Rect caption = kCaption.Offset(x, y);
    const QFontMetrics metrics(text->FontFor(dc.device()), dc.device());
    const QString shown = metrics.elidedText(BoundedForDisplay(name), Qt::ElideRight,
                                             static_cast<int>(caption.Width()));
    text->DrawTextToDC(&dc, shown, caption, TextCentre | TextVerticalCentre | TextSingleLine);
}
