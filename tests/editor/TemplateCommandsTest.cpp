/*
 * Exercises the template commands New, Open, Save and Save As in Template Design mode, answering
 * their dialogs from a `ScriptedPrompts` queue. Three `FakePaneFactory` objects take the place of
 * the real pane factories, so the tests can count the panes New creates. Each test starts with an
 * unsaved template of two layers. That makes the document modified, so New and Open first ask
 * whether to save. `State` collects what the user could see change, so a cancelled or failed
 * command can be checked to leave it untouched.
 */
#include "ScriptedPrompts.h"
#include "TestSupport.h"

#include "canvas/ObjectOperations.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/DataFolders.h"
#include "editor/PaneOperations.h"
#include "editor/Settings.h"
#include "editor/TemplateCommands.h"
#include "model/CObjectLayerList.h"
#include "model/CRandomGenerator.h"
#include "templatefile/TemplateThumbnail.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace
{
// Counts the frames it creates and keeps ownership of them. The raw pointer it returns stays valid
// only as long as this factory's `frames` vector.
class FakePaneFactory : public IPaneFactory
{
public:
    IPaneFrame* CreatePaneFrame() override
    {
        ++made;
        frames.push_back(std::make_unique<RecordingPaneFrame>());
        return frames.back().get();
    }
    int made = 0;
    std::vector<std::unique_ptr<RecordingPaneFrame>> frames;
};

// Template Design with a template of two layers, saved nowhere yet.
class TemplateCommandsTest : public EditorTest
{
protected:
    void SetUp() override
    {
        // The old script is destroyed before the base set-up and a new one is made after it. The
        // loop tests call SetUp again on a live fixture, so this order keeps two scripts from
        // existing at once.
        prompts.reset();
        EditorTest::SetUp();
        prompts = std::make_unique<ScriptedPrompts>();
        Doc().Random().Seed(5);
        Context().mode = ModeTemplateDesign;
        // Assigning fresh factories sets each count back to 0 and frees the frames made before.
        for (FakePaneFactory* factory : {&templatePanes, &layerPanes, &resourcePanes})
            *factory = FakePaneFactory();
        // The context uses these test factories when a command opens panes.
        Context().template_doc_template = &templatePanes;
        Context().layer_doc_template = &layerPanes;
        Context().resource_doc_template = &resourcePanes;
        folder = TestHome() + QStringLiteral("/work");
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        PrepareDataFolders();
        // Adding these layers marks the template modified, which is what makes New and Open ask
        // whether to save.
        AddLayerOfKind(Context(), KindImage);
        AddLayerOfKind(Context(), KindText);
    }

    void TearDown() override
    {
        // The context still points at frames owned by the factories. Those frames are freed by the
        // next SetUp, so the pointers are cleared first.
        for (IPaneFrame** frame :
             {&Context().template_frame, &Context().layer_frame, &Context().resource_frame})
            *frame = nullptr;
    }

    static CEditorContext& Context() { return GetEditorContext(); }
    static CObjectLayerList& Layers() { return *Context().document->layers; }
    QString Path(const QString& name) const { return folder + u'/' + name; }

    // Everything the user could see change: the template, its file, its undo steps.
    QByteArray State() const
    {
        const TemplateDocument& c = *Context().document;
        // Includes the undo index and count, the path, the title and the canvas size as well as
        // the template content, so any of these changing shows up.
        return TemplateFingerprint() +
               QStringLiteral("\npath %1 modified %2 canvas %3x%4 steps %5/%6 title %7")
                   .arg(c.template_path)
                   .arg(c.modified())
                   .arg(c.canvas_width)
                   .arg(c.canvas_height)
                   .arg(c.undo_stack->index())
                   .arg(c.undo_stack->count())
                   .arg(c.template_title)
                   .toUtf8();
    }

    std::unique_ptr<ScriptedPrompts> prompts;
    FakePaneFactory templatePanes, layerPanes, resourcePanes;
    QString folder;
};

TEST_F(TemplateCommandsTest, OutsideTemplateDesignNoCommandDoesAnything)
{
    // In each mode other than Template Design, no command may prompt, save or change anything.
    for (const std::int32_t mode : {ModeNone, ModeSlideCreation, ModeContentsEdit})
    {
        Context().mode = mode;
        const QByteArray before = State();
        NewTemplate(Context());
        OpenTemplate(Context());
        EXPECT_FALSE(SaveTemplate(Context()));
        EXPECT_FALSE(SaveTemplateAs(Context()));
        EXPECT_EQ(State(), before) << "mode " << mode;
        EXPECT_TRUE(prompts->log.isEmpty()) << "mode " << mode;
    }
}

TEST_F(TemplateCommandsTest, NewMakesAnEmptyTemplateOfTheChosenSizeAndShowsThePanes)
{
    struct Case
    {
        int width, height;
        const char* orientation;
        int canvasWidth, canvasHeight;
    };
    // Portrait cases keep a canvas height of 720 and scale the width by it: 1080*720/1920 = 405,
    // and 1080*720/3840 = 202.5, expected as 202. The 3840 x 1080 case is 1350 wide, with
    // 1080*1350/3840 = 379.7 expected as 379.
    for (const Case& c :
         {Case{1920, 1080, "landscape", 1280, 720}, Case{1080, 1920, "portrait", 405, 720},
          Case{3840, 2160, "landscape", 1280, 720}, Case{1080, 3840, "portrait", 202, 720},
          Case{3840, 1080, "landscape", 1350, 379}, Case{1000, 1000, "landscape", 720, 720}})
    {
        SetUp();
        // The template from SetUp is modified, so New asks first. Don't Save lets it go ahead
        // without writing a file.
        prompts->saveChoices = {SaveChoice::DontSave};
        prompts->newTemplates = {NewTemplateForm{QStringLiteral("Lobby"), c.width, c.height}};
        NewTemplate(Context());
        EXPECT_EQ(Layers().GetCount(), 0);
        EXPECT_EQ(Context().document->template_title, QStringLiteral("Lobby"));
        EXPECT_EQ(Context().document->template_orientation, QString::fromUtf8(c.orientation));
        EXPECT_EQ(Context().document->canvas_width, c.canvasWidth);
        EXPECT_EQ(Context().document->canvas_height, c.canvasHeight);
        // The identifier must end in 01 and lie within the stated range. The seed from SetUp fixes
        // which value is drawn.
        EXPECT_EQ(Context().document->template_type % 100, 1);
        EXPECT_GE(Context().document->template_type, 100001);
        EXPECT_LE(Context().document->template_type, 3376701);
        EXPECT_EQ(Context().document->modified(), 0);
        EXPECT_EQ(Context().document->undo_stack->count(), 0);
        EXPECT_EQ(Context().template_open, 1);
        EXPECT_TRUE(Context().document->template_path.isEmpty());
        // New creates exactly one pane frame from each factory.
        for (const FakePaneFactory* factory : {&templatePanes, &layerPanes, &resourcePanes})
            EXPECT_EQ(factory->made, 1);
        EXPECT_TRUE(IsPaneChecked(Context(), Pane::Layer));
        // Each case clears the context's frame pointers before the next SetUp frees the frames
        // they point to.
        TearDown();
    }
}

TEST_F(TemplateCommandsTest, TheSaveQuestionGivesARealChoice)
{
    struct Case
    {
        const char* what;
        std::deque<SaveChoice> answers;
        std::deque<QString> savePaths;
        bool replaced;
    };
    // An empty answer queue acts as the dialog's close box and must cancel like Cancel. A Save
    // whose file chooser returns an empty path must cancel as well.
    const Case cases[] = {
        {"Save, then the new template", {SaveChoice::Save}, {"saved.tmplt"}, true},
        {"Don't Save", {SaveChoice::DontSave}, {}, true},
        {"Cancel", {SaveChoice::Cancel}, {}, false},
        {"the close box", {}, {}, false},
        {"Save with the file chooser cancelled", {SaveChoice::Save}, {""}, false},
    };
    for (const Case& c : cases)
    {
        SetUp();
        prompts->saveChoices = c.answers;
        for (const QString& name : c.savePaths)
            prompts->savePaths.push_back(name.isEmpty() ? name : Path(name));
        prompts->newTemplates = {NewTemplateForm{QStringLiteral("Next"), 1920, 1080}};
        const QByteArray before = State();
        NewTemplate(Context());
        EXPECT_EQ(prompts->log.first(),
                  QStringLiteral("ask to save: Do you want to save Template?"))
            << c.what;
        if (c.replaced)
        {
            EXPECT_EQ(Layers().GetCount(), 0) << c.what;
            EXPECT_EQ(Context().document->modified(), 0) << c.what;
        }
        else
        {
            // A cancelled New leaves the whole state, including the modified mark, exactly as it
            // was, and never reaches the New form.
            EXPECT_EQ(State(), before) << c.what;
            EXPECT_EQ(Context().document->modified(), 1) << c.what;
            EXPECT_FALSE(prompts->log.contains(QStringLiteral("new template"))) << c.what;
        }
        // saved.tmplt exists only when a path was given and New went on past the question.
        EXPECT_EQ(QFile::exists(Path("saved.tmplt")), !c.savePaths.empty() && c.replaced) << c.what;
        TearDown();
    }
}

TEST_F(TemplateCommandsTest, SavingWithoutAPathAsksForOneAndMarksTheTemplateSaved)
{
    // The title holds a slash, and the expected suggestion is "New Template", so the title is not
    // offered as the file name.
    Context().document->template_title = QStringLiteral("Lobby/East");
    prompts->savePaths = {Path("lobby.tmplt")};
    EXPECT_TRUE(SaveTemplate(Context()));
    EXPECT_EQ(prompts->log.first(),
              QStringLiteral("save in: %1 as New Template").arg(GetTemplateFolder()));
    EXPECT_EQ(Context().document->template_path, Path("lobby.tmplt"));
    // After saving, the browse setting holds the folder of the chosen file.
    EXPECT_EQ(ReadRecentBrowse(), folder);
    EXPECT_EQ(Context().document->modified(), 0);
    EXPECT_EQ(Context().document->template_type % 100, 1);
    EXPECT_TRUE(QFile::exists(ThumbnailPathOf(Path("lobby.tmplt"), GetTemplateThumbnailFolder())));
    // Undo back to the saved state is unmodified again.
    Context().document->Undo();
    EXPECT_EQ(Context().document->modified(), 1);
    Context().document->Redo();
    EXPECT_EQ(Context().document->modified(), 0);
}

TEST_F(TemplateCommandsTest, AFullScreenVideoGivesTheIdentifierEnding12)
{
    // With a path already set, the save writes there without asking.
    Context().document->template_path = Path("video.tmplt");
    AddLayerOfKind(Context(), KindVideo);
    // A video layer covering the full 1920 x 1080 screen is what the expected identifier ending of
    // 12 depends on.
    Layers().GetSelected()->SetTemplateRect({0, 0, 1920, 1080}, DocScale(), 0);
    ASSERT_TRUE(SaveTemplate(Context()));
    EXPECT_EQ(Context().document->template_type % 100, 12);
}

TEST_F(TemplateCommandsTest, AFailedSaveIsReportedAndChangesNothing)
{
    const QString existing = WriteTestFile(Path("old.tmplt"), "old bytes");
    QDir().mkpath(Path("locked"));
    // Without write permission for the owner, files cannot be created in this folder.
    QFile::setPermissions(Path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // A folder carrying a template's name cannot be opened as a file for writing.
    QDir().mkpath(Path("a folder.tmplt"));
    struct Case
    {
        const char* what;
        QString path;
        bool fullDisk;
    };
    // Permissions do not stop the superuser: there a read-only file system stands in.
    const QString readOnly =
        geteuid() == 0 ? QStringLiteral("/proc/panelora-x.tmplt") : Path("locked/x.tmplt");
    const Case cases[] = {
        {"missing folder", Path("missing/x.tmplt"), false},
        {"read-only folder", readOnly, false},
        {"target is a folder", Path("a folder.tmplt"), false},
        {"full disk", existing, true},
    };
    for (const Case& c : cases)
    {
        Context().document->template_path = c.path;
        const QByteArray before = State();
        const std::int32_t type = Context().document->template_type;
        prompts->log.clear();
        // For the full-disk case the save runs with writes capped at 4 bytes, so it fails part way
        // through an existing file.
        const bool saved = c.fullDisk ? WithFileSizeLimit(4, [] { return SaveTemplate(Context()); })
                                      : SaveTemplate(Context());
        EXPECT_FALSE(saved) << c.what;
        // Each failure logs exactly one notice and leaves the state, the identifier and the
        // unsaved undo position unchanged.
        EXPECT_EQ(prompts->log, QStringList{"notice: Failed to save Template."}) << c.what;
        EXPECT_EQ(State(), before) << c.what;
        EXPECT_EQ(Context().document->template_type, type) << c.what;
        EXPECT_FALSE(Context().document->undo_stack->isClean()) << c.what;
    }
    // The failed write to the existing file left its old bytes in place.
    EXPECT_EQ(ReadTestFile(existing), QByteArray("old bytes"));
    // Write permission is given back so that the next SetUp can empty and remove the folder.
    QFile::setPermissions(Path("locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(TemplateCommandsTest, SaveAsTakesTheNewPathOnlyOnceWrittenAndAsksBeforeOverwriting)
{
    Context().document->template_path = Path("first.tmplt");
    const QString existing = WriteTestFile(Path("taken.tmplt"), "keep me");
    // Paths are consumed one per Save As. Only the two paths that already exist ask for
    // confirmation, so the missing folder uses no confirm.
    prompts->savePaths = {existing, Path("missing/x.tmplt"), existing};
    prompts->confirms = {false, true};
    EXPECT_FALSE(SaveTemplateAs(Context())); // overwrite declined
    EXPECT_EQ(Context().document->template_path, Path("first.tmplt"));
    EXPECT_EQ(ReadTestFile(existing), QByteArray("keep me"));
    EXPECT_FALSE(SaveTemplateAs(Context())); // cannot be written
    EXPECT_EQ(Context().document->template_path, Path("first.tmplt"));
    EXPECT_TRUE(SaveTemplateAs(Context())); // overwrite accepted
    EXPECT_EQ(Context().document->template_path, existing);
    EXPECT_NE(ReadTestFile(existing), QByteArray("keep me"));
    // The overwrite question was asked twice, once for each attempt at the existing file.
    EXPECT_EQ(prompts->log.filter(QStringLiteral("confirm:")).size(), 2);
}

TEST_F(TemplateCommandsTest, OpenSwapsInTheFileAndAFailedOpenKeepsEverything)
{
    // A file saved from another template: one Video.
    Context().document->template_path = Path("other.tmplt");
    prompts->saveChoices = {4, SaveChoice::DontSave};
    const QString damaged = WriteTestFile(Path("damaged.tmplt"), "<Panelora><template>");
    WriteTestFile(Path("wrong.tmplt"), "<NotPanelora/>");
    const QByteArray before = State();
    // A file with the wrong root element, a path that does not exist and a folder must each fail
    // with a notice and change nothing.
    for (const QString& bad : {Path("wrong.tmplt"), Path("nowhere.tmplt"), Path("a folder")})
    {
        prompts->openPaths = {bad};
        prompts->log.clear();
        OpenTemplate(Context());
        EXPECT_EQ(prompts->log.last(), QStringLiteral("notice: Failed to open Template."))
            << bad.toStdString();
        EXPECT_EQ(State(), before) << bad.toStdString();
    }
    (void)damaged;

    // Saves to other.tmplt so that file holds the current template.
    ASSERT_TRUE(SaveTemplate(Context()));
    const QByteArray saved = TemplateBytes();
    // An RSS layer makes the open document differ from the file before it is opened again.
    AddLayerOfKind(Context(), KindRss);
    prompts->openPaths = {Path("other.tmplt")};
    OpenTemplate(Context());
    // The opened template matches the file, not the changed document, and starts unmodified with
    // an empty undo stack.
    EXPECT_EQ(TemplateBytes(), saved);
    EXPECT_EQ(Context().document->template_path, Path("other.tmplt"));
    EXPECT_EQ(Context().document->modified(), 0);
    EXPECT_EQ(Context().document->undo_stack->count(), 0);
    EXPECT_EQ(ReadRecentBrowse(), folder);
}

TEST_F(TemplateCommandsTest, LayersBeforeTheHeaderTakeTheFilesCanvas)
{
    // The file starts with a byte order mark and has its item before the template header that
    // gives the portrait 1080 x 1920 size.
    const QString path = WriteTestFile(
        Path("portrait.tmplt"),
        "\xEF\xBB\xBF<Panelora><item><item_type>Text</item_type><rect><x>0</x><y>960</y>"
        "<width>1080</width><height>960</height></rect></item><template>"
        "<template_orientation>portrait</template_orientation>"
        "<template_width>1080</template_width><template_height>1920</template_height>"
        "</template></Panelora>");
    ASSERT_TRUE(OpenTemplateAt(Context(), path));
    ASSERT_EQ(Layers().GetCount(), 1);
    // The canvas for 1080 x 1920 is 405 x 720, a scale of 405/1080 = 0.375. The item's top of 960
    // and bottom of 1920 map to 360 and 720, so the item is laid out with the header's size even
    // though the header comes later in the file.
    EXPECT_EQ(Context().document->canvas_width, 405);
    EXPECT_EQ(Layers().GetAt(0)->display_rect, (Rect{0, 360, 405, 720}));
}
} // namespace
