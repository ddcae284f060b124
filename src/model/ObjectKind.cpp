/*
 * Maps a raw 32-bit kind to its default box colour and to its localized name, so out-of-range
 * values reach both functions.
 */
#include "ObjectKind.h"

#include "strings/CStringRSCHelper.h"

COLORREF KindColor(std::int32_t kind)
{
    switch (kind)
    {
    case KindWallpaper:
        return 0x00DFF5F5;
    case KindText:
        return 0x00E0DC40;
    case KindImageText:
        return 0x0050A600;
    case KindVideo:
        return 0x00A96EF0;
    case KindRss:
        return 0x0059BAFF;
    case KindImage:
    default:
        return 0x0030FFB0;
    }
}

QString GetKindName(std::int32_t kind)
{
    if (kind < KindWallpaper || kind > KindRss)
        return QString();
    return GetString(kind + 5);
}
