/*
 * Returns the size set through SetScreenSizeOverride while one is set, otherwise the primary
 * screen's size, falling back to 1920 x 1080.
 */
#include "ScreenSize.h"

#include <QGuiApplication>
#include <QScreen>

namespace
{
std::optional<QSize>& Override()
{
    static std::optional<QSize> size;
    return size;
}
} // namespace

QSize PrimaryScreenSize()
{
    if (Override())
        return *Override();
    // A process with only a QCoreApplication, or none at all, has no screens to ask.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
        {
            const QSize size = screen->geometry().size();
            if (size.width() > 0 && size.height() > 0)
                return size;
        }
    }
    return QSize(1920, 1080);
}

void SetScreenSizeOverride(std::optional<QSize> size)
{
    Override() = size;
}
