/*
 * Writes the generated artwork to disk: every catalog picture as a PNG plus a Qt resource list, or
 * the application icon at several sizes as a hicolor theme tree. Each function returns an empty
 * string on success or a message naming the failing path, and stops at the first failure.
 */
#include "PictureFiles.h"

#include "ApplicationIconArtwork.h"
#include "PictureArtwork.h"
#include "PictureCatalog.h"

#include <QDir>
#include <QImage>
#include <QSaveFile>

namespace
{
// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed save
// leaves any earlier file untouched.
QString WritePng(const QString& path, int id)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !PaintPicture(id).save(&file, "PNG") || !file.commit())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return {};
}

QString WriteImage(const QString& path, const QImage& image)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return {};
}

QString WriteResourceList(const QString& path)
{
    // The list sits in the folder root, so each relative "png/<id>.png" resolves to the pictures
    // written under png.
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
    // mkpath also creates the output folder itself when it is missing.
    if (!root.mkpath(QStringLiteral("png")))
        return QStringLiteral("cannot create the folder %1")
            .arg(root.filePath(QStringLiteral("png")));
    for (const PictureSpec& entry : PictureCatalog())
    {
        const QString error =
            WritePng(root.filePath(QStringLiteral("png/%1.png").arg(entry.id)), entry.id);
        // Pictures written before a failure stay on disk.
        if (!error.isEmpty())
            return error;
    }
    // The resource list is written last, only once every picture has been saved.
    return WriteResourceList(root.filePath(QStringLiteral("panelora_pictures.qrc")));
}

QString WriteIconFiles(const QString& folder)
{
    const QImage icon = artwork::PaintApplicationIcon();
    const QDir root(folder);
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
    {
        // Each size is scaled down from the single 256-pixel rendering, keeping the square shape.
        const QImage scaled =
            icon.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QString sizeFolder = QStringLiteral("%1x%1").arg(size);
        // Every size carries the same picture twice: as the program icon under apps and as the
        // template file icon under mimetypes.
        for (const auto& [context, name] :
             {std::pair{QStringLiteral("apps"), QStringLiteral("panelora-editor.png")},
              std::pair{QStringLiteral("mimetypes"),
                        QStringLiteral("application-x-panelora-template.png")}})
        {
            const QString subfolder = sizeFolder + u'/' + context;
            // Creates nested folders such as "48x48/apps" beneath the chosen folder.
            if (!root.mkpath(subfolder))
                return QStringLiteral("cannot create the folder %1").arg(root.filePath(subfolder));
            const QString error = WriteImage(root.filePath(subfolder + u'/' + name), scaled);
            if (!error.isEmpty())
                return error;
        }
    }
    return {};
}
