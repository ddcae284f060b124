#include "PictureFiles.h"

#include "PictureArtwork.h"
#include "PictureCatalog.h"

#include <QDir>
#include <QImage>
#include <QSaveFile>

namespace
{
QString WritePng(const QString& path, int id)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !PaintPicture(id).save(&file, "PNG") || !file.commit())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return {};
}

QString WriteResourceList(const QString& path)
{
    QString list =
        QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n");
    for (const PictureSpec& entry : PictureCatalog())
        list += QStringLiteral("    <file alias=\"png/%1.png\">png/%1.png</file>\n").arg(entry.id);
    list += QStringLiteral("</qresource>\n</RCC>\n");

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(list.toUtf8()) < 0 || !file.commit())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return {};
}
} // namespace

QString WritePictureFiles(const QString& folder)
{
    const QDir root(folder);
    if (!root.mkpath(QStringLiteral("png")))
        return QStringLiteral("cannot create the folder %1")
            .arg(root.filePath(QStringLiteral("png")));
    for (const PictureSpec& entry : PictureCatalog())
    {
        const QString error =
            WritePng(root.filePath(QStringLiteral("png/%1.png").arg(entry.id)), entry.id);
        if (!error.isEmpty())
            return error;
    }
    return WriteResourceList(root.filePath(QStringLiteral("panelora_pictures.qrc")));
}
