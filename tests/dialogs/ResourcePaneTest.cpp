/*
 * Tests the resource pane, a row of buttons where each button adds one layer of its own kind to
 * the current template document. The pane is built on the shared editor context with scripted
 * prompts and a fixed random seed, so each added layer and any notice can be checked exactly.
 * Tests drive it with mouse clicks, hovering and keys, and read back the layer list, the undo
 * stack, the button states and the painted pixels. ComputeLayout is also checked on its own, from
 * a main window size and a caption height.
 */
#include "ScriptedPrompts.h"
#include "TestSupport.h"
#include "WidgetTestSupport.h"

#include "dialogs/CViewResourceWnd.h"
#include "dialogs/PaneMetrics.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/Settings.h"
#include "model/CObjectLayerList.h"
#include "model/CRandomGenerator.h"

#include <QTest>

#include <gtest/gtest.h>

namespace
{
class ResourcePaneTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // Prompts are scripted before the pane exists, so every notice the pane raises lands in
        // prompts->log.
        prompts = std::make_unique<ScriptedPrompts>();
        // A fixed seed keeps whatever the document draws at random the same on every run.
        Doc().Random().Seed(3);
        pane = std::make_unique<CViewResourceWnd>(Context());
        pane->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pane.get()));
    }

    void TearDown() override
    {
        // The pane goes first, while the scripted prompts it may use still exist.
        pane.reset();
        prompts.reset();
    }

    static CEditorContext& Context() { return GetEditorContext(); }
    static CObjectLayerList& Layers() { return *Context().document->layers; }

    QPoint Centre(int button) const { return pane->ButtonRect(button).center(); }
    // A point of the flat tile, clear of the pictogram and the label.
    QPoint OnTile(int button) const
    {
        // Eight pixels in from the bottom right corner of the button.
        return pane->ButtonRect(button).bottomRight() - QPoint(8, 8);
    }

    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<CViewResourceWnd> pane;
};

TEST_F(ResourcePaneTest, ThePaneIsSizedFromTheMainWindow)
{
    struct Case
    {
        QSize client;
        int caption;
        int paneHeight, buttonHeight, buttonWidth, paneWidth;
        QPoint position;
    };
    // Two main window sizes with their caption heights, each with the pane and button sizes and
    // the frame position that ComputeLayout must give.
    const Case cases[] = {
        {QSize(1024, 600), 19, 96, 52, 75, 530, QPoint(30, 460)},
        {QSize(1920, 1080), 0, 180, 135, 195, 1250, QPoint(56, 828)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.client.width() << " x " << c.client.height());
        const CViewResourceWnd::Layout layout =
            CViewResourceWnd::ComputeLayout(c.client, c.caption);
        EXPECT_EQ(layout.pane_height, c.paneHeight);
        EXPECT_EQ(layout.button_height, c.buttonHeight);
        EXPECT_EQ(layout.button_width, c.buttonWidth);
        EXPECT_EQ(layout.pane_width, c.paneWidth);
        EXPECT_EQ(layout.frame_position, c.position);
        // The view fills the pane below its caption: buttons with 10 pixels all round.
        EXPECT_EQ(layout.view_size.height(), c.buttonHeight + 20);
    }

    RecordingPaneFrame frame;
    SizedMainFrame main(QSize(1024, 600));
    // Both frames are locals of this test, so the context's pointers to them are cleared again
    // before the test ends.
    Context().resource_frame = &frame;
    Context().main_frame = &main;
    pane->OnInitialUpdate();
    EXPECT_EQ(frame.caption, "Resource");
    EXPECT_EQ(frame.position, QPoint(30, 460));
    const CViewResourceWnd::Layout layout =
        CViewResourceWnd::ComputeLayout(QSize(1024, 600), PaneCaptionHeight());
    EXPECT_EQ(pane->size(), layout.view_size);
    EXPECT_EQ(pane->ButtonRect(0), QRect(10, 10, layout.button_width, layout.button_height));
    // Buttons sit in one row with 10 pixels before each, so button 5 starts at 10 + 5 × (width +
    // 10).
    EXPECT_EQ(pane->ButtonRect(5).left(), 10 + 5 * (layout.button_width + 10));
    Context().SetLanguage(LanguageKorean);
    // Changing the language renames the frame's caption at once.
    EXPECT_EQ(frame.caption, QString::fromUtf8("리소스"));
    Context().resource_frame = nullptr;
    Context().main_frame = nullptr;

    EXPECT_EQ(Context().resource_view, pane.get());
    pane.reset();
    // The pane registers itself with the context while it lives and clears the entry when it is
    // destroyed.
    EXPECT_EQ(Context().resource_view, nullptr);
}

TEST_F(ResourcePaneTest, EachButtonAddsOneLayerOfItsKindAsOneStep)
{
    for (int button = 0; button < CViewResourceWnd::kButtonCount; ++button)
    {
        SCOPED_TRACE(button);
        QTest::mouseClick(pane.get(), Qt::LeftButton, {}, Centre(button));
        ASSERT_EQ(Layers().GetCount(), 1);
        // Button n adds a layer of kind KindWallpaper + n.
        EXPECT_EQ(Layers().GetAt(0)->kind, KindWallpaper + button);
        EXPECT_EQ(Layers().GetSelected(), Layers().GetAt(0));
        EXPECT_EQ(Context().document->modified(), 1);
        // One undo removes the layer and clears the modified flag, so each addition is a single
        // step.
        Context().document->Undo();
        EXPECT_EQ(Layers().GetCount(), 0);
        EXPECT_EQ(Context().document->modified(), 0);
    }
}

TEST_F(ResourcePaneTest, OnlyAPressAndReleaseOnTheSameButtonClicks)
{
    QTest::mousePress(pane.get(), Qt::LeftButton, {}, Centre(1));
    // State 2 is pressed, 1 is hovered and 0 is normal.
    EXPECT_EQ(pane->ButtonState(1), 2);
    // Releasing over another button adds nothing; the pressed button goes back to normal and the
    // one under the pointer shows hover.
    QTest::mouseRelease(pane.get(), Qt::LeftButton, {}, Centre(2));
    EXPECT_EQ(Layers().GetCount(), 0);
    EXPECT_EQ(pane->ButtonState(1), 0);
    EXPECT_EQ(pane->ButtonState(2), 1);

    // Released between the buttons: nothing either.
    QTest::mousePress(pane.get(), Qt::LeftButton, {}, Centre(1));
    QTest::mouseRelease(pane.get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Layers().GetCount(), 0);

    // A popup in the middle of a press lets go of the button.
    QTest::mousePress(pane.get(), Qt::LeftButton, {}, Centre(1));
    // A notice shown during the press makes the pane let go, so the later release over the same
    // button is no longer a click.
    Context().GetPrompts().Notice(QStringLiteral("Note"));
    EXPECT_EQ(pane->ButtonState(1), 0);
    QTest::mouseRelease(pane.get(), Qt::LeftButton, {}, Centre(1));
    EXPECT_EQ(Layers().GetCount(), 0);
}

TEST_F(ResourcePaneTest, TheButtonsShowTheirStatePictures)
{
    const QPoint tile = OnTile(1);
    // The normal colour of a tile; hovering must make its blue rise.
    EXPECT_EQ(PixelOf(*pane, tile), QColor(173, 255, 48));
    HoverAt(*pane, Centre(1));
    EXPECT_EQ(pane->ButtonState(1), 1);
    const QColor hover = PixelOf(*pane, tile);
    EXPECT_GT(hover.blue(), 48);
    QTest::mousePress(pane.get(), Qt::LeftButton, {}, Centre(1));
    // The pressed picture is checked one pixel in from the button's left edge and 40 down.
    EXPECT_EQ(PixelOf(*pane, pane->ButtonRect(1).topLeft() + QPoint(1, 40)), QColor(5, 122, 251));
    QTest::mouseRelease(pane.get(), Qt::LeftButton, {}, QPoint(5, 5));

    // Off every button, every button is back to normal.
    HoverAt(*pane, Centre(4));
    HoverAt(*pane, QPoint(5, 5));
    for (int button = 0; button < CViewResourceWnd::kButtonCount; ++button)
        EXPECT_EQ(pane->ButtonState(button), 0) << button;
    EXPECT_EQ(PixelOf(*pane, tile), QColor(173, 255, 48));
    EXPECT_EQ(PixelOf(*pane, QPoint(5, 5)), QColor(225, 225, 225));
}

TEST_F(ResourcePaneTest, ASecondVideoIsRefusedAndEnterAddsNothing)
{
    QTest::mouseClick(pane.get(), Qt::LeftButton, {}, Centre(4));
    QTest::mouseClick(pane.get(), Qt::LeftButton, {}, Centre(4));
    // The second click on the video button is refused with a notice, so only one video layer
    // exists.
    EXPECT_EQ(Layers().CountKind(KindVideo), 1);
    EXPECT_EQ(prompts->log,
              QStringList({"notice: Currently multiple video playback is not supported."}));

    HoverAt(*pane, Centre(2));
    // Hovering gives no keyboard focus, so neither Return nor Enter adds a layer here.
    QTest::keyClick(pane.get(), Qt::Key_Return);
    QTest::keyClick(pane.get(), Qt::Key_Enter);
    EXPECT_EQ(Layers().GetCount(), 1);
}

TEST_F(ResourcePaneTest, ClicksWithoutATemplateDoNothing)
{
    // As at shutdown, once the template has gone.
    Context().document.reset();
    QTest::mouseClick(pane.get(), Qt::LeftButton, {}, Centre(0));
    pane->grab();
    // A new document is put back; its empty undo stack shows nothing was stored for the click.
    Context().document = std::make_unique<TemplateDocument>();
    EXPECT_EQ(Context().document->undo_stack->count(), 0);
}

TEST_F(ResourcePaneTest, TabFramesEachButtonAndSpaceOrEnterAddsItsKind)
{
    pane->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pane.get()));
    struct Step
    {
        Qt::Key key;
        int framed;
        std::int32_t added; // the kind added, 0 for none
    };
    // Tab frames the first button, arrows move the frame, and Left from the first button frames
    // button 5, whose kind is KindRss. Space, Enter and Return each add the framed button's kind,
    // and the last Tab frames the first button again.
    const Step steps[] = {
        {Qt::Key_Tab, 0, 0},          {Qt::Key_Space, 0, KindWallpaper},
        {Qt::Key_Right, 1, 0},        {Qt::Key_Enter, 1, KindImage},
        {Qt::Key_Backtab, 0, 0},      {Qt::Key_Left, 5, 0},
        {Qt::Key_Return, 5, KindRss}, {Qt::Key_Tab, 0, 0},
    };
    for (const Step& step : steps)
    {
        const int before = Layers().GetCount();
        QTest::keyClick(pane.get(), step.key);
        EXPECT_EQ(pane->KeyboardFocus(), step.framed) << step.key;
        EXPECT_TRUE(ShowsFocusFrame(*pane, pane->ButtonRect(step.framed))) << step.key;
        if (step.added == 0)
        {
            EXPECT_EQ(Layers().GetCount(), before) << step.key;
            continue;
        }
        ASSERT_EQ(Layers().GetCount(), before + 1) << step.key;
        EXPECT_EQ(Layers().GetSelected()->kind, step.added) << step.key;
    }
    // The three additions are three separate undo steps.
    EXPECT_EQ(Context().document->undo_stack->count(), 3);
}
} // namespace
