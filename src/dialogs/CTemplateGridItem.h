#pragma once

#include "model/ColorRef.h"
#include "model/Rect.h"
#include "render/CGdipImgHelper.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>

class CGdipTextHelper2;
class QPainter;

// What the mouse is doing to a cell.
enum class CellState : std::int32_t
{
    Normal = 0,
    Hover = 1,
    Pressed = 2,
};

// One saved template in the gallery: its cell in the grid, its mouse state, its file and its
// thumbnail. The thumbnail is read from disk the first time the cell is shown and kept from then
// on, already fitted to the thumbnail box; a thumbnail that is missing or cannot be decoded leaves
// the cell without a picture, showing the grey frame and the name only.
class CTemplateGridItem
{
public:
    // The grid: cells of 216 x 168, three to a row, the first at (12, 12) of the content.
    static constexpr int kCellWidth = 216;
    static constexpr int kCellHeight = 168;
    static constexpr int kColumns = 3;
    static constexpr int kGridMargin = 12;
    // Inside a cell at (x, y): the grey frame at (x + 10, y + 10), 196 x 112, around the
    // thumbnail box at (x + 12, y + 12), 192 x 108; the caption from (x + 6, y + 124) to
    // (x + 204, y + 160).
    static constexpr int kFrameInset = 10;
    static constexpr int kFrameWidth = 196;
    static constexpr int kFrameHeight = 112;
    static constexpr int kBoxInset = 12;
    static constexpr int kBoxWidth = 192;
    static constexpr int kBoxHeight = 108;
    static constexpr Rect kCaption{6, 124, 204, 160};
    // Selected or pressed cells are tinted blue, a hovered one black, both at alpha 31.
    static constexpr COLORREF kSelectedHighlight = 0xFF0000; // RGB(0, 0, 255)
    static constexpr COLORREF kHoverHighlight = 0x000000;
    static constexpr int kHighlightAlpha = 31;
    static constexpr COLORREF kFrameColour = 0xAFAFAF;

    CTemplateGridItem() = default;
    CTemplateGridItem(const CTemplateGridItem&) = delete;
    CTemplateGridItem& operator=(const CTemplateGridItem&) = delete;
    virtual ~CTemplateGridItem();

    // The cell of gallery position `index`, in content coordinates.
    static Rect CellRect(int index);
    // Where a picture of `pictureWidth` x `pictureHeight` goes in the thumbnail box whose top-left
    // corner is `box`: a 16:9 picture fills the box, a wider one spans its width and is centred
    // vertically, a narrower one spans its height and is centred horizontally (integer
    // arithmetic, truncating). Empty for a picture without pixels or one that would shrink to
    // nothing.
    static QRect FitThumbnail(int pictureWidth, int pictureHeight, QPoint box);

    // Reads the thumbnail file the first time it is called and keeps the picture scaled to its
    // place in the box; later calls change nothing. A missing or undecodable file leaves the cell
    // without a picture for good.
    void EnsureThumbnail();
    bool ThumbnailLookedUp() const { return m_thumbnailLookedUp; }
    // Where the kept picture is drawn, in content coordinates; empty without a picture.
    QRect ThumbnailPlace() const { return m_thumbnailPlace; }

    // Draws the cell: the highlight for its state, the frame, the thumbnail (when one was read)
    // and the name with `text` (nothing without a helper), shortened with an ellipsis when it is
    // wider than the caption.
    void Draw(QPainter& dc, const CGdipTextHelper2* text) const;

    // Position in the gallery, from 0.
    std::int32_t index = 0;
    // The cell, in content coordinates.
    Rect rect;
    CellState state = CellState::Normal;
    // The state before the mouse event being handled.
    CellState previous_state = CellState::Normal;
    bool selected = false;
    // The template's file title.
    QString name;
    QString path;
    QString thumbnail_path;
    // The decoded thumbnail, fitted to its place; none until read and for a missing or damaged
    // file.
    std::unique_ptr<CGdipImgHelper> thumbnail;

private:
    bool m_thumbnailLookedUp = false;
    QRect m_thumbnailPlace;
};
