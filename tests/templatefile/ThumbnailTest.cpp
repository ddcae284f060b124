/*
 * Checks how a template's thumbnail is named, sized, rendered and written. FileTitleOfPath and
 * ThumbnailSize are tested as plain functions. RenderTemplateThumbnail turns the layer list into
 * an image. MakeTemplateThumbnail writes that image as a PNG named after the template's title in
 * the thumbnail folder, and SaveTemplateWithThumbnail saves the template and then makes its
 * thumbnail. Each fixture test starts from a wiped data root, so the thumbnail folder holds only
 * what that test wrote.
 */
#include "TestSupport.h"

#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/DataFolders.h"
#include "editor/ScreenSize.h"
#include "model/CObjectLayerList.h"
#include "templatefile/TemplateThumbnail.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace
{
class ThumbnailTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // Wiping the data root before recreating the folders keeps files from an earlier test out
        // of the exact folder listings below.
        QDir(GetDataRoot()).removeRecursively();
        PrepareDataFolders();
    }

    CObjectLayerList& Layers() { return *GetEditorContext().document->layers; }

    // Builds a layer whose rectangle is given in template coordinates and converted with the
    // document's scale. The list takes ownership through Append, and the returned pointer lets a
    // test change the layer afterwards.
    CObjectLayer* AddLayer(std::int32_t kind, const Rect& templ)
    {
        auto layer = std::make_unique<CObjectLayer>();
        layer->kind = kind;
        layer->name = QStringLiteral("Layer 01");
        layer->SetTemplateRect(templ, DocScale(), 0);
        return Layers().Append(std::move(layer));
    }

    static QStringList ThumbnailFolderEntries()
    {
        // Hidden entries are listed too, so a leftover temporary or partial file from a write
        // makes the exact-list checks fail.
        return QDir(GetTemplateThumbnailFolder())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST(FileTitleTest, CutsTheFolderAndTheLastExtension)
{
    struct Case
    {
        const char* path;
        const char* title;
    };
    // Only the last extension goes ("Lobby.spring.tmplt" gives "Lobby.spring"). A dot in a folder
    // name is not an extension ("/home/a.b/menu" gives "menu"). A path ending in a slash, or
    // holding only an extension, has an empty title.
    const Case cases[] = {
        {"Lobby.spring.tmplt", "Lobby.spring"},
        {"/home/a/Lobby.spring.tmplt", "Lobby.spring"},
        {"/home/a.b/menu", "menu"},
        {"menu", "menu"},
        {".tmplt", ""},
        {"/home/a/", ""},
        {"", ""},
        {"/메뉴/메뉴 보드.tmplt", "메뉴 보드"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileTitleOfPath(QString::fromUtf8(c.path)).toStdString(), c.title) << c.path;
}

TEST(ThumbnailSizeTest, LandscapeIs480WideOtherwise270High)
{
    struct Case
    {
        int width, height;
        QSize size;
    };
    // Worked examples: a landscape size is 480 wide with height 480*h/w truncated, so 1366 x 768
    // gives 269.8, which becomes 269. Any other shape is 270 high with width 270*w/h, so 1080 x
    // 1920 gives 151.875, which becomes 151, and a square gives 270 x 270. A zero width gives a
    // null QSize, while 1000 x 1 gives a zero height.
    const Case cases[] = {
        {1920, 1080, {480, 270}}, {1080, 1920, {151, 270}},
        {720, 720, {270, 270}},   {3840, 1080, {480, 135}},
        {1080, 3840, {75, 270}},  {1366, 768, {480, 269}},
        {1000, 1, {480, 0}},      {0, 720, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThumbnailSize(c.width, c.height), c.size) << c.width << " x " << c.height;
}

TEST_F(ThumbnailTest, SavingLobbySpringWritesLobbySpringPng)
{
    // On the 480 x 270 thumbnail of a 1920 x 1080 template, this layer covers x 0 to 240 and y 0
    // to 135, so the sample point (120, 70) lies inside it. The hidden layer covers the
    // bottom-right quarter, which holds (360, 200).
    AddLayer(KindVideo, {0, 0, 960, 540});
    CObjectLayer* hidden = AddLayer(KindText, {960, 540, 1920, 1080});
    hidden->visible = 0;
    // A double extension checks that the PNG is named after the title without only its last
    // extension.
    const QString templatePath = GetTemplateFolder() + QStringLiteral("/Lobby.spring.tmplt");
    ASSERT_TRUE(
        SaveTemplateWithThumbnail(Doc(), Layers(), templatePath, GetEditorContext().Thumbnails()));
    EXPECT_TRUE(QFile::exists(templatePath));
    EXPECT_EQ(ThumbnailFolderEntries(), QStringList{QStringLiteral("Lobby.spring.png")});

    const QImage thumbnail(GetTemplateThumbnailFolder() + QStringLiteral("/Lobby.spring.png"));
    ASSERT_EQ(thumbnail.size(), QSize(480, 270));
    // Areas with no layer stay transparent, so the image needs an alpha channel.
    EXPECT_TRUE(thumbnail.hasAlphaChannel());
    EXPECT_EQ(thumbnail.pixelColor(120, 70), QColor(240, 110, 169)) << "opaque video box";
    EXPECT_EQ(thumbnail.pixelColor(360, 200), QColor(64, 220, 224)) << "hidden layers appear too";
}

TEST_F(ThumbnailTest, ATemplateWithoutLayersIsFullyTransparent)
{
    // The template path lies outside the template folder, yet the PNG still lands in the thumbnail
    // folder under the path's title.
    ASSERT_TRUE(MakeTemplateThumbnail(Layers(), QStringLiteral("/elsewhere/Empty.tmplt"),
                                      GetEditorContext().Thumbnails()));
    const QImage thumbnail(GetTemplateThumbnailFolder() + QStringLiteral("/Empty.png"));
    ASSERT_EQ(thumbnail.size(), QSize(480, 270));
    for (int y = 0; y < thumbnail.height(); ++y)
        for (int x = 0; x < thumbnail.width(); ++x)
            ASSERT_EQ(thumbnail.pixelColor(x, y).alpha(), 0) << x << ", " << y;
}

TEST_F(ThumbnailTest, ThumbnailsKeepTheTemplatesProportions)
{
    struct Case
    {
        int width, height;
        const char* orientation;
        QSize size;
    };
    // The canvas only approaches a tall or wide template's proportions (a 3840 x 1080 canvas on a
    // full-HD screen is 1350 x 379, which would make 480 x 134); the thumbnail keeps them.
    for (const Case& c :
         {Case{1080, 1920, "portrait", {151, 270}}, Case{1000, 1000, "portrait", {270, 270}},
          Case{3840, 1080, "landscape", {480, 135}}, Case{1080, 3840, "portrait", {75, 270}}})
    {
        // Each case starts from a fresh editor so that the previous case's document size cannot
        // leak in.
        ResetEditor();
        CEditorContext& context = GetEditorContext();
        context.document->template_width = c.width;
        context.document->template_height = c.height;
        context.document->template_orientation = QString::fromLatin1(c.orientation);
        // The canvas is recomputed from the new template size before rendering, as the editor
        // would after a size change.
        context.document->ComputeCanvasSize();
        EXPECT_EQ(
            RenderTemplateThumbnail(Layers(), GetEditorContext().object_text_helper.get()).size(),
            c.size)
            << c.width << " x " << c.height;
    }
}

TEST_F(ThumbnailTest, NoThumbnailWithoutATitleOrASize)
{
    // An empty title (only ".tmplt") means there is no file name, so nothing is made.
    EXPECT_FALSE(MakeTemplateThumbnail(Layers(), QStringLiteral("/a/.tmplt"),
                                       GetEditorContext().Thumbnails()));
    // A 1000 x 1 template maps to a 480 x 0 thumbnail, which renders as a null image, so making it
    // fails.
    GetEditorContext().document->template_width = 1000;
    GetEditorContext().document->template_height = 1;
    GetEditorContext().document->ComputeCanvasSize();
    EXPECT_TRUE(
        RenderTemplateThumbnail(Layers(), GetEditorContext().object_text_helper.get()).isNull());
    EXPECT_FALSE(MakeTemplateThumbnail(Layers(), QStringLiteral("/a/Flat.tmplt"),
                                       GetEditorContext().Thumbnails()));
    // Neither failure leaves a file behind, not even a partial one.
    EXPECT_TRUE(ThumbnailFolderEntries().isEmpty());
}

TEST_F(ThumbnailTest, AFailedWriteKeepsTheOldPicture)
{
    // The placeholder bytes are not a PNG; they are only compared byte for byte later.
    const QString path = GetTemplateThumbnailFolder() + QStringLiteral("/Menu.png");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old picture");
    old.close();
    AddLayer(KindImage, {0, 0, 1920, 1080});

    // Under a file size limit of 32, the 480 x 270 PNG cannot be written, so the call must fail
    // without touching the existing file.
    EXPECT_FALSE(WithFileSizeLimit(32,
                                   [this]
                                   {
                                       return MakeTemplateThumbnail(
                                           Layers(), QStringLiteral("/x/Menu.tmplt"),
                                           GetEditorContext().Thumbnails());
                                   }));
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old picture"));
    // The failed write leaves no temporary file next to the old picture.
    EXPECT_EQ(ThumbnailFolderEntries(), QStringList{QStringLiteral("Menu.png")});

    // Without the limit, the same call succeeds and replaces the old picture.
    ASSERT_TRUE(MakeTemplateThumbnail(Layers(), QStringLiteral("/x/Menu.tmplt"),
                                      GetEditorContext().Thumbnails()));
    EXPECT_EQ(QImage(path).size(), QSize(480, 270)) << "replaced once it can be";

    // With the thumbnail folder gone, the thumbnail cannot be written, but
    // SaveTemplateWithThumbnail still reports success because the template itself is saved.
    QDir(GetThumbnailFolder()).removeRecursively();
    EXPECT_FALSE(MakeTemplateThumbnail(Layers(), QStringLiteral("/x/Menu.tmplt"),
                                       GetEditorContext().Thumbnails()))
        << "no thumbnail folder";
    EXPECT_TRUE(SaveTemplateWithThumbnail(Doc(), Layers(),
                                          GetTemplateFolder() + QStringLiteral("/Menu.tmplt"),
                                          GetEditorContext().Thumbnails()))
        << "the template is saved all the same";
}
} // namespace
