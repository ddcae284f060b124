/*
 * Checks the functions that find and prepare the editor's data folders under the Documents
 * location, and the ones that classify and delete paths. The fixture wipes Documents before each
 * test. The first test asserts that Documents lies under the test home, so the wipe never reaches
 * a real home folder. PrepareDataFolders must be safe to call twice and must leave a file alone
 * where a folder belongs. GetPathKind must take paths literally, and DeleteFileQuietly must remove
 * only plain files.
 */
#include "TestSupport.h"

#include "editor/DataFolders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace
{
class DataFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test starts with no data folders, so every one it sees was made by the code under
        // test.
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .removeRecursively();
    }

    static void Touch(const QString& path)
    {
        // Opening for writing creates an empty file. A failed ASSERT here leaves only this helper,
        // not the calling test.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
};

TEST_F(DataFoldersTest, DataRootLivesInTheDocumentsFolder)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(documents.startsWith(TestHome())) << "tests never touch the real home";
    EXPECT_EQ(GetDataRoot(), documents + QStringLiteral("/Panelora"));
    EXPECT_EQ(GetPathKind(documents), PathKind::Folder) << "asking for it creates it";
    EXPECT_EQ(GetTemplateFolder(), GetDataRoot() + QStringLiteral("/Template"));
    EXPECT_EQ(GetThumbnailFolder(), GetDataRoot() + QStringLiteral("/Thumbnail"));
    EXPECT_EQ(GetTemplateThumbnailFolder(), GetDataRoot() + QStringLiteral("/Thumbnail/Template"));
}

TEST_F(DataFoldersTest, PrepareMakesTheFourFoldersOnce)
{
    PrepareDataFolders();
    // The second call finds every folder already there and must leave them as they are.
    PrepareDataFolders();
    for (const QString& folder :
         {GetDataRoot(), GetTemplateFolder(), GetThumbnailFolder(), GetTemplateThumbnailFolder()})
        EXPECT_EQ(GetPathKind(folder), PathKind::Folder) << folder.toStdString();
}

TEST_F(DataFoldersTest, PrepareLeavesAFileInTheWayAlone)
{
    QDir().mkpath(GetDataRoot());
    // A plain file takes the Thumbnail folder's place.
    Touch(GetThumbnailFolder());
    PrepareDataFolders();
    EXPECT_EQ(GetPathKind(GetTemplateFolder()), PathKind::Folder);
    EXPECT_EQ(GetPathKind(GetThumbnailFolder()), PathKind::File);
    // The template thumbnail folder would go inside the file, so it cannot be made. The Template
    // folder is still made, so preparation goes past the failure.
    EXPECT_EQ(GetPathKind(GetTemplateThumbnailFolder()), PathKind::Absent);
}

TEST_F(DataFoldersTest, PathKindsOfLiteralPaths)
{
    const QString folder = TestHome() + QStringLiteral("/kinds");
    QDir().mkpath(folder);
    Touch(folder + QStringLiteral("/a file.tmplt"));
    struct Case
    {
        QString path;
        PathKind expected;
    };
    const Case cases[] = {
        {folder, PathKind::Folder},
        {folder + QStringLiteral("/a file.tmplt"), PathKind::File},
        {folder + QStringLiteral("/missing"), PathKind::Absent},
        {folder + QStringLiteral("/*"), PathKind::Absent},
        {QString(), PathKind::Absent},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetPathKind(c.path), c.expected) << c.path.toStdString();
}

TEST_F(DataFoldersTest, DeleteFileQuietlyNeverDeletesAFolder)
{
    const QString folder = TestHome() + QStringLiteral("/deleting");
    const QString file = folder + QStringLiteral("/old.png");
    const QString link = TestHome() + QStringLiteral("/link to deleting");
    QDir().mkpath(folder);
    Touch(file);
    QFile::remove(link);
    // A symbolic link to the folder. DeleteFileQuietly must refuse it, so a link is no way to
    // delete a folder.
    ASSERT_TRUE(QFile::link(folder, link));

    EXPECT_FALSE(DeleteFileQuietly(folder));
    EXPECT_FALSE(DeleteFileQuietly(link));
    // A missing file gives false, not an error.
    EXPECT_FALSE(DeleteFileQuietly(folder + QStringLiteral("/missing.png")));
    EXPECT_EQ(GetPathKind(folder), PathKind::Folder);
    EXPECT_TRUE(DeleteFileQuietly(file));
    EXPECT_EQ(GetPathKind(file), PathKind::Absent);
}
} // namespace
