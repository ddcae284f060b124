#include "ScriptedPrompts.h"
#include "TestSupport.h"

#include "canvas/CViewTemplateWnd.h"
#include "commands/MoveLayerCommand.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/CMainFrame.h"
#include "editor/PaneOperations.h"
#include "editor/Settings.h"
#include "editor/StandardViewMakers.h"
#include "editor/TemplateCommands.h"
#include "model/CObjectLayerList.h"
#include "resources/PictureResources.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// Plain stand-ins for the start screen and the two side panes: these tests are about the frame.
EditorViewMakers TestViewMakers()
{
    EditorViewMakers makers;
    // Every pane except the canvas becomes a bare 300 x 400 widget.
    const auto plain = [](CEditorContext&, QWidget* parent) -> QWidget*
    {
        auto* view = new QWidget(parent);
        view->setFixedSize(300, 400);
        return view;
    };
    makers.start.make = plain;
    makers.layers.make = plain;
    makers.resources.make = plain;
    // The canvas keeps its real class because the placement test measures its frame. initialUpdate
    // casts back to CViewTemplateWnd, so the two lambdas must stay paired.
    makers.canvas.make = [](CEditorContext& context, QWidget* parent) -> QWidget*
    {
        return new CViewTemplateWnd(context, parent);
    };
    makers.canvas.initialUpdate = [](QWidget& view)
    {
        static_cast<CViewTemplateWnd&>(view).LayoutCanvasFrame();
    };
    return makers;
}

class MainFrameTest : public EditorTest
{
protected:
    void SetUp() override
    {
        frame.reset();
        prompts.reset();
        EditorTest::SetUp();
        prompts = std::make_unique<ScriptedPrompts>();
        frame = std::make_unique<CMainFrame>(Context(), TestViewMakers());
        frame->resize(1600, 900);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        // The start screen is shown only once the frame is active, so it is the first thing each
        // test sees.
        frame->ShowStartScreen();
    }

    void TearDown() override
    {
        // The document belongs to the shared context rather than to this fixture, so its undo
        // history is dropped before the frame goes and is not carried into the next test.
        Context().document->ClearUndo();
        frame.reset();
        prompts.reset();
    }

    static CEditorContext& Context() { return GetEditorContext(); }

    // Captions are compared with their & mnemonics as written, for example "&File".
    QStringList TopMenus() const
    {
        QStringList captions;
        for (const QAction* action : frame->menuBar()->actions())
            captions << action->text();
        return captions;
    }

    bool Enabled(int id) const
    {
        // UpdateCommands runs before each read, so the state reflects the context as it is now
        // rather than as of the last refresh.
        frame->UpdateCommands();
        return frame->Action(id)->isEnabled();
    }
    bool Checked(int id) const
    {
        frame->UpdateCommands();
        return frame->Action(id)->isChecked();
    }

    // Template Design with a new 1920 x 1080 template.
    void EnterDesignWithNewTemplate()
    {
        // Design mode is reachable only after the start screen has closed and its close events
        // have been processed.
        frame->StartFrame()->close();
        QCoreApplication::processEvents();
        frame->Action(CommandTemplateDesign)->trigger();
        // The answer must be queued before New is triggered, because the prompt takes its reply
        // from this queue when asked.
        prompts->newTemplates = {NewTemplateForm{QStringLiteral("Lobby"), 1920, 1080}};
        frame->Action(CommandNew)->trigger();
    }

    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(MainFrameTest, TheStartScreenShowsTheShortMenuAndDesignTheFullOne)
{
    EXPECT_TRUE(frame->ShowsShortMenu());
    EXPECT_EQ(TopMenus(), (QStringList{"&File", "&Help"}));
    EXPECT_EQ(frame->StartFrame()->geometry().size(), frame->ClientSize());
    frame->StartFrame()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->ShowsShortMenu());
    EXPECT_EQ(TopMenus(), (QStringList{"&File", "&Edit", "Arr&ange", "&View", "&Help"}));
    frame->Action(CommandTemplateDesign)->trigger();
    EXPECT_EQ(Context().mode, ModeTemplateDesign);
    EXPECT_TRUE(Enabled(CommandNew));
    EXPECT_TRUE(Enabled(CommandOpen));
    // Save As needs a template to exist, and Save also needs an unsaved change, so both are
    // disabled here.
    EXPECT_FALSE(Enabled(CommandSaveAs)) << "no template yet";
    EXPECT_FALSE(Enabled(CommandSave)) << "no change yet";
    EXPECT_FALSE(Enabled(CommandSlideCreation));
    EXPECT_FALSE(Enabled(CommandContentsEdit));
    EXPECT_TRUE(Checked(CommandTemplateDesign));
}

TEST_F(MainFrameTest, NewShowsThePanesAndTheViewMenuFollowsThem)
{
    EnterDesignWithNewTemplate();
    for (const int id : {CommandTemplateWindow, CommandLayerWindow, CommandResourceWindow})
        EXPECT_TRUE(Checked(id)) << id;
    ASSERT_NE(Context().template_frame, nullptr);
    EXPECT_EQ(dynamic_cast<QMdiSubWindow*>(Context().template_frame)->windowTitle(),
              QStringLiteral("Lobby (1920 x 1080)"));
    EXPECT_TRUE(Enabled(CommandSaveAs));

    // Closing the Layer Window with its close box unchecks it; the item brings it back.
    dynamic_cast<QMdiSubWindow*>(Context().layer_frame)->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(Context().layer_frame, nullptr);
    EXPECT_FALSE(Checked(CommandLayerWindow));
    frame->Action(CommandLayerWindow)->trigger();
    EXPECT_NE(Context().layer_frame, nullptr);
    EXPECT_TRUE(Checked(CommandLayerWindow));

    // Toggling the Template Window hides and shows it.
    frame->Action(CommandTemplateWindow)->trigger();
    EXPECT_FALSE(Checked(CommandTemplateWindow));
    EXPECT_FALSE(dynamic_cast<QWidget*>(Context().template_frame)->isVisible());
    frame->Action(CommandTemplateWindow)->trigger();
    EXPECT_TRUE(Checked(CommandTemplateWindow));
    EXPECT_TRUE(dynamic_cast<QWidget*>(Context().template_frame)->isVisible());
}

TEST_F(MainFrameTest, TheCanvasSitsInItsFrameAtItsPlace)
{
    EnterDesignWithNewTemplate();
    auto* canvasFrame = dynamic_cast<QMdiSubWindow*>(Context().template_frame);
    const QSize client = frame->ClientSize();
    // The frame sits at 30/1024 of the client width and 15/600 of its height; a 1024 x 600 client
    // would put it at (30, 15).
    EXPECT_EQ(canvasFrame->pos(), QPoint(client.width() * 30 / 1024, client.height() * 15 / 600));
    EXPECT_EQ(canvasFrame->widget()->size(),
              QSize(Context().document->canvas_width, Context().document->canvas_height));
    // The sub-window's contents must be at least as wide as the canvas, so the canvas widget is
    // not clipped.
    EXPECT_TRUE(canvasFrame->contentsRect().size().width() >= Context().document->canvas_width);
}

TEST_F(MainFrameTest, TheLanguageShownIsCheckedAndChineseIsNeverOffered)
{
    const auto checkedItems = [this]
    {
        QStringList checked;
        for (const int id : {CommandEnglish, CommandKorean, CommandChinese, CommandJapanese})
        {
            if (Checked(id))
                checked << frame->Action(id)->text();
        }
        return checked;
    };
    // With no language stored, English is the checked item.
    EXPECT_EQ(checkedItems(), QStringList{"English"}) << "nothing stored: English is shown";
    frame->StartFrame()->close();
    QCoreApplication::processEvents();
    frame->Action(CommandKorean)->trigger();
    EXPECT_EQ(checkedItems(), QStringList{"한국어"});
    EXPECT_EQ(TopMenus(),
              (QStringList{"파일(&F)", "편집(&E)", "정렬(&A)", "보기(&V)", "도움말(&H)"}));
    EXPECT_EQ(ReadLanguageSetting(), LanguageKorean);

    // Chinese can be set through the context, and its item is then checked but disabled; the menus
    // stay in English.
    Context().SetLanguage(LanguageChinese);
    EXPECT_EQ(checkedItems(), QStringList{"中文"});
    EXPECT_FALSE(Enabled(CommandChinese));
    EXPECT_EQ(TopMenus().first(), QStringLiteral("&File"));
    // Code 102 has no table of its own, so the menus show English and the English item is the
    // checked one.
    Context().SetLanguage(102); // a code without a table of its own shows English
    EXPECT_EQ(checkedItems(), QStringList{"English"});
    EXPECT_EQ(TopMenus().first(), QStringLiteral("&File"));
    Context().SetLanguage(LanguageEnglish);
    EXPECT_EQ(checkedItems(), QStringList{"English"});
}

TEST_F(MainFrameTest, CtrlNRunsNewOnlyInTemplateDesign)
{
    // On the start screen Ctrl+N asks nothing, so the log stays empty; in design mode the same
    // keys ask for a new template.
    QTest::keyClick(frame.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(prompts->log.isEmpty());
    frame->StartFrame()->close();
    QCoreApplication::processEvents();
    frame->Action(CommandTemplateDesign)->trigger();
    QTest::keyClick(frame.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(prompts->log, QStringList{"new template"});
}

TEST_F(MainFrameTest, TheCaptionNamesTheFileAndMarksUnsavedChanges)
{
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("PaneloraEditor"));
    EnterDesignWithNewTemplate();
    // "[*]" is Qt's placeholder for isWindowModified and does not show until the window is marked
    // modified.
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Untitled[*] - PaneloraEditor"));
    EXPECT_FALSE(frame->isWindowModified());
    QTest::keyClick(Context().template_view != nullptr
                        ? dynamic_cast<QWidget*>(Context().template_view)
                        : frame.get(),
                    Qt::Key_Tab);
    // The layer is appended directly rather than through the undo stack, so it does not mark the
    // template modified by itself.
    Context().document->layers->Append(std::make_unique<CObjectLayer>());
    prompts->layerProperties.clear();
    // An empty command is enough to move the stack away from its clean point, which marks the
    // template modified.
    Context().document->undo_stack->push(
        new QUndoCommand()); // any step makes the template modified
    EXPECT_TRUE(frame->isWindowModified());
    EXPECT_TRUE(Enabled(CommandSave));
    EXPECT_TRUE(Enabled(CommandUndo));
    EXPECT_FALSE(Enabled(CommandRedo));
    // Undoing the only step returns the stack to its clean point, so the marker goes and Redo
    // becomes available.
    frame->Action(CommandUndo)->trigger();
    EXPECT_FALSE(frame->isWindowModified());
    EXPECT_TRUE(Enabled(CommandRedo));
}

TEST_F(MainFrameTest, AReorderMarksTheCaptionAsAnyOtherEditDoes)
{
    // Moving a layer in the list sets `modified` in the list itself, before the stack reports.
    EnterDesignWithNewTemplate();
    Context().document->layers->Append(std::make_unique<CObjectLayer>());
    Context().document->layers->Append(std::make_unique<CObjectLayer>());
    // MarkSaved makes the current state the saved one, so the caption check starts unmodified.
    Context().document->MarkSaved();
    ASSERT_FALSE(frame->isWindowModified());
    Context().document->Push(std::make_unique<MoveLayerCommand>(*Context().document, 1, 0));
    EXPECT_TRUE(frame->isWindowModified());
    Context().document->MarkSaved();
    ASSERT_FALSE(frame->isWindowModified());
    // After a save, undoing moves away from the saved state and marks the caption; redoing comes
    // back to it and clears the mark.
    Context().document->Undo();
    EXPECT_TRUE(frame->isWindowModified());
    Context().document->Redo();
    EXPECT_FALSE(frame->isWindowModified());
}

TEST_F(MainFrameTest, ClosingAsksToSaveAndStaysOpenWhenTheAnswerStopsIt)
{
    EnterDesignWithNewTemplate();
    Context().document->undo_stack->push(new QUndoCommand());
    bool closed = false;
    QObject::connect(frame.get(), &CMainFrame::closing, [&closed] { closed = true; });
    // Cancel stops the close: close() returns false and the closing signal is not sent.
    prompts->saveChoices = {SaveChoice::Cancel};
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(closed);
    prompts->saveChoices = {SaveChoice::Save};
    // The empty path stands for a cancelled file chooser. The close is stopped and the template
    // stays modified.
    prompts->savePaths = {""}; // the file chooser is cancelled
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(Context().document->modified(), 1);
    // DontSave lets the frame close even with unsaved changes.
    prompts->saveChoices = {SaveChoice::DontSave};
    EXPECT_TRUE(frame->close());
    EXPECT_TRUE(closed);
}
} // namespace

namespace
{
TEST_F(MainFrameTest, TheRecentListOpensWhatWasOpenedAndForgetsWhatIsGone)
{
    EnterDesignWithNewTemplate();
    const QString folder = TestHome() + QStringLiteral("/recent");
    QDir().mkpath(folder);
    const QString kept = folder + QStringLiteral("/kept.tmplt");
    const QString gone = folder + QStringLiteral("/gone.tmplt");
    // The paths are used in order, so gone is saved first and kept second. The recent list then
    // has kept at the top and gone below it.
    prompts->savePaths = {gone, kept};
    ASSERT_TRUE(SaveTemplateAs(Context()));
    ASSERT_TRUE(SaveTemplateAs(Context()));
    QFile::remove(gone);
    QMenu& recent = frame->RecentMenu();
    // aboutToShow rebuilds the menu from the stored list, numbering its entries from &1.
    emit recent.aboutToShow();
    QStringList captions;
    for (const QAction* action : recent.actions())
        captions << action->text();
    EXPECT_EQ(captions, (QStringList{"&1 kept.tmplt", "&2 gone.tmplt"}));
    // Opening the deleted file reports a notice and removes it from the stored list, leaving only
    // kept.
    recent.actions()[1]->trigger();
    EXPECT_EQ(prompts->log.last(), QStringLiteral("notice: Failed to open Template."));
    EXPECT_EQ(ReadRecentTemplates(), QStringList{kept});
    recent.actions()[0]->trigger();
    EXPECT_EQ(Context().document->template_path, kept);
}
} // namespace

namespace
{
// The program's own views: the panes come up where the main window places them.
class RealViewsTest : public EditorTest
{
protected:
    void SetUp() override
    {
        frame.reset();
        prompts.reset();
        EditorTest::SetUp();
        // The picture resources must be loaded before the program's own views are made.
        InitPictureResources();
        prompts = std::make_unique<ScriptedPrompts>();
        frame = std::make_unique<CMainFrame>(GetEditorContext(), StandardViewMakers());
        frame->resize(1600, 900);
        frame->show();
        // This fixture waits only for the window to be exposed, not for it to become active.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        frame->ShowStartScreen();
    }

    void TearDown() override
    {
        frame.reset();
        prompts.reset();
    }

    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(RealViewsTest, NewShowsAllThreePanesInsideTheClientArea)
{
    frame->StartFrame()->close();
    QCoreApplication::processEvents();
    frame->Action(CommandTemplateDesign)->trigger();
    prompts->newTemplates = {NewTemplateForm{QStringLiteral("Lobby"), 1920, 1080}};
    frame->Action(CommandNew)->trigger();
    CEditorContext& context = GetEditorContext();
    const QRect client(QPoint(0, 0), frame->ClientSize());
    // Every pane must be visible and lie wholly inside the client rectangle that starts at the
    // origin.
    for (IPaneFrame* pane : {context.template_frame, context.layer_frame, context.resource_frame})
    {
        auto* subWindow = dynamic_cast<QMdiSubWindow*>(pane);
        ASSERT_NE(subWindow, nullptr);
        EXPECT_TRUE(subWindow->isVisible());
        EXPECT_TRUE(client.contains(subWindow->geometry()))
            << subWindow->windowTitle().toStdString();
    }
}

TEST_F(RealViewsTest, AClickIntoAPaneMakesItTheActiveOne)
{
    frame->StartFrame()->close();
    QCoreApplication::processEvents();
    frame->Action(CommandTemplateDesign)->trigger();
    prompts->newTemplates = {NewTemplateForm{QStringLiteral("Lobby"), 1920, 1080}};
    frame->Action(CommandNew)->trigger();
    const CEditorContext& context = GetEditorContext();
    // Another window had the keyboard (a popup that closed), as it is after New; the keyboard
    // focus inside the main window is of no help then.
    QWidget other;
    // Showing, activating and then hiding another window leaves the main window without the active
    // state, as after a popup closes.
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    other.hide();
    // The template frame is listed again at the end, so a click must also bring activation back
    // from another pane.
    for (IPaneFrame* pane : {context.template_frame, context.layer_frame, context.resource_frame,
                             context.template_frame})
    {
        auto* subWindow = dynamic_cast<QMdiSubWindow*>(pane);
        ASSERT_NE(subWindow, nullptr);
        // A corner of the view, where no button or layer lies.
        QTest::mouseClick(subWindow->widget(), Qt::LeftButton, {}, QPoint(1, 1));
        EXPECT_EQ(frame->MdiArea().activeSubWindow(), subWindow)
            << subWindow->windowTitle().toStdString();
    }
    // No layer may have been added by any of the clicks.
    EXPECT_EQ(context.document->layers->GetCount(), 0) << "the clicks did nothing else";
}
} // namespace
