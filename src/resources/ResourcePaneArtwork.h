#pragma once

#include "ArtworkStyle.h"

#include <QImage>

namespace artwork
{
// The six kinds of layer the resource pane offers, in the pane's order.
enum class TileKind
{
    Wallpaper,
    Image,
    Text,
    ImageText,
    Video,
    Rss,
};

// One 152 x 105 button of the resource pane, opaque: a flat tile in the kind's colour with a small
// pictogram of the kind in its top-left corner (the label goes in the middle at run time). Under
// the mouse the tile is lighter with a soft inner edge; pressed it keeps the normal tile and gains
// a 3-pixel accent border.
QImage PaintResourceTile(TileKind kind, ButtonState state);
} // namespace artwork
