/*
 * Maps each catalog id to the painter call that draws it, then converts the result to
 * unpremultiplied ARGB32 for saving. The ids here must match PictureCatalog.cpp one for one, and
 * each painter's size must match its catalog entry, since PictureFiles writes one PNG per catalog
 * entry by calling PaintPicture. The order of states differs from group to group, so each case has
 * to be read on its own.
 */
#include "PictureArtwork.h"

#include "ApplicationIconArtwork.h"
#include "LayerPaneArtwork.h"
#include "PopupSkinArtwork.h"
#include "ResourcePaneArtwork.h"
#include "StartScreenArtwork.h"

namespace
{
using artwork::ButtonState;
using artwork::FramePiece;
using artwork::StartMode;
using artwork::TileKind;

// Returns the image exactly as the painter made it; PaintPicture handles the format.
QImage PaintArtwork(int id)
{
    switch (id)
    {
    // The icon is the only 256 x 256 picture.
    case 139:
        return artwork::PaintApplicationIcon();
    // Resource tiles take six kinds in three states, ordered Hover, Normal, Pressed within each
    // kind.
    case 140:
        return artwork::PaintResourceTile(TileKind::Image, ButtonState::Hover);
    case 141:
        return artwork::PaintResourceTile(TileKind::Image, ButtonState::Normal);
    case 142:
        return artwork::PaintResourceTile(TileKind::Image, ButtonState::Pressed);
    case 143:
        return artwork::PaintResourceTile(TileKind::ImageText, ButtonState::Hover);
    case 144:
        return artwork::PaintResourceTile(TileKind::ImageText, ButtonState::Normal);
    case 145:
        return artwork::PaintResourceTile(TileKind::ImageText, ButtonState::Pressed);
    case 146:
        return artwork::PaintResourceTile(TileKind::Rss, ButtonState::Hover);
    case 147:
        return artwork::PaintResourceTile(TileKind::Rss, ButtonState::Normal);
    case 148:
        return artwork::PaintResourceTile(TileKind::Rss, ButtonState::Pressed);
    case 149:
        return artwork::PaintResourceTile(TileKind::Text, ButtonState::Hover);
    case 150:
        return artwork::PaintResourceTile(TileKind::Text, ButtonState::Normal);
    case 151:
        return artwork::PaintResourceTile(TileKind::Text, ButtonState::Pressed);
    case 152:
        return artwork::PaintResourceTile(TileKind::Video, ButtonState::Hover);
    case 153:
        return artwork::PaintResourceTile(TileKind::Video, ButtonState::Normal);
    case 154:
        return artwork::PaintResourceTile(TileKind::Video, ButtonState::Pressed);
    case 155:
        return artwork::PaintResourceTile(TileKind::Wallpaper, ButtonState::Hover);
    case 156:
        return artwork::PaintResourceTile(TileKind::Wallpaper, ButtonState::Normal);
    case 157:
        return artwork::PaintResourceTile(TileKind::Wallpaper, ButtonState::Pressed);
    // Closed-padlock buttons, ordered Normal, Hover, Pressed, Disabled, unlike the tiles.
    case 158:
        return artwork::PaintLockButton(true, ButtonState::Normal);
    case 159:
        return artwork::PaintLockButton(true, ButtonState::Hover);
    case 160:
        return artwork::PaintLockButton(true, ButtonState::Pressed);
    case 161:
        return artwork::PaintLockButton(true, ButtonState::Disabled);
    // Delete buttons follow the same four-state order as the lock buttons.
    case 162:
        return artwork::PaintDeleteButton(ButtonState::Normal);
    case 163:
        return artwork::PaintDeleteButton(ButtonState::Hover);
    case 164:
        return artwork::PaintDeleteButton(ButtonState::Pressed);
    case 165:
        return artwork::PaintDeleteButton(ButtonState::Disabled);
    // Visible eye first, then the hidden one.
    case 166:
        return artwork::PaintEye(true);
    case 167:
        return artwork::PaintEye(false);
    // Current tab normal and hover, then the other tab normal and hover.
    case 168:
        return artwork::PaintTab(true, ButtonState::Normal);
    case 169:
        return artwork::PaintTab(true, ButtonState::Hover);
    case 170:
        return artwork::PaintTab(false, ButtonState::Normal);
    case 171:
        return artwork::PaintTab(false, ButtonState::Hover);
    // Open-padlock buttons come after the tabs, in the same four-state order as the closed ones.
    case 172:
        return artwork::PaintLockButton(false, ButtonState::Normal);
    case 173:
        return artwork::PaintLockButton(false, ButtonState::Hover);
    case 174:
        return artwork::PaintLockButton(false, ButtonState::Pressed);
    case 175:
        return artwork::PaintLockButton(false, ButtonState::Disabled);
    // The start-screen background is the only 1920 x 1080 picture.
    case 176:
        return artwork::PaintStartBackground();
    // Start buttons take three modes in three states, Hover first.
    case 177:
        return artwork::PaintStartButton(StartMode::TemplateDesign, ButtonState::Hover);
    case 178:
        return artwork::PaintStartButton(StartMode::TemplateDesign, ButtonState::Normal);
    case 179:
        return artwork::PaintStartButton(StartMode::TemplateDesign, ButtonState::Pressed);
    case 180:
        return artwork::PaintStartButton(StartMode::SlideCreation, ButtonState::Hover);
    case 181:
        return artwork::PaintStartButton(StartMode::SlideCreation, ButtonState::Normal);
    case 182:
        return artwork::PaintStartButton(StartMode::SlideCreation, ButtonState::Pressed);
    case 183:
        return artwork::PaintStartButton(StartMode::ContentsEdit, ButtonState::Hover);
    case 184:
        return artwork::PaintStartButton(StartMode::ContentsEdit, ButtonState::Normal);
    case 185:
        return artwork::PaintStartButton(StartMode::ContentsEdit, ButtonState::Pressed);
    // The nine popup frame pieces run row by row, top-left to bottom-right.
    case 186:
        return artwork::PaintFramePiece(FramePiece::TopLeft);
    case 187:
        return artwork::PaintFramePiece(FramePiece::Top);
    case 188:
        return artwork::PaintFramePiece(FramePiece::TopRight);
    case 189:
        return artwork::PaintFramePiece(FramePiece::Left);
    case 190:
        return artwork::PaintFramePiece(FramePiece::Centre);
    case 191:
        return artwork::PaintFramePiece(FramePiece::Right);
    case 192:
        return artwork::PaintFramePiece(FramePiece::BottomLeft);
    case 193:
        return artwork::PaintFramePiece(FramePiece::Bottom);
    case 194:
        return artwork::PaintFramePiece(FramePiece::BottomRight);
    // Popup button faces and close buttons go back to Hover, Normal, Pressed.
    case 195:
        return artwork::PaintPopupButtonFace(ButtonState::Hover);
    case 196:
        return artwork::PaintPopupButtonFace(ButtonState::Normal);
    case 197:
        return artwork::PaintPopupButtonFace(ButtonState::Pressed);
    case 198:
        return artwork::PaintCloseButton(ButtonState::Hover);
    case 199:
        return artwork::PaintCloseButton(ButtonState::Normal);
    case 200:
        return artwork::PaintCloseButton(ButtonState::Pressed);
    // Unknown ids give a null image, which stays null after conversion.
    default:
        return {};
    }
}
} // namespace

// The painters draw into premultiplied pictures; conversion to plain ARGB32 stores straight alpha,
// which is what PNG files hold.
QImage PaintPicture(int id)
{
    return PaintArtwork(id).convertToFormat(QImage::Format_ARGB32);
}
