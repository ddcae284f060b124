/*
 * Drives the screen commands (new, save, reopen, change screen size, export a picture) through the
 * editor with scripted answers in place of dialogs, and checks the saved files, thumbnails and
 * pictures they produce. Each test queues the answers in `prompts` before the command that asks
 * for them, then reads what the command logged or wrote. The fixture gives every test an empty
 * `screens` folder and Template Design mode. `MakeAndSave` puts an open, saved, unmodified
 * template in place, which most tests need first.
 */
#include "ScriptedPrompts.h"
#include "TestSupport.h"

#include "canvas/ObjectOperations.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/DataFolders.h"
#include "editor/ScreenCommands.h"
#include "editor/TemplateCommands.h"
#include "model/CObjectLayerList.h"
#include "templatefile/TemplateThumbnail.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

namespace
{
// Template Design on a 1920 x 1080 screen, with a folder to save into.
class ScreenCommandsTest : public EditorTest
{
protected:
    void SetUp() override
    {
        // The old script is destroyed before the editor is reset and a new one is made after it.
        // The loop tests also call SetUp again on a live fixture, so this order keeps two scripts
        // from existing at once.
        prompts.reset();
        EditorTest::SetUp();
        prompts = std::make_unique<ScriptedPrompts>();
        // A fixed seed makes every run draw the same random numbers, so the saved bytes can be
        // compared between runs.
        Doc().Random().Seed(7);
        Context().mode = ModeTemplateDesign;
        folder = TestHome() + QStringLiteral("/screens");
        // Emptying the folder first means no file from an earlier case already exists at an export
        // or save path. Otherwise the command would ask before overwriting and use up a queued
        // confirm.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        PrepareDataFolders();
    }

    static CEditorContext& Context() { return GetEditorContext(); }
    QString Path(const QString& name) const { return folder + u'/' + name; }

    // New with the form's answer, two layers added, saved as `name`.
    void MakeAndSave(const QString& name, int width, int height)
    {
        // Each queue entry answers one prompt, in order: the New form first, then the save file
        // chooser.
        prompts->newTemplates = {NewTemplateForm{name, width, height}};
        NewTemplate(Context());
        AddLayerOfKind(Context(), KindImage);
        AddLayerOfKind(Context(), KindVideo);
        prompts->savePaths = {Path(name + QStringLiteral(".tmplt"))};
        // An ASSERT in a void helper only returns from the helper, so a failed save here does not
        // stop the calling test by itself.
        ASSERT_TRUE(SaveTemplate(Context()));
    }

    std::unique_ptr<ScriptedPrompts> prompts;
    QString folder;
};

TEST_F(ScreenCommandsTest, TemplatesOfAnySizeSaveReopenAndPictureInTheirProportions)
{
    struct Case
    {
        const char* name;
        int width, height;
        const char* orientation;
        QSize thumbnail;
    };
    // The expected thumbnails fit each template inside 480 x 270 and keep its proportions. For
    // example, the 1080 x 3840 tower has a height of 270 and a width of 1080*270/3840 = 75.9,
    // which is expected as 75.
    const Case cases[] = {
        {"wall", 3840, 2160, "landscape", {480, 270}},
        {"tower", 1080, 3840, "portrait", {75, 270}},
        {"bar", 3840, 1080, "landscape", {480, 135}},
    };
    for (const Case& c : cases)
    {
        // Each case starts over from a fresh editor and an emptied folder.
        SetUp();
        const QString name = QString::fromLatin1(c.name);
        MakeAndSave(name, c.width, c.height);
        const QByteArray saved = ReadTestFile(Path(name + QStringLiteral(".tmplt")));
        // The size must reach the file as the plain XML elements, not only the document fields.
        EXPECT_TRUE(saved.contains(
            QStringLiteral("<template_width>%1</template_width>").arg(c.width).toUtf8()))
            << c.name;
        EXPECT_TRUE(saved.contains(
            QStringLiteral("<template_height>%1</template_height>").arg(c.height).toUtf8()))
            << c.name;

        // Reopened, it is the template that was saved, and it saves to the same bytes.
        prompts.reset();
        // Resetting the editor drops the open template, so the reopen below has to rebuild
        // everything from the file alone.
        ResetEditor();
        prompts = std::make_unique<ScriptedPrompts>();
        Context().mode = ModeTemplateDesign;
        ASSERT_TRUE(OpenTemplateAt(Context(), Path(name + QStringLiteral(".tmplt")))) << c.name;
        EXPECT_EQ(Doc().template_width, c.width) << c.name;
        EXPECT_EQ(Doc().template_height, c.height) << c.name;
        EXPECT_EQ(Doc().template_orientation, QString::fromLatin1(c.orientation)) << c.name;
        // Saving the reopened template gives the exact bytes written before, so nothing is lost or
        // reordered by the round trip.
        EXPECT_EQ(TemplateBytes(), saved) << c.name;

        // The thumbnail is found from the template's path and the thumbnail folder, not beside the
        // template.
        EXPECT_EQ(QImage(ThumbnailPathOf(Path(name + QStringLiteral(".tmplt")),
                                         GetTemplateThumbnailFolder()))
                      .size(),
                  c.thumbnail)
            << c.name;
        const QString picture = Path(name + QStringLiteral(".png"));
        prompts->exportPaths = {picture};
        ASSERT_TRUE(ExportImage(Context())) << c.name;
        // The exported picture has the full template size, not the canvas size.
        EXPECT_EQ(QImage(picture).size(), QSize(c.width, c.height)) << c.name;
    }
}

TEST_F(ScreenCommandsTest, ScreenSizeOffersThePresentSizeAndChangesItInOneStep)
{
    MakeAndSave(QStringLiteral("lobby"), 1920, 1080);
    const QByteArray saved = TemplateBytes();
    const Rect image = DocLayers().GetAt(0)->template_rect;
    const int steps = Doc().undo_stack->count();

    // A null form answer cancels the dialog. The log shows the dialog was still offered the
    // current size.
    prompts->screenSizes = {std::nullopt};
    EXPECT_FALSE(ChangeScreenSize(Context()));
    EXPECT_EQ(prompts->log.last(), QStringLiteral("screen size: 1920 x 1080"));
    EXPECT_EQ(Doc().modified(), 0) << "cancelled";

    // Going from 1920 x 1080 to 3840 x 2160 with ScaleWithScreen multiplies every layer coordinate
    // by 3840/1920 = 2.
    prompts->screenSizes = {ScreenSizeForm{3840, 2160, LayerFit::ScaleWithScreen}};
    EXPECT_TRUE(ChangeScreenSize(Context()));
    EXPECT_EQ(Doc().template_width, 3840);
    // The canvas keeps its on-screen width while the template doubles.
    EXPECT_EQ(Doc().canvas_width, 1280) << "the same canvas shows the larger template";
    EXPECT_EQ(DocLayers().GetAt(0)->template_rect,
              (Rect{2 * image.left, 2 * image.top, 2 * image.right, 2 * image.bottom}));
    EXPECT_EQ(Doc().modified(), 1);
    // The whole change is a single undo step, so one Undo below brings back the saved bytes and
    // the unmodified state.
    EXPECT_EQ(Doc().undo_stack->count(), steps + 1);
    Doc().Undo();
    EXPECT_EQ(TemplateBytes(), saved);
    EXPECT_EQ(Doc().modified(), 0);
}

TEST_F(ScreenCommandsTest, ExportWritesTheFormatItsSuffixNames)
{
    MakeAndSave(QStringLiteral("menu"), 1280, 720);
    struct Case
    {
        const char* file;
        const char* format;
    };
    // The suffix picks the format without regard to case: "JPG" and "jpeg" both give JPEG data.
    for (const Case& c : {Case{"menu.png", "png"}, Case{"menu.JPG", "jpeg"},
                          Case{"menu.jpeg", "jpeg"}, Case{"menu.webp", "webp"}})
    {
        prompts->exportPaths = {Path(QString::fromLatin1(c.file))};
        ASSERT_TRUE(ExportImage(Context())) << c.file;
        QImageReader reader(Path(QString::fromLatin1(c.file)));
        EXPECT_EQ(reader.format(), QByteArray(c.format)) << c.file;
        EXPECT_EQ(reader.size(), QSize(1280, 720)) << c.file;
    }
    // The first export offers the template's own folder and its name with a .png suffix.
    EXPECT_EQ(prompts->log.filter(QStringLiteral("export in: ")).constFirst(),
              QStringLiteral("export in: %1 as menu.png").arg(folder))
        << "beside the template, named after it";
    EXPECT_EQ(Doc().modified(), 0) << "exporting changes nothing";
}

TEST_F(ScreenCommandsTest, ExportRefusesOtherSuffixesAsksBeforeOverwritingAndReportsFailures)
{
    MakeAndSave(QStringLiteral("menu"), 1920, 1080);
    const QString existing = WriteTestFile(Path(QStringLiteral("old.png")), "old picture");

    // A suffix outside the accepted set is refused with a notice before any file is written.
    prompts->exportPaths = {Path(QStringLiteral("menu.bmp"))};
    EXPECT_FALSE(ExportImage(Context()));
    EXPECT_TRUE(prompts->log.last().startsWith(QStringLiteral("notice: An image can be exported")));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("menu.bmp"))));

    prompts->exportPaths = {existing};
    // Declining the overwrite question leaves the existing file as it was.
    prompts->confirms = {false};
    EXPECT_FALSE(ExportImage(Context()));
    EXPECT_EQ(ReadTestFile(existing), QByteArray("old picture")) << "declined";

    // With writes capped at 64 bytes the export fails, and the old file keeps its content, so it
    // is not truncated before the new picture is fully written.
    EXPECT_FALSE(WithFileSizeLimit(64,
                                   [&]
                                   {
                                       prompts->exportPaths = {existing};
                                       prompts->confirms = {true};
                                       return ExportImage(Context());
                                   }));
    EXPECT_EQ(prompts->log.last(), QStringLiteral("notice: Failed to export the image."));
    EXPECT_EQ(ReadTestFile(existing), QByteArray("old picture")) << "a failed write keeps it";

    // Once accepted, the overwrite replaces the old bytes with a real 1920 x 1080 picture.
    prompts->exportPaths = {existing};
    prompts->confirms = {true};
    EXPECT_TRUE(ExportImage(Context()));
    EXPECT_EQ(QImage(existing).size(), QSize(1920, 1080));

    // A file may carry a template far wider than any picture is drawn.
    Doc().template_width = 40000;
    Doc().ComputeCanvasSize();
    prompts->exportPaths = {Path(QStringLiteral("wide.png"))};
    EXPECT_FALSE(ExportImage(Context()));
    EXPECT_EQ(prompts->log.last(), QStringLiteral("notice: Failed to export the image."));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("wide.png"))));
}

TEST_F(ScreenCommandsTest, NothingHappensWithoutAnOpenTemplateOrOutsideTemplateDesign)
{
    // The answers are queued before any template exists, so a command that wrongly went ahead
    // would consume them and write none.png.
    prompts->screenSizes = {ScreenSizeForm{3840, 2160, LayerFit::ScaleWithScreen}};
    prompts->exportPaths = {Path(QStringLiteral("none.png"))};
    EXPECT_FALSE(ChangeScreenSize(Context()));
    EXPECT_FALSE(ExportImage(Context()));
    MakeAndSave(QStringLiteral("lobby"), 1920, 1080);
    // With a template open, the wrong mode alone must still stop both commands.
    Context().mode = ModeSlideCreation;
    EXPECT_FALSE(ChangeScreenSize(Context()));
    EXPECT_FALSE(ExportImage(Context()));
    // No "screen size" line means the size dialog was never shown in either case.
    EXPECT_EQ(prompts->log.filter(QStringLiteral("screen size")).size(), 0);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("none.png"))));
}
} // namespace
