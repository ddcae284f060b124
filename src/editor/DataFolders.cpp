/*
 * Derives the editor's data folders from the user's documents folder, falling back to home plus
 * "/Documents" and creating that folder on every lookup. PrepareDataFolders creates the tree,
 * GetPathKind tells absent paths from files and folders, and CurrentUserName gives a name limited
 * to file-safe characters.
 */
#include "DataFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{
QString DocumentsFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath() + QStringLiteral("/Documents");
    QDir().mkpath(documents);
    return documents;
}
} // namespace

QString GetDataRoot()
{
    return DocumentsFolder() + QStringLiteral("/Panelora");
}

QString GetTemplateFolder()
{
    return GetDataRoot() + QStringLiteral("/Template");
}

QString GetThumbnailFolder()
{
    return GetDataRoot() + QStringLiteral("/Thumbnail");
}

QString GetTemplateThumbnailFolder()
{
    return GetThumbnailFolder() + QStringLiteral("/Template");
}

void PrepareDataFolders()
{
    const QString root = GetDataRoot();
    // Ordered parent before child, because mkdir creates only the last level and needs the parent
    // to exist.
    const QString folders[] = {root, root + QStringLiteral("/Template"),
                               root + QStringLiteral("/Thumbnail"),
                               root + QStringLiteral("/Thumbnail/Template")};
    for (const QString& folder : folders)
    {
        if (!folder.isEmpty() && GetPathKind(folder) != PathKind::Folder)
            QDir().mkdir(folder);
    }
}

PathKind GetPathKind(const QString& path)
{
    if (path.isEmpty())
        return PathKind::Absent;
    const QFileInfo info(path);
    if (!info.exists())
        return PathKind::Absent;
    return info.isDir() ? PathKind::Folder : PathKind::File;
}

bool DeleteFileQuietly(const QString& path)
{
    if (GetPathKind(path) != PathKind::File)
        return false;
    return QFile::remove(path);
}

QString CurrentUserName()
{
    // An account with no passwd entry falls back to its numeric user id.
    const passwd* account = getpwuid(geteuid());
    QString user =
        account != nullptr ? QString::fromLocal8Bit(account->pw_name) : QString::number(geteuid());
    for (QChar& c : user)
    {
        // Any character other than a letter, a digit, '-', '_' or '.' becomes '_', so "a b/c"
        // becomes "a_b_c".
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_' && c != u'.')
            c = u'_';
    }
    return user;
}
