/*
 * A fixed table of every picture id with its pixel size and a readable name, plus a lookup by id
 * and the resource path each picture is loaded from. The generator walks this table to write the
 * PNGs and the resource list, and the resource path matches the aliases that list declares.
 */
#include "PictureCatalog.h"

#include <algorithm>
#include <array>

namespace
{
// Ids run without gaps from 139 to 200, 62 entries in ascending order; the generator writes them
// in this order, and each size must equal what PaintPicture draws for that id.
constexpr auto kCatalog = std::to_array<PictureSpec>({
    {139, 256, 256, "application icon"},
    {140, 152, 105, "resource-pane Image hover"},
    {141, 152, 105, "resource-pane Image normal"},
    {142, 152, 105, "resource-pane Image pressed"},
    {143, 152, 105, "resource-pane Image+Text hover"},
    {144, 152, 105, "resource-pane Image+Text normal"},
    {145, 152, 105, "resource-pane Image+Text pressed"},
    {146, 152, 105, "resource-pane RSS hover"},
    {147, 152, 105, "resource-pane RSS normal"},
    {148, 152, 105, "resource-pane RSS pressed"},
    {149, 152, 105, "resource-pane Text hover"},
    {150, 152, 105, "resource-pane Text normal"},
    {151, 152, 105, "resource-pane Text pressed"},
    {152, 152, 105, "resource-pane Video hover"},
    {153, 152, 105, "resource-pane Video normal"},
    {154, 152, 105, "resource-pane Video pressed"},
    {155, 152, 105, "resource-pane Wallpaper hover"},
    {156, 152, 105, "resource-pane Wallpaper normal"},
    {157, 152, 105, "resource-pane Wallpaper pressed"},
    {158, 30, 30, "layer-pane locked normal"},
    {159, 30, 30, "layer-pane locked hover"},
    {160, 30, 30, "layer-pane locked pressed"},
    {161, 30, 30, "layer-pane locked disabled"},
    {162, 30, 30, "layer-pane delete normal"},
    {163, 30, 30, "layer-pane delete hover"},
    {164, 30, 30, "layer-pane delete pressed"},
    {165, 30, 30, "layer-pane delete disabled"},
    {166, 24, 24, "layer-pane eye visible"},
    {167, 24, 24, "layer-pane eye hidden"},
    {168, 150, 30, "layer-pane tab selected normal"},
    {169, 150, 30, "layer-pane tab selected hover"},
    {170, 150, 30, "layer-pane tab unselected normal"},
    {171, 150, 30, "layer-pane tab unselected hover"},
    {172, 30, 30, "layer-pane unlocked normal"},
    {173, 30, 30, "layer-pane unlocked hover"},
    {174, 30, 30, "layer-pane unlocked pressed"},
    {175, 30, 30, "layer-pane unlocked disabled"},
    {176, 1920, 1080, "start-screen background"},
    {177, 300, 300, "start-screen Template Design hover"},
    {178, 300, 300, "start-screen Template Design normal"},
    {179, 300, 300, "start-screen Template Design pressed"},
    {180, 300, 300, "start-screen Slide Creation hover"},
    {181, 300, 300, "start-screen Slide Creation normal"},
    {182, 300, 300, "start-screen Slide Creation pressed"},
    {183, 300, 300, "start-screen Contents Edit hover"},
    {184, 300, 300, "start-screen Contents Edit normal"},
    {185, 300, 300, "start-screen Contents Edit pressed"},
    {186, 100, 100, "popup frame top-left"},
    {187, 100, 100, "popup frame top"},
    {188, 100, 100, "popup frame top-right"},
    {189, 100, 100, "popup frame left"},
    {190, 100, 100, "popup frame centre"},
    {191, 100, 100, "popup frame right"},
    {192, 100, 100, "popup frame bottom-left"},
    {193, 100, 100, "popup frame bottom"},
    {194, 100, 100, "popup frame bottom-right"},
    {195, 111, 27, "popup button face hover"},
    {196, 111, 27, "popup button face normal"},
    {197, 111, 27, "popup button face pressed"},
    {198, 22, 22, "popup close hover"},
    {199, 22, 22, "popup close normal"},
    {200, 22, 22, "popup close pressed"},
});
} // namespace

// The span views static storage, so it stays valid for the whole program.
std::span<const PictureSpec> PictureCatalog()
{
    return kCatalog;
}

const PictureSpec* FindPicture(int id)
{
    // A linear search over the 62 entries; ids outside 139 to 200 are never found.
    const auto found =
        std::ranges::find_if(kCatalog, [id](const PictureSpec& entry) { return entry.id == id; });
    // The returned pointer points into the static table and never dangles.
    return found == kCatalog.end() ? nullptr : &*found;
}

QString PictureResourcePath(int id)
{
    // For id 150 this gives ":/png/150.png", the alias WriteResourceList declares under prefix
    // "/".
    return QStringLiteral(":/png/%1.png").arg(id);
}
