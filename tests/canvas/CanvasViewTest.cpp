/*
 * Drives a CViewTemplateWnd showing a 1920 x 1080 template at 1280 x 720 with mouse and key events
 * from QTest. Each test checks the layers' display and template rects, the selection, the undo
 * stack, the modified flag, the cursor, the ScriptedPrompts log and the painted pixels. The
 * fixture makes the scripted prompts before the view and destroys them after it. Layers are added
 * in display pixels and the view is invalidated after each one. Painted output is compared against
 * FullCanvas, which paints the same layers directly with DrawCanvas, with the gesture's marks
 * passed in when a drag shows guides.
 */
#include "ScriptedPrompts.h"
#include "TestSupport.h"
#include "WidgetTestSupport.h"

#include "canvas/CViewTemplateWnd.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/ScreenSize.h"
#include "model/CObjectLayerList.h"
#include "render/CanvasRenderer.h"
#include "strings/CStringRSCHelper.h"

#include <QMenu>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// A canvas of 1280 x 720 (a 1920 x 1080 template on a 1920 x 1080 screen) in a window of its own.
class CanvasViewTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // The prompts exist before the view is made and outlive it, since the view's popups are
        // answered through them.
        prompts = std::make_unique<ScriptedPrompts>();
        view = std::make_unique<CViewTemplateWnd>(Context());
        view->show();
        // Mouse events and grabs only reach a window that is exposed, so every test waits for this
        // first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    void TearDown() override
    {
        // Destroys the view before the prompts, the reverse of the order in SetUp.
        view.reset();
        prompts.reset();
    }

    static CEditorContext& Context() { return GetEditorContext(); }
    static CObjectLayerList& Layers() { return *Context().document->layers; }

    static CObjectLayer* Add(std::int32_t kind, const Rect& display)
    {
        auto layer = std::make_unique<CObjectLayer>();
        layer->kind = kind;
        // Places the layer in display pixels. The template rect follows through DocScale, at 1.5
        // template pixels per display pixel.
        layer->SetDisplayRect(display, DocScale(), 0, 0);
        layer->SetName(MakeLayerName(kind, Layers().NextNumber(kind)));
        CObjectLayer* added = Layers().Append(std::move(layer));
        // The view is told of the new layer, so the next grab or hit test sees it.
        Context().InvalidateCanvasView();
        return added;
    }

    QUndoStack& Stack() const { return *Context().document->undo_stack; }

    void Press(QPoint point) { QTest::mousePress(view.get(), Qt::LeftButton, {}, point); }
    void Release(QPoint point) { QTest::mouseRelease(view.get(), Qt::LeftButton, {}, point); }
    // A move with the left button held (as during a drag) or with no button.
    void DragMove(QPoint point, Qt::MouseButtons held = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = {})
    {
        // Built by hand so the held buttons can be set apart from the button that changed. Passing
        // Qt::NoButton as held stands for a button released outside the view.
        QMouseEvent event(QEvent::MouseMove, QPointF(point), view->mapToGlobal(QPointF(point)),
                          Qt::NoButton, held, modifiers);
        QApplication::sendEvent(view.get(), &event);
    }
    void Drag(QPoint from, QPoint to)
    {
        Press(from);
        // The midpoint makes the drag take two move steps rather than one.
        DragMove((from + to) / 2);
        DragMove(to);
        Release(to);
    }
    void Click(QPoint point, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(view.get(), Qt::LeftButton, modifiers, point);
    }
    // A drag in steps of one pixel along x, as a slow real mouse makes it.
    void SlowDragX(QPoint from, int toX, Qt::KeyboardModifiers modifiers = {})
    {
        Press(from);
        const int step = toX > from.x() ? 1 : -1;
        // Moves one pixel at a time up to and including toX, in either direction, then releases at
        // toX.
        for (int x = from.x() + step; x != toX + step; x += step)
            DragMove({x, from.y()}, Qt::LeftButton, modifiers);
        Release({toX, from.y()});
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(view.get(), key, modifiers);
    }

    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<CViewTemplateWnd> view;
};

// What DrawCanvas paints for the template as it is now, with a gesture's marks.
QImage FullCanvas(const CanvasMarks& marks = CanvasMarks{})
{
    // The same size as the canvas, so the image can be compared pixel for pixel with a grab of the
    // view.
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    DrawCanvas(painter, image.width(), image.height(), DocLayers(), GetEditorContext().Paint(),
               marks);
    return image;
}

TEST_F(CanvasViewTest, TheClientAreaIsExactlyTheCanvas)
{
    // The window's client area equals the canvas size.
    EXPECT_EQ(view->size(), QSize(1280, 720));
    EXPECT_EQ(Context().template_view, view.get());
    view.reset();
    // The view registers itself in the context and clears the entry when destroyed.
    EXPECT_EQ(Context().template_view, nullptr);
}
} // namespace

TEST_F(CanvasViewTest, APortraitTemplateGivesAPortraitCanvas)
{
    Context().document->template_width = 1080;
    Context().document->template_height = 1920;
    Context().document->ComputeCanvasSize();
    // The 1080 x 1920 template is scaled to the 720 screen height, so the width is 1080 × 720 /
    // 1920 = 405.
    view->LayoutCanvasFrame();
    EXPECT_EQ(view->size(), QSize(405, 720));
}

TEST_F(CanvasViewTest, AClickSelectsTheTopmostLayerAndEmptyCanvasClearsTheSelection)
{
    CObjectLayer* below = Add(KindImage, {100, 100, 400, 400});
    // Added last, so it lies on top where the two layers overlap at (350, 350).
    CObjectLayer* above = Add(KindText, {300, 300, 600, 500});
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(350, 350));
    EXPECT_EQ(Layers().GetSelected(), above);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(150, 150));
    EXPECT_EQ(Layers().GetSelected(), below);
    // Inside the selection where another layer lies above, the selection stays.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(350, 350));
    EXPECT_EQ(Layers().GetSelected(), below);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(900, 650));
    EXPECT_EQ(Layers().GetSelected(), nullptr);
    Drag({900, 650}, {200, 200}); // a drag from empty canvas moves nothing
    EXPECT_EQ(below->display_rect, (Rect{100, 100, 400, 400}));
    EXPECT_EQ(Stack().count(), 0);
    // A press on empty canvas starts no gesture that marks the document.
    EXPECT_EQ(Context().document->modified(), 0);
}

TEST_F(CanvasViewTest, AWholeDragIsOneStepThatUndoAndRedoRestoreExactly)
{
    CObjectLayer* layer = Add(KindImage, {100, 100, 300, 300});
    const Rect startTemplate = layer->template_rect;
    // The drag moves by (100, 40), so (100, 100)-(300, 300) becomes (200, 140)-(400, 340).
    Drag({150, 150}, {250, 190});
    EXPECT_EQ(layer->display_rect, (Rect{200, 140, 400, 340}));
    EXPECT_EQ(Stack().count(), 1);
    EXPECT_EQ(Context().document->modified(), 1);
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(Layers().GetDragTarget(), nullptr);
    // After the release, neither the view nor the layer list is still in a drag.
    EXPECT_EQ(Layers().IsDragging(), 0);
    Context().document->Undo();
    EXPECT_EQ(layer->display_rect, (Rect{100, 100, 300, 300}));
    EXPECT_EQ(layer->template_rect, startTemplate);
    // Undoing the only step brings the modified flag back to 0.
    EXPECT_EQ(Context().document->modified(), 0);
    Context().document->Redo();
    EXPECT_EQ(layer->display_rect, (Rect{200, 140, 400, 340}));
    Context().document->Undo();
    Context().document->Redo();
    EXPECT_EQ(layer->display_rect, (Rect{200, 140, 400, 340}));
}

TEST_F(CanvasViewTest, ADragBackToItsStartOrAClickAddsNoStep)
{
    CObjectLayer* layer = Add(KindImage, {100, 100, 300, 300});
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(150, 150));
    Press({150, 150});
    DragMove({190, 170});
    // The move comes back to the press point, so the net change is zero and no step is pushed,
    // just as for the plain click.
    DragMove({150, 150});
    Release({150, 150});
    EXPECT_EQ(layer->display_rect, (Rect{100, 100, 300, 300}));
    EXPECT_EQ(Stack().count(), 0);
    EXPECT_EQ(Context().document->modified(), 0);
}

TEST_F(CanvasViewTest, TheCursorShowsTheHandleUnderTheMouse)
{
    Layers().Select(Add(KindImage, {100, 100, 300, 200}));
    struct Case
    {
        QPoint point;
        int handle;
        Qt::CursorShape cursor;
    };
    // The points lie 5 pixels outside the corners and edges of (100, 100)-(300, 200), so each
    // handle is hit from just outside the frame.
    const Case cases[] = {
        {{95, 95}, HandleTopLeft, Qt::SizeFDiagCursor},
        {{305, 95}, HandleTopRight, Qt::SizeBDiagCursor},
        {{95, 205}, HandleBottomLeft, Qt::SizeBDiagCursor},
        {{305, 205}, HandleBottomRight, Qt::SizeFDiagCursor},
        {{200, 95}, HandleTop, Qt::SizeVerCursor},
        {{305, 150}, HandleRight, Qt::SizeHorCursor},
        {{200, 205}, HandleBottom, Qt::SizeVerCursor},
        {{95, 150}, HandleLeft, Qt::SizeHorCursor},
        {{200, 150}, HandleInside, Qt::SizeAllCursor},
        {{600, 600}, HandleNone, Qt::ArrowCursor},
    };
    for (const Case& c : cases)
    {
        QTest::mouseMove(view.get(), c.point);
        EXPECT_EQ(view->HandleCode(), c.handle) << c.point.x() << ", " << c.point.y();
        EXPECT_EQ(view->cursor().shape(), c.cursor) << c.point.x() << ", " << c.point.y();
    }
}

TEST_F(CanvasViewTest, ACornerResizesTheSelectionEvenUnderAnotherLayer)
{
    CObjectLayer* selected = Add(KindImage, {100, 100, 300, 300});
    // The bottom-right corner at (300, 300) lies inside this layer, yet the selected layer's
    // handle wins over the hit test.
    Add(KindText, {250, 250, 500, 400}); // lies over the bottom-right corner
    Layers().Select(selected);
    Drag({300, 300}, {350, 340});
    EXPECT_EQ(Layers().GetSelected(), selected);
    EXPECT_EQ(selected->display_rect, (Rect{100, 100, 350, 340}));
    EXPECT_EQ(Stack().count(), 1);
}

TEST_F(CanvasViewTest, KeysSelectNudgeAndGrow)
{
    CObjectLayer* first = Add(KindImage, {100, 100, 300, 300});
    CObjectLayer* second = Add(KindText, {400, 100, 700, 200});
    // Tab walks the layers in list order and wraps around. Shift+Backtab walks back.
    Key(Qt::Key_Tab);
    EXPECT_EQ(Layers().GetSelected(), first);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Layers().GetSelected(), second);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Layers().GetSelected(), first);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Layers().GetSelected(), second);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    // Two nudges right and one down move the layer by (2, 1), and Shift+Right grows its right edge
    // by one more: 700 + 2 + 1 = 703.
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(second->display_rect, (Rect{402, 101, 703, 201}));
    EXPECT_EQ(Stack().count(), 1); // one run of nudges
    Context().document->Undo();
    EXPECT_EQ(second->display_rect, (Rect{400, 100, 700, 200}));
}

TEST_F(CanvasViewTest, NudgesStopAtTheBorderWithoutAStep)
{
    Layers().Select(Add(KindImage, {0, 0, 200, 200}));
    // The layer already touches the left and top borders, so these keys change nothing.
    Key(Qt::Key_Left);
    Key(Qt::Key_Up, Qt::ShiftModifier);
    // Fills the whole canvas, so the nudge on it cannot move it either.
    CObjectLayer* wallpaper = Add(KindWallpaper, {0, 0, 1280, 720});
    Layers().Select(wallpaper);
    Key(Qt::Key_Right);
    EXPECT_EQ(Stack().count(), 0);
    EXPECT_EQ(Context().document->modified(), 0);
}

TEST_F(CanvasViewTest, DeleteAndEnterAskThroughThePopups)
{
    CObjectLayer* layer = Add(KindText, {100, 100, 400, 200});
    Layers().Select(layer);
    // The first Delete is declined and the second one is accepted. Return in between opens the
    // properties popup.
    prompts->confirms = {false, true};
    Key(Qt::Key_Delete);
    EXPECT_EQ(Layers().GetCount(), 1);
    Key(Qt::Key_Return);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Layers().GetCount(), 0);
    // The log shows the exact wording of each prompt, in the order the prompts were shown.
    EXPECT_EQ(prompts->log, (QStringList{"confirm: Do you want to delete the selected Text?",
                                         "properties 5: Property (Text)",
                                         "confirm: Do you want to delete the selected Text?"}));
}

TEST_F(CanvasViewTest, DeletingTheDraggedLayerEndsTheDragFirst)
{
    CObjectLayer* layer = Add(KindText, {100, 100, 400, 200});
    prompts->confirms = {true};
    Press({150, 150});
    DragMove({170, 160});
    // Pressed while the drag is still running, so the drag must end before the dragged layer is
    // deleted.
    Key(Qt::Key_Delete);
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(Layers().IndexOf(layer), -1);
    EXPECT_EQ(Layers().GetDragTarget(), nullptr);
    DragMove({250, 250}); // the button is still held: nothing moves, nothing breaks
    Release({250, 250});
    // The partial move is kept as its own step before the delete.
    EXPECT_EQ(Stack().count(), 2); // the move, then the delete
    Context().document->Undo();
    EXPECT_EQ(Layers().GetAt(0), layer);
}

TEST_F(CanvasViewTest, APopupMidDragOrAMoveWithoutTheButtonEndsTheDrag)
{
    Add(KindText, {100, 100, 400, 200});
    Press({150, 150});
    DragMove({170, 160});
    // A popup shown during a drag ends the drag.
    Context().GetPrompts().Notice(QStringLiteral("elsewhere"));
    EXPECT_FALSE(view->IsDragging());
    Press({180, 160});
    DragMove({190, 170});
    // A move that reports no button held ends the drag, as if the release came outside the view.
    DragMove({300, 300}, Qt::NoButton); // the button came up outside the view
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(Layers().IsDragging(), 0);
}

TEST_F(CanvasViewTest, EscapePutsTheDraggedLayerBackAndDropsTheStep)
{
    CObjectLayer* layer = Add(KindText, {100, 100, 400, 200});
    // 151 and 601 are not multiples of 1.5, so the display rect is rounded. The template rect can
    // then only come back exactly if the drag restores it as it was at the start.
    layer->SetTemplateRect({151, 151, 601, 301}, DocScale(), 0);
    const Rect startTemplate = layer->template_rect;
    const Rect start = layer->display_rect;
    Press({150, 150});
    DragMove({190, 170});
    Key(Qt::Key_Escape);
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(layer->display_rect, start);
    EXPECT_EQ(layer->template_rect, startTemplate);
    EXPECT_EQ(Stack().count(), 0);
}

TEST_F(CanvasViewTest, TheRightButtonMenuIsMadeInTheCurrentLanguageOnlyOverALayer)
{
    Add(KindImage, {100, 100, 300, 300});
    QStringList shown;
    // Replaces running the menu. It records each item's text, with "-" for separators, and returns
    // the command to run as if it had been chosen.
    view->runMenu = [&shown](QMenu& menu, QPoint)
    {
        for (const QAction* action : menu.actions())
            shown << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return static_cast<int>(CommandMakeObjectCopy);
    };
    QTest::mouseClick(view.get(), Qt::RightButton, {}, QPoint(900, 600));
    // A right click on empty canvas shows no menu and runs nothing.
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(Layers().GetCount(), 1);

    // The menu texts must come from the string table of the language set here. The original
    // language is set back at the end.
    Context().SetLanguage(100);
    QTest::mouseClick(view.get(), Qt::RightButton, {}, QPoint(150, 150));
    EXPECT_EQ(shown,
              (QStringList{GetString(16), GetString(49), "-", GetString(17), "-", GetString(121)}));
    // Compared as a literal as well, so the test does not pass only because GetString returns the
    // same text for both languages.
    EXPECT_EQ(shown.first(), QStringLiteral("삭제"));
    EXPECT_EQ(Layers().GetCount(), 2); // Make Object Copy
    Context().SetLanguage(101);
}

TEST_F(CanvasViewTest, ADoubleClickOpensPropertiesExceptForWallpapersAndLockedLayers)
{
    Add(KindWallpaper, {0, 0, 1280, 720});
    CObjectLayer* locked = Add(KindImage, {100, 100, 300, 300});
    locked->locked = 1;
    Add(KindVideo, {500, 100, 820, 280});
    // In turn, these hit the Wallpaper alone, the locked image and the video. Only the last one
    // opens properties.
    QTest::mouseDClick(view.get(), Qt::LeftButton, {}, QPoint(900, 600));
    QTest::mouseDClick(view.get(), Qt::LeftButton, {}, QPoint(150, 150));
    QTest::mouseDClick(view.get(), Qt::LeftButton, {}, QPoint(600, 150));
    EXPECT_EQ(prompts->log, (QStringList{"properties 6: Property (Video)"}));
    // A double click leaves no drag target behind.
    EXPECT_EQ(Layers().GetDragTarget(), nullptr);
}

TEST_F(CanvasViewTest, ThePixelsShowTheBackgroundTheBoxesAndTheSelectionFrame)
{
    // At full layer alpha, the box colour is read without blending.
    Context().layer_alpha = 100;
    CObjectLayer* layer = Add(KindVideo, {100, 100, 500, 400});
    EXPECT_EQ(PixelOf(*view, {900, 600}), QColor(225, 225, 225));
    EXPECT_EQ(PixelOf(*view, {300, 300}), QColor(240, 110, 169));
    Layers().Select(layer);
    // (300, 400) lies on the bottom edge of the selected layer, where the selection frame is
    // drawn.
    EXPECT_EQ(PixelOf(*view, {300, 400}), QColor(0, 0, 175));
}

TEST_F(CanvasViewTest, AfterEveryDragStepTheCanvasShowsWhatAFullPaintShows)
{
    Context().layer_alpha = 50;
    for (int i = 0; i < 12; ++i)
        Add(1 + i % 6, {60 * i, 40 * i, 60 * i + 300, 40 * i + 150});
    CObjectLayer* moving = Add(KindText, {500, 300, 800, 420});
    Press({600, 350});
    for (const QPoint point : {QPoint(620, 360), QPoint(300, 200), QPoint(900, 500)})
    {
        DragMove(point);
        // After each move, the grab must equal a full paint that includes the view's current
        // marks, such as snap guides.
        EXPECT_EQ(view->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  FullCanvas(view->Marks()))
            << point.x() << ", " << point.y();
    }
    Release({900, 500});
    EXPECT_EQ(Layers().GetSelected(), moving);
    EXPECT_EQ(view->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              FullCanvas())
        << "the guides went with the release";
}

// A press and a release change only the selection frame and the guides; what the view shows
// after each is still exactly what a full paint shows.
TEST_F(CanvasViewTest, AClickShowsWhatAFullPaintShowsAtThePressAndAfterTheRelease)
{
    Context().layer_alpha = 50;
    for (int i = 0; i < 8; ++i)
        Add(1 + i % 6, {70 * i, 30 * i, 70 * i + 260, 30 * i + 200});
    // Grabs the view in the same format as FullCanvas, so the two images compare exactly.
    const auto shown = [this]
    {
        return view->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    // One point lies over the layers, one on a layer corner area near the origin, and one on empty
    // canvas, so both selecting and clearing are covered.
    for (const QPoint point : {QPoint(300, 200), QPoint(20, 20), QPoint(1200, 700)})
    {
        Press(point);
        EXPECT_EQ(shown(), FullCanvas()) << "pressed at " << point.x() << ", " << point.y();
        Release(point);
        EXPECT_EQ(shown(), FullCanvas()) << "released at " << point.x() << ", " << point.y();
    }
    // A layer added between clicks is drawn: a change of the layers is never taken for one of
    // the overlay.
    Add(KindVideo, {900, 100, 1200, 300});
    Press({1000, 200});
    EXPECT_EQ(shown(), FullCanvas());
    Release({1000, 200});
}

// Drags computed from their start: a slow drag leaves a snapped edge, and ends where a fast one
// ends.
TEST_F(CanvasViewTest, ASlowDragWithOnePixelStepsLeavesASnappedEdge)
{
    Add(KindImage, {100, 100, 300, 300});
    CObjectLayer* moving = Add(KindText, {303, 400, 403, 500}); // its left edge 3 px from 300
    Press({350, 450});
    // A one-pixel move puts the left edge at 304. That is close enough to the other layer's right
    // edge at 300 to snap there.
    DragMove({351, 450});
    EXPECT_EQ(moving->display_rect.left, 300) << "snapped to the other layer's right edge";
    ASSERT_EQ(view->Marks().snapLines.size(), 1U);
    // The guide is at x 300 and spans from the other layer's top, 100, to the mover's bottom, 500.
    EXPECT_EQ(view->Marks().snapLines.front(), (SnapLine{true, 300, 100, 500}));
    for (int x = 352; x <= 390; ++x)
        DragMove({x, 450});
    Release({390, 450});
    // The end position is the start plus the full 40-pixel offset, 303 + 40 = 343. The snap
    // earlier in the drag does not carry into later steps.
    EXPECT_EQ(moving->display_rect, (Rect{343, 400, 443, 500}));
    EXPECT_TRUE(view->Marks().IsEmpty()) << "the guides go with the release";
    EXPECT_EQ(Stack().count(), 1);

    Context().document->Undo();
    Drag({350, 450}, {390, 450});
    EXPECT_EQ(moving->display_rect, (Rect{343, 400, 443, 500})) << "a fast drag lands alike";
    Context().document->Undo();

    // Alt held: no snapping at all.
    SlowDragX({350, 450}, 351, Qt::AltModifier);
    // Without snapping, the one-pixel move leaves the left edge at 303 + 1.
    EXPECT_EQ(moving->display_rect.left, 304);
}

TEST_F(CanvasViewTest, ADragPastTheBorderWithEdgesNearbyStaysExactlyOnTheCanvas)
{
    // The other layer's left edge at 1183 and its centre at 1231.5 are near edges the mover passes
    // on its way to the border.
    Add(KindImage, {1183, 0, 1280, 50}); // its left edge and centre lie just right of the mover's
    CObjectLayer* moving = Add(KindText, {1100, 300, 1200, 400});
    Drag({1150, 350}, {1260, 350});
    // The 110-pixel drag would put the right edge at 1310, so the layer is held at the canvas
    // edge, 1180 to 1280. The template rect is exactly 1.5 times that.
    EXPECT_EQ(moving->display_rect, (Rect{1180, 300, 1280, 400}));
    EXPECT_EQ(moving->template_rect, (Rect{1770, 450, 1920, 600}));
}

TEST_F(CanvasViewTest, CtrlAndShiftClicksToggleLayersAndEverySelectedLayerShowsItsFrame)
{
    Context().layer_alpha = 100;
    CObjectLayer* wallpaper = Add(KindWallpaper, {0, 0, 1280, 720});
    CObjectLayer* a = Add(KindImage, {100, 100, 300, 300});
    CObjectLayer* b = Add(KindText, {600, 100, 800, 300});
    Click({200, 200});
    // Ctrl adds the clicked layer, and Shift below removes a layer that is already selected.
    Click({700, 200}, Qt::ControlModifier);
    EXPECT_EQ(Layers().SelectedLayers(), (std::vector<CObjectLayer*>{a, b}));
    EXPECT_EQ(Layers().GetSelected(), b) << "the last one clicked is the current one";
    // (200, 300) and (700, 300) lie on the bottom edges of the two layers, so both show a
    // selection frame.
    EXPECT_EQ(PixelOf(*view, {200, 300}), QColor(0, 0, 175));
    EXPECT_EQ(PixelOf(*view, {700, 300}), QColor(0, 0, 175));
    Click({700, 200}, Qt::ShiftModifier);
    EXPECT_EQ(Layers().SelectedLayers(), (std::vector<CObjectLayer*>{a}));
    Click({1000, 600}, Qt::ControlModifier); // the Wallpaper is never toggled in
    EXPECT_FALSE(Layers().IsSelected(wallpaper));

    // Ctrl+A selects every layer except the Wallpaper.
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Layers().SelectedLayers(), (std::vector<CObjectLayer*>{a, b}));
    // A click on one of them without a drag selects it alone.
    Click({200, 200});
    EXPECT_EQ(Layers().SelectedLayers(), (std::vector<CObjectLayer*>{a}));
    EXPECT_EQ(Stack().count(), 0);
}

TEST_F(CanvasViewTest, AltClickReachesTheLayersBelowInTurn)
{
    CObjectLayer* bottom = Add(KindImage, {100, 100, 400, 400});
    CObjectLayer* middle = Add(KindText, {150, 150, 450, 450});
    CObjectLayer* top = Add(KindImage, {200, 200, 500, 500});
    Click({300, 300});
    EXPECT_EQ(Layers().GetSelected(), top);
    // Each Alt click at the same point selects the next layer down and wraps from the bottom back
    // to the top. Only one layer is selected at a time.
    const CObjectLayer* expected[] = {middle, bottom, top, middle};
    for (const CObjectLayer* layer : expected)
    {
        Click({300, 300}, Qt::AltModifier);
        EXPECT_EQ(Layers().GetSelected(), layer);
        EXPECT_EQ(Layers().SelectionCount(), 1);
    }
}

TEST_F(CanvasViewTest, ABandSelectsTheLayersWhollyInsideAndEscapeClearsIt)
{
    Add(KindWallpaper, {0, 0, 1280, 720});
    CObjectLayer* a = Add(KindImage, {100, 100, 200, 200});
    CObjectLayer* b = Add(KindText, {300, 150, 500, 250});
    CObjectLayer* c = Add(KindImage, {450, 400, 700, 600}); // only partly inside
    // The press lands on the Wallpaper, which starts a band instead of a move.
    Press({50, 50});                                        // on the Wallpaper
    DragMove({300, 300});
    DragMove({600, 500});
    EXPECT_EQ(view->Marks().band, (Rect{50, 50, 600, 500}));
    // The selection is updated while the band is still being dragged. c reaches past the band, so
    // it is left out.
    EXPECT_EQ(Layers().SelectedLayers(), (std::vector<CObjectLayer*>{a, b}));
    Release({600, 500});
    EXPECT_FALSE(view->Marks().band);
    EXPECT_EQ(Layers().SelectedLayers(), (std::vector<CObjectLayer*>{a, b}));
    EXPECT_EQ(Stack().count(), 0) << "selecting is no edit";

    // With Ctrl a band adds; Escape gives back the selection from before the band.
    QTest::mousePress(view.get(), Qt::LeftButton, Qt::ControlModifier, {440, 390});
    DragMove({710, 610}, Qt::LeftButton, Qt::ControlModifier);
    // With Ctrl the band adds c to a and b. Escape then gives back the selection held before this
    // band.
    EXPECT_EQ(Layers().SelectedLayers(), (std::vector<CObjectLayer*>{a, b, c}));
    Key(Qt::Key_Escape);
    EXPECT_EQ(Layers().SelectedLayers(), (std::vector<CObjectLayer*>{a, b}));
    EXPECT_FALSE(view->IsDragging());
    Release({710, 610});
}

TEST_F(CanvasViewTest, SeveralSelectedLayersMoveNudgeAndDeleteTogetherInOneStepEach)
{
    CObjectLayer* a = Add(KindImage, {100, 100, 200, 200});
    CObjectLayer* b = Add(KindText, {300, 150, 500, 250});
    CObjectLayer* locked = Add(KindImage, {600, 100, 700, 200});
    locked->locked = 1;
    Key(Qt::Key_A, Qt::ControlModifier);
    const QByteArray before = TemplateBytes();

    // The group keeps its shape and its box stays on the canvas; the locked layer stays.
    Drag({150, 150}, {20, 400});
    EXPECT_EQ(a->display_rect, (Rect{0, 350, 100, 450}));
    EXPECT_EQ(b->display_rect, (Rect{200, 400, 400, 500}));
    EXPECT_EQ(locked->display_rect, (Rect{600, 100, 700, 200}));
    // The locked layer stays in place but remains in the selection.
    EXPECT_EQ(Layers().SelectionCount(), 3) << "a drag keeps the selection";
    EXPECT_EQ(Stack().count(), 1);

    Key(Qt::Key_Right);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    // One nudge right, then Shift+Right grows the width by one, on both unlocked layers.
    EXPECT_EQ(a->display_rect, (Rect{1, 350, 102, 450}));
    EXPECT_EQ(b->display_rect, (Rect{201, 400, 402, 500}));
    EXPECT_EQ(Stack().count(), 2) << "one run of nudges";

    prompts->confirms = {true};
    Key(Qt::Key_Delete);
    EXPECT_EQ(prompts->log, QStringList{"confirm: Do you want to delete the 3 selected layers?"});
    EXPECT_EQ(Layers().GetCount(), 0);
    Context().document->Undo();
    // Three undos reverse the delete, the nudges and the drag, in that order.
    Context().document->Undo();
    Context().document->Undo();
    EXPECT_EQ(TemplateBytes(), before);
    EXPECT_EQ(Layers().SelectionCount(), 3);
}

TEST_F(CanvasViewTest, TheRightButtonMenuAlignsAndDistributesTheSelection)
{
    CObjectLayer* a = Add(KindImage, {100, 100, 200, 200});
    CObjectLayer* b = Add(KindText, {250, 250, 450, 350});
    CObjectLayer* c = Add(KindImage, {700, 500, 760, 600});
    Key(Qt::Key_A, Qt::ControlModifier);
    const QByteArray before = TemplateBytes();
    QStringList arrangeItems;
    int chosen = CommandAlignLeft;
    view->runMenu = [&](QMenu& menu, QPoint)
    {
        // The arrangement items sit in a submenu behind the last action of the right-button menu.
        // Disabled items are marked " (off)".
        const QMenu* arrange = menu.actions().last()->menu();
        arrangeItems.clear();
        for (const QAction* action : arrange->actions())
        {
            if (!action->isSeparator())
                arrangeItems << action->text() + (action->isEnabled() ? "" : " (off)");
        }
        return chosen;
    };
    // (350, 300) lies on b, and the chosen command applies to the whole selection.
    QTest::mouseClick(view.get(), Qt::RightButton, {}, QPoint(350, 300));
    EXPECT_EQ(arrangeItems.size(), 10);
    EXPECT_EQ(arrangeItems.first(), GetString(122));
    EXPECT_EQ(Layers().SelectionCount(), 3) << "the menu acts on the whole selection";
    // Every left edge goes to a's display left of 100, which is 150 in template pixels.
    EXPECT_EQ(a->template_rect.left, 150);
    EXPECT_EQ(b->template_rect.left, 150);
    EXPECT_EQ(c->template_rect.left, 150);
    EXPECT_EQ(Stack().count(), 1);
    Context().document->Undo();
    EXPECT_EQ(TemplateBytes(), before);

    chosen = CommandDistributeVertically;
    QTest::mouseClick(view.get(), Qt::RightButton, {}, QPoint(350, 300));
    // Tops at 150 and 750 stay; 1500 px of layers in 1050: 300 free, 150 per gap.
    EXPECT_EQ(a->template_rect.top, 150);
    EXPECT_EQ(b->template_rect.top, 150 + 150 + 150);
    EXPECT_EQ(c->template_rect.top, 750);
    EXPECT_EQ(Stack().count(), 1);

    // A plain click selects a alone, so the next menu has only one layer to arrange.
    Click({150, 150});
    QTest::mouseClick(view.get(), Qt::RightButton, {}, QPoint(150, 150));
    EXPECT_TRUE(arrangeItems.contains(GetString(128) + " (off)")) << "distributing needs three";
}
