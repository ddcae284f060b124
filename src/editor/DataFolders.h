#pragma once

#include <QString>

// The data root in the user's documents folder and the folders below it.
QString GetDataRoot();
QString GetTemplateFolder();
QString GetThumbnailFolder();
QString GetTemplateThumbnailFolder();

// Creates the data root, the template folder, the thumbnail folder and the template thumbnail
// folder, each when it is not there yet. Failures are ignored: later file operations report them.
void PrepareDataFolders();

enum class PathKind
{
    Absent = 0,
    Folder = 1,
    File = 2,
};

// What a literal path names (no wildcards).
PathKind GetPathKind(const QString& path);

// Deletes a file; never a folder. True exactly when a file was deleted.
bool DeleteFileQuietly(const QString& path);

// The account this process runs as (not what HOME or USER say), as it may stand in a file name.
QString CurrentUserName();
