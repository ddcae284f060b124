/*
 * Drives the layer pane (CViewLayerWnd) and its row list (CLayerItemsListCtrl) with real mouse and
 * key events through QTest. The tests then check the layer model, the undo stack, the
 * ScriptedPrompts log and pixels grabbed from the pane. The fixture shows a new pane over the
 * shared editor context for each test. Its helpers append named layers directly, without undo
 * steps, turn row numbers into list points from kTopMargin and kRowPitch, and compare pane areas
 * with resource pictures. Many tests take TemplateFingerprint before an action and compare it
 * after Undo, to prove the template is restored exactly.
 */
#include "ScriptedPrompts.h"
#include "TestSupport.h"
#include "WidgetTestSupport.h"

#include "canvas/CLayerItemsListCtrl.h"
#include "canvas/CViewLayerWnd.h"
#include "canvas/ObjectOperations.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/Settings.h"
#include "model/CObjectLayerList.h"
#include "render/CGdipImgHelper.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace
{
using List = CLayerItemsListCtrl;

// The pane of a 1920 x 1080 template, shown as a window of its own, over named Image layers.
class LayerPaneTest : public EditorTest
{
protected:
    // The prompts exist before the pane is built. Waiting until the window is exposed makes later
    // grabs and synthetic mouse events hit a painted, placed widget.
    void SetUp() override
    {
        EditorTest::SetUp();
        prompts = std::make_unique<ScriptedPrompts>();
        // Building the pane registers it as the context's layer_view, as the first test checks.
        pane = std::make_unique<CViewLayerWnd>(Context());
        pane->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pane.get()));
    }

    // The pane is destroyed first, which clears the context's layer_view, and the prompts after
    // it.
    void TearDown() override
    {
        pane.reset();
        prompts.reset();
    }

    static CEditorContext& Context() { return GetEditorContext(); }
    static CObjectLayerList& Layers() { return *Context().document->layers; }

    // Layers named by `names`, bottom first, numbered 0, 1, 2 ... in both orders.
    static void AddLayers(const QStringList& names, std::int32_t kind = KindImage)
    {
        for (const QString& name : names)
        {
            // Every layer gets the same 100 x 100 display rect. Its z_order is the count before it
            // is appended, so the first name is the bottom layer.
            auto layer = std::make_unique<CObjectLayer>();
            layer->kind = kind;
            layer->SetDisplayRect(Rect{10, 10, 110, 110}, DocScale(), 0, 0);
            layer->SetName(name);
            layer->z_order = Layers().GetCount();
            Layers().Append(std::move(layer));
        }
        // The pane picks up rows that were appended behind its back only once it is repainted.
        Context().RepaintLayerViews();
    }

    // Returns nullptr when no layer carries the name; tests use this to tell whether a layer was
    // deleted.
    static CObjectLayer* Named(const QString& name)
    {
        for (const auto& layer : Layers())
        {
            if (layer->name == name)
                return layer.get();
        }
        return nullptr;
    }

    List& TheList() const { return pane->List(); }

    // The names shown in the rows, from the top.
    QStringList Rows() const
    {
        QStringList names;
        for (int row = 0; row < TheList().RowCount(); ++row)
            names << TheList().LayerOfRow(row)->name;
        return names;
    }

    // A point in row `row` of the list (content = list coordinates while nothing scrolls), `dy`
    // pixels below the row's top.
    static QPoint InRow(int row, int dy = 25, int x = 100)
    {
        // The other tests' numbers imply a margin of 5 and a pitch of 53. With those, InRow(2, 40)
        // is y = 5 + 2*53 + 40 = 151.
        return QPoint(x, List::kTopMargin + row * List::kRowPitch + dy);
    }

    // Presses at `from`, moves to `to` and releases there.
    void DragRow(QPoint from, QPoint to)
    {
        // The halfway move starts the drag before the pointer reaches its target, as a real drag
        // would.
        QTest::mousePress(&TheList(), Qt::LeftButton, {}, from);
        QTest::mouseMove(&TheList(), (from + to) / 2);
        QTest::mouseMove(&TheList(), to);
        QTest::mouseRelease(&TheList(), Qt::LeftButton, {}, to);
    }

    void ClickPane(int control)
    {
        // Clicks the centre of the control's rect, given in pane coordinates.
        QTest::mouseClick(pane.get(), Qt::LeftButton, {}, pane->ControlRect(control).center());
    }

    // A point below the list, in the delete zone, in list coordinates.
    QPoint InDeleteZone() const { return QPoint(50, TheList().height() + 20); }

    // The pane's pixels of `rect` look like picture `id` drawn there over the pane's grey (the
    // rounded corners aside).
    bool ShowsPicture(const QRect& rect, int id)
    {
        // Builds the expected image by drawing the resource picture over the pane grey at the
        // rect's size. It then compares that image pixel by pixel with the grabbed pane area.
        CGdipImgHelper picture;
        // A picture that fails to load is reported as a test failure rather than silently
        // compared.
        EXPECT_TRUE(picture.LoadFromResource(id));
        QImage expected(rect.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(QColor(225, 225, 225));
        QPainter painter(&expected);
        picture.DrawImage(&painter, 0, 0, rect.width(), rect.height(), 0);
        painter.end();
        const QImage shown = pane->grab(rect).toImage();
        // A 4-pixel border is skipped on every side, where the rounded corners differ from the
        // plain grey.
        constexpr int kCorner = 4;
        for (int y = kCorner; y < rect.height() - kCorner; ++y)
        {
            for (int x = kCorner; x < rect.width() - kCorner; ++x)
            {
                if (shown.pixelColor(x, y) != expected.pixelColor(x, y))
                    return false;
            }
        }
        return true;
    }

    QColor PanePixel(QPoint point) { return PixelOf(*pane, point); }
    // A pane pixel at a point given in list coordinates.
    QColor ListPixel(QPoint point) { return PanePixel(point + TheList().Placement().topLeft()); }

    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<CViewLayerWnd> pane;
};

// The frame and main-window pointers point at locals, so they are cleared before those locals go
// out of scope.
TEST_F(LayerPaneTest, TheViewRegistersItselfAndPlacesItsFrameInTheMainWindow)
{
    EXPECT_EQ(Context().layer_view, pane.get());
    RecordingPaneFrame frame;
    SizedMainFrame main(QSize(1024, 600));
    Context().layer_frame = &frame;
    Context().main_frame = &main;
    pane->OnInitialUpdate();
    Context().layer_frame = nullptr;
    Context().main_frame = nullptr;

    EXPECT_EQ(frame.caption, QString());
    // The frame sits 20 pixels in from the main window's right edge: 1024 - 20 - 300 = 704, at y
    // 20.
    EXPECT_EQ(frame.position, QPoint(1024 - 20 - 300, 20));
    // The second argument of ComputeLayout changes the view height by one pixel here: 540 - 24
    // with 19, against 540 - 25 with 0.
    const CViewLayerWnd::Layout layout = CViewLayerWnd::ComputeLayout(QSize(1024, 600), 19);
    EXPECT_EQ(layout.view_size, QSize(300, 540 - 24));
    EXPECT_EQ(CViewLayerWnd::ComputeLayout(QSize(1024, 600), 0).view_size, QSize(300, 540 - 25));
    // The list fills the area between the opacity box and the buttons, 4 pixels narrower.
    const int l = pane->height();
    // The list runs from y 70 down to 40 pixels above the pane's bottom.
    EXPECT_EQ(TheList().Placement(), QRect(0, 70, 300 - 4, l - 40 - 70));
    // Both buttons are 30 x 30 and 35 pixels up from the bottom, the lock at x 5 and the delete
    // button at x 40.
    EXPECT_EQ(pane->ControlRect(CViewLayerWnd::ControlLock), QRect(5, l - 35, 30, 30));
    EXPECT_EQ(pane->ControlRect(CViewLayerWnd::ControlDelete), QRect(40, l - 35, 30, 30));

    // Destroying the pane unregisters it from the context.
    pane.reset();
    EXPECT_EQ(Context().layer_view, nullptr);
}

TEST_F(LayerPaneTest, TheLayerTabListsTheTopFirstAndTheSequenceTabByItemId)
{
    AddLayers({"A", "B", "C"});
    // The item ids are A 2, B 0 and C 1, so the layer tab (top first: C, B, A) and the sequence
    // tab (by ascending id: B, C, A) give different orders.
    Named("A")->item_id = 2;
    Named("B")->item_id = 0;
    Named("C")->item_id = 1;
    Context().InvalidateLayerView();
    EXPECT_EQ(Rows(), QStringList({"C", "B", "A"}));

    ClickPane(CViewLayerWnd::ControlTabSequence);
    EXPECT_EQ(Context().layer_pane_tab, TabSequence);
    EXPECT_EQ(Rows(), QStringList({"B", "C", "A"}));
    // Showing the sequence neither renumbers the layers nor changes the template.
    const QByteArray before = TemplateFingerprint();
    pane->grab();
    EXPECT_EQ(TemplateFingerprint(), before);

    // On the sequence tab row 0 is B. Selecting it does not mark the template modified.
    QTest::mouseClick(&TheList(), Qt::LeftButton, {}, InRow(0));
    EXPECT_EQ(Layers().GetSelected(), Named("B"));
    EXPECT_EQ(Context().document->modified(), 0);

    ClickPane(CViewLayerWnd::ControlTabLayer);
    EXPECT_EQ(Context().layer_pane_tab, TabLayer);
    EXPECT_EQ(Rows(), QStringList({"C", "B", "A"}));
}

TEST_F(LayerPaneTest, TheRowUnderTheMouseIsTheRowDrawnThere)
{
    AddLayers({"Bottom", "Top"});
    struct Case
    {
        QPoint point;
        const char* selected; // nullptr: the press selects nothing
        bool toggles;         // the press hits the eye
    };
    // Row 0 covers y 5 to 54 and row 1 starts at 58, with a gap at 55 to 57. The eye covers x 13
    // to 36 and y 18 to 41, and sits 53 lower in row 1.
    const Case cases[] = {
        {QPoint(100, 5), "Top", false},     // the first pixel of row 0
        {QPoint(100, 54), "Top", false},    // its last pixel
        {QPoint(100, 56), nullptr, false},  // the gap between the rows
        {QPoint(100, 58), "Bottom", false}, // the first pixel of row 1
        {QPoint(100, 2), nullptr, false},   // the margin above the rows
        {QPoint(13, 18), "Top", true},      // the eye's top-left pixel
        {QPoint(36, 41), "Top", true},      // the eye's bottom-right pixel
        {QPoint(25, 42), "Top", false},     // just below the eye
        {QPoint(25, 53 + 40), "Bottom", true},
        {QPoint(100, 120), nullptr, false}, // below the last row
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.point.x() << ", " << c.point.y());
        // Each case starts with no selection and every layer visible, so `toggled` reflects only
        // this click.
        Layers().Select(nullptr);
        for (const auto& layer : Layers())
            layer->visible = 1;
        QTest::mouseClick(&TheList(), Qt::LeftButton, {}, c.point);
        CObjectLayer* const selected = Layers().GetSelected();
        EXPECT_EQ(selected, c.selected ? Named(c.selected) : nullptr);
        const bool toggled = std::any_of(Layers().begin(), Layers().end(),
                                         [](const auto& layer) { return layer->visible == 0; });
        EXPECT_EQ(toggled, c.toggles);
    }
}

// One drag: the row pressed (at InRow's default point), the release point in list coordinates, and
// the expected rows from the top afterwards.
struct ReorderCase
{
    const char* what;
    int pressRow;
    QPoint release;
    QStringList rowsAfter;
};

TEST_F(LayerPaneTest, DraggingARowReordersTheStackInOneUndoableStep)
{
    AddLayers({"L0", "L1", "L2", "L3"});
    const QStringList start = {"L3", "L2", "L1", "L0"};
    // Worked example: L3 in row 0 dropped on the lower half of row 2 (L1) goes below L1, giving
    // L2, L1, L3, L0. Drops onto the dragged row itself or onto either adjacent gap change
    // nothing.
    const ReorderCase cases[] = {
        {"to the lower half of row 2", 0, InRow(2, 40), {"L2", "L1", "L3", "L0"}},
        {"to the top", 3, InRow(0, 5), {"L0", "L3", "L2", "L1"}},
        {"above the list", 2, QPoint(100, -10), {"L1", "L3", "L2", "L0"}},
        {"below the last row", 0, InRow(4, 30), {"L2", "L1", "L0", "L3"}},
        {"onto itself", 1, InRow(1, 10), start},
        {"onto the gap below itself", 1, InRow(2, 10), start},
        {"onto the gap above itself", 1, InRow(0, 40), start},
    };
    for (const ReorderCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Rows(), start);
        const QByteArray before = TemplateFingerprint();
        const int steps = Context().document->undo_stack->index();
        DragRow(InRow(c.pressRow), c.release);
        EXPECT_EQ(Rows(), c.rowsAfter);
        const bool changed = c.rowsAfter != start;
        EXPECT_EQ(Context().document->modified(), changed ? 1 : 0);
        // A real move is one undo step and marks the template modified; a no-op move records
        // neither.
        EXPECT_EQ(Context().document->undo_stack->index(), steps + (changed ? 1 : 0));
        EXPECT_FALSE(TheList().IsDragging());
        // The move is undone, and the selection the press made is cleared, so every case starts
        // from `start`.
        if (changed)
            Context().document->Undo();
        Layers().Select(nullptr);
        EXPECT_EQ(TemplateFingerprint(), before);
    }
}

TEST_F(LayerPaneTest, DraggingARowOnTheSequenceTabRenumbersInOneUndoableStep)
{
    AddLayers({"S0", "S1", "S2", "S3"});
    Context().layer_pane_tab = TabSequence;
    Context().InvalidateLayerView();
    const QStringList start = {"S0", "S1", "S2", "S3"};
    // On this tab a drop renumbers the item ids to the new row order. S0 dropped on the lower half
    // of row 2 (S2) gives S1, S2, S0, S3.
    const ReorderCase cases[] = {
        {"down past two rows", 0, InRow(2, 40), {"S1", "S2", "S0", "S3"}},
        {"to the end", 1, InRow(5, 0), {"S0", "S2", "S3", "S1"}},
        {"up to the first slot", 3, InRow(0, 0), {"S3", "S0", "S1", "S2"}},
        {"onto itself", 2, InRow(2, 20), start},
        {"onto the gap below itself", 2, InRow(3, 20), start},
    };
    for (const ReorderCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Rows(), start);
        const QByteArray before = TemplateFingerprint();
        DragRow(InRow(c.pressRow), c.release);
        EXPECT_EQ(Rows(), c.rowsAfter);
        // After each drop the ids run 0 to 3 down the rows.
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(Named(c.rowsAfter[row])->item_id, row);
        const bool changed = c.rowsAfter != start;
        EXPECT_EQ(Context().document->modified(), changed ? 1 : 0);
        if (changed)
            Context().document->Undo();
        Layers().Select(nullptr);
        EXPECT_EQ(TemplateFingerprint(), before);
    }
}

TEST_F(LayerPaneTest, DroppingBelowTheListAsksToDeleteTheDraggedLayer)
{
    AddLayers({"Keep", "Drag"});
    // The same drag is answered first with Cancel and then with OK.
    for (const bool answer : {false, true})
    {
        SCOPED_TRACE(answer ? "OK" : "Cancel");
        prompts->log.clear();
        prompts->confirms = {answer};
        Layers().Select(nullptr);
        const QByteArray before = TemplateFingerprint();
        // Another layer is selected by the time of the drop: the dragged one is the one asked for.
        QTest::mousePress(&TheList(), Qt::LeftButton, {}, InRow(0));
        QTest::mouseMove(&TheList(), InRow(1));
        QTest::mouseMove(&TheList(), InDeleteZone());
        EXPECT_TRUE(TheList().IsOverDeleteZone());
        // While the drag hovers the zone, the delete button shows resource picture 164.
        EXPECT_TRUE(ShowsPicture(pane->ControlRect(CViewLayerWnd::ControlDelete), 164));
        // Selecting another layer before the release must not change which layer the question
        // names or removes.
        Layers().Select(Named("Keep"));
        QTest::mouseRelease(&TheList(), Qt::LeftButton, {}, InDeleteZone());

        EXPECT_EQ(prompts->log,
                  QStringList({"confirm: Do you want to delete the selected Image?"}));
        // Cancel keeps the dragged layer and OK deletes it; the other layer survives either way.
        EXPECT_EQ(Named("Drag") == nullptr, answer);
        EXPECT_NE(Named("Keep"), nullptr);
        EXPECT_EQ(Context().document->modified(), answer ? 1 : 0);
        if (answer)
        {
            Context().document->Undo();
            Layers().Select(nullptr);
            EXPECT_EQ(TemplateFingerprint(), before);
        }
    }
}

TEST_F(LayerPaneTest, TheReleasePointDecidesWhetherTheDropDeletes)
{
    AddLayers({"L0", "L1", "L2"});
    // Over the delete zone at the last move, released back on the list: a move, no question.
    QTest::mousePress(&TheList(), Qt::LeftButton, {}, InRow(0));
    QTest::mouseMove(&TheList(), InDeleteZone());
    QTest::mouseRelease(&TheList(), Qt::LeftButton, {}, InRow(2, 40));
    EXPECT_TRUE(prompts->log.isEmpty());
    EXPECT_EQ(Rows(), QStringList({"L1", "L0", "L2"}));

    // Over the list at the last move, released in the delete zone: the question.
    QTest::mousePress(&TheList(), Qt::LeftButton, {}, InRow(0));
    QTest::mouseMove(&TheList(), InRow(1));
    QTest::mouseRelease(&TheList(), Qt::LeftButton, {}, InDeleteZone());
    EXPECT_EQ(prompts->log, QStringList({"confirm: Do you want to delete the selected Image?"}));
    EXPECT_EQ(Rows(), QStringList({"L1", "L0", "L2"}));
}

TEST_F(LayerPaneTest, TheEyeAndTheLockToggleTheirFlagAndNeverStartADrag)
{
    AddLayers({"L0", "L1", "L2"});
    struct Case
    {
        const char* what;
        QPoint at;
        std::function<std::int32_t(const CObjectLayer&)> flag;
    };
    // A point 20 pixels in from the list's right edge, on the lock.
    const int lockX = TheList().ClientRect().width() - 8 - 12;
    const Case cases[] = {
        {"eye", InRow(0, 25, 25),
         [](const CObjectLayer& layer)
         {
             return layer.visible;
         }},
        {"lock", InRow(0, 25, lockX),
         [](const CObjectLayer& layer)
         {
             return layer.locked;
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const QByteArray before = TemplateFingerprint();
        CObjectLayer* const top = Named("L2");
        const std::int32_t was = c.flag(*top);
        // Pressing on the eye or the lock does not start a drag, even when the mouse then moves
        // and is released over other rows.
        QTest::mousePress(&TheList(), Qt::LeftButton, {}, c.at);
        EXPECT_FALSE(TheList().IsDragging());
        QTest::mouseMove(&TheList(), InRow(3, 25));
        // No ghost over the empty list below the rows.
        EXPECT_EQ(ListPixel(InRow(3, 10, 42)), QColor(225, 225, 225));
        QTest::mouseRelease(&TheList(), Qt::LeftButton, {}, InRow(2, 40));

        // The flag of the top layer flips exactly once, the top layer ends up selected, the order
        // stays as it was, and one undo step is recorded.
        EXPECT_EQ(c.flag(*top), was == 0 ? 1 : 0);
        EXPECT_EQ(Layers().GetSelected(), top);
        EXPECT_EQ(Rows(), QStringList({"L2", "L1", "L0"}));
        EXPECT_EQ(Context().document->undo_stack->count(), 1);
        Context().document->Undo();
        Layers().Select(nullptr);
        EXPECT_EQ(TemplateFingerprint(), before);
        // The history is emptied, so the count of 1 holds again in the next case.
        Context().document->ClearUndo();
    }
}

TEST_F(LayerPaneTest, AWallpaperIsNeverLocked)
{
    AddLayers({"Wall"}, KindWallpaper);
    Layers().Select(Named("Wall"));
    // Neither the pane's lock button nor the row's lock locks a wallpaper, and neither records an
    // undo step.
    ClickPane(CViewLayerWnd::ControlLock);
    const int lockX = TheList().ClientRect().width() - 8 - 12;
    QTest::mouseClick(&TheList(), Qt::LeftButton, {}, InRow(0, 25, lockX));
    EXPECT_EQ(Named("Wall")->locked, 0);
    EXPECT_EQ(Context().document->undo_stack->count(), 0);
    // Its lock button shows the locked pictures.
    HoverAt(*pane, QPoint(250, 50));
    EXPECT_TRUE(ShowsPicture(pane->ControlRect(CViewLayerWnd::ControlLock), 158));
}

TEST_F(LayerPaneTest, TheLockAndDeleteButtonsActOnTheSelectedLayer)
{
    AddLayers({"L0", "L1"});
    // Nothing selected: both disabled, and a click does nothing.
    EXPECT_TRUE(ShowsPicture(pane->ControlRect(CViewLayerWnd::ControlLock), 161));
    EXPECT_TRUE(ShowsPicture(pane->ControlRect(CViewLayerWnd::ControlDelete), 165));
    ClickPane(CViewLayerWnd::ControlLock);
    ClickPane(CViewLayerWnd::ControlDelete);
    EXPECT_EQ(Context().document->undo_stack->count(), 0);
    EXPECT_TRUE(prompts->log.isEmpty());

    Layers().Select(Named("L0"));
    EXPECT_TRUE(ShowsPicture(pane->ControlRect(CViewLayerWnd::ControlLock), 172));
    // Each click on the lock toggles the selected layer's flag as its own undo step, so Undo after
    // the second click leaves it locked again.
    ClickPane(CViewLayerWnd::ControlLock);
    EXPECT_EQ(Named("L0")->locked, 1);
    // The mouse still rests on it.
    EXPECT_TRUE(ShowsPicture(pane->ControlRect(CViewLayerWnd::ControlLock), 159));
    ClickPane(CViewLayerWnd::ControlLock);
    EXPECT_EQ(Named("L0")->locked, 0);
    Context().document->Undo();
    EXPECT_EQ(Named("L0")->locked, 1);

    // The delete button asks first; the scripted OK lets it remove L0, and Undo brings it back.
    prompts->confirms = {true};
    ClickPane(CViewLayerWnd::ControlDelete);
    EXPECT_EQ(Named("L0"), nullptr);
    Context().document->Undo();
    EXPECT_NE(Named("L0"), nullptr);
}

TEST_F(LayerPaneTest, PressingAButtonAndReleasingElsewhereDoesNothing)
{
    AddLayers({"L0"});
    Layers().Select(Named("L0"));
    const QRect lock = pane->ControlRect(CViewLayerWnd::ControlLock);
    QTest::mousePress(pane.get(), Qt::LeftButton, {}, lock.center());
    // The test reads 2 as pressed, 1 as the mouse resting on a button, and 0 as neither.
    EXPECT_EQ(pane->ButtonState(CViewLayerWnd::ControlLock), 2);
    QTest::mouseRelease(pane.get(), Qt::LeftButton, {},
                        pane->ControlRect(CViewLayerWnd::ControlDelete).center());
    // A release away from the pressed button does not trigger it. The button under the release
    // only shows the hover state, and loses it once the mouse moves away.
    EXPECT_EQ(Named("L0")->locked, 0);
    EXPECT_EQ(pane->ButtonState(CViewLayerWnd::ControlLock), 0);
    EXPECT_EQ(pane->ButtonState(CViewLayerWnd::ControlDelete), 1);
    HoverAt(*pane, QPoint(250, 50));
    EXPECT_EQ(pane->ButtonState(CViewLayerWnd::ControlDelete), 0);
}

TEST_F(LayerPaneTest, ADragNeverOutlivesItsLayerOrAPopup)
{
    AddLayers({"L0", "L1", "L2", "L3"});
    struct Case
    {
        const char* what;
        std::function<void()> interrupt;
    };
    // Each interruption must end a drag that is in progress, so a later release in the delete zone
    // neither deletes anything nor records a step.
    const Case cases[] = {
        {"the dragged layer is deleted from the canvas",
         [this]
         {
             prompts->confirms = {true};
             DeleteObject(Context(), Named("L3"));
         }},
        {"an undo",
         []
         {
             Context().document->Undo();
         }},
        {"a notice",
         []
         {
             Context().GetPrompts().Notice(QStringLiteral("Note"));
         }},
        {"the list is emptied for another template",
         []
         {
             Context().CancelGestures();
             Layers().RemoveAll();
             Context().RepaintLayerViews();
         }},
        {"the button came up out of sight",
         [this]
         {
             // The mouse moves with no button held, so the list sees the button as already up
             // before the release arrives.
             HoverAt(TheList(), InRow(1));
             QTest::mouseRelease(&TheList(), Qt::LeftButton, {}, InRow(1));
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Every case rebuilds the four layers and deletes L0 first, which leaves exactly one step
        // for the undo case to take back.
        Layers().RemoveAll();
        Context().document->ClearUndo();
        AddLayers({"L0", "L1", "L2", "L3"});
        // One step to undo.
        prompts->confirms = {true};
        DeleteObject(Context(), Named("L0"));

        // The drag starts on row 0, which is L3, the layer the first case deletes.
        QTest::mousePress(&TheList(), Qt::LeftButton, {}, InRow(0));
        QTest::mouseMove(&TheList(), InRow(1));
        ASSERT_TRUE(TheList().IsDragging());
        const QStringList rows = Rows();
        c.interrupt();
        EXPECT_FALSE(TheList().IsDragging());
        const QByteArray before = TemplateFingerprint();
        const int stepsBefore = Context().document->undo_stack->count();
        QTest::mouseMove(&TheList(), InDeleteZone());
        QTest::mouseRelease(&TheList(), Qt::LeftButton, {}, InDeleteZone());
        EXPECT_EQ(TemplateFingerprint(), before);
        EXPECT_EQ(Context().document->undo_stack->count(), stepsBefore);
        EXPECT_FALSE(TheList().IsDragging());
        // The pane must still paint after the interrupted drag.
        pane->grab();
    }
}

TEST_F(LayerPaneTest, TheOpacityBoxStoresWholeNumbersFrom0To100)
{
    QLineEdit& box = pane->OpacityBox();
    // The box starts at 50.
    EXPECT_EQ(box.text(), "50");
    struct Case
    {
        const char* typed;
        int alpha; // the opacity afterwards
    };
    // "007" stores 7, and "1000" stops at 100 because the fourth digit is refused; an empty box
    // leaves the previous value, 10.
    const Case cases[] = {
        // Typed key by key: "101" passes through 1 and 10, and the third digit is refused.
        {"75", 75}, {"101", 10}, {"", 10}, {"0", 0}, {"100", 100}, {"007", 7}, {"1000", 100},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        box.selectAll();
        // Selecting all and pressing Backspace empties the box, so each entry is typed from
        // scratch.
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, QString::fromLatin1(c.typed));
        EXPECT_EQ(Context().layer_alpha, c.alpha);
        // The value is saved as well as set in the context, yet it is never part of the template:
        // no modification and no undo step.
        EXPECT_EQ(ReadLayerAlpha(), c.alpha);
        // Finished: the box shows the opacity in use.
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(box.text(), QString::number(c.alpha));
        EXPECT_EQ(Context().document->modified(), 0);
        EXPECT_EQ(Context().document->undo_stack->count(), 0);
    }
}

TEST_F(LayerPaneTest, TheOpacityBoxFollowsTheOpacityButNeverWhileBeingTyped)
{
    QLineEdit& box = pane->OpacityBox();
    Context().layer_alpha = 60;
    Context().InvalidateLayerView();
    EXPECT_EQ(box.text(), "60");

    pane->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pane.get()));
    box.setFocus();
    ASSERT_TRUE(box.hasFocus());
    box.selectAll();
    // The box has the focus and is being typed into, so it keeps the text "101" while the opacity
    // stays 10. A repaint or an invalidation does not overwrite the text.
    QTest::keyClicks(&box, "10");
    QTest::keyClick(&box, Qt::Key_1);
    EXPECT_EQ(box.text(), "101");
    pane->repaint();
    Context().InvalidateLayerView();
    EXPECT_EQ(box.text(), "101");
    EXPECT_EQ(Context().layer_alpha, 10);

    // Moving the focus away ends the typing, and the box shows the opacity in use.
    pane->setFocus();
    EXPECT_EQ(box.text(), "10");

    // Once typing is finished, the box follows again even with the focus.
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Return);
    ASSERT_TRUE(box.hasFocus());
    Context().layer_alpha = 30;
    Context().InvalidateLayerView();
    EXPECT_EQ(box.text(), "30");
}

TEST_F(LayerPaneTest, ThePaneDrawsItsColoursInPlace)
{
    AddLayers({"L0", "L1"});
    Layers().Select(Named("L1"));
    const QImage picture = pane->grab().toImage();
    // The pane's grey, the opacity box's frame and the first separator across the list's top.
    EXPECT_EQ(picture.pixelColor(250, 50), QColor(225, 225, 225));
    EXPECT_EQ(picture.pixelColor(80, 50), QColor(127, 157, 184));
    EXPECT_EQ(picture.pixelColor(154, 50), QColor(127, 157, 184));
    EXPECT_TRUE(Near(picture.pixelColor(250, 70), QColor(182, 182, 178)));
    // Row 0 (the selected L1) is framed in blue; row 1 is not.
    const QPoint list = TheList().Placement().topLeft();
    EXPECT_EQ(picture.pixelColor(list + QPoint(0, 5 + 25)), QColor(0, 0, 175));
    EXPECT_EQ(picture.pixelColor(list + QPoint(0, 58 + 25)), QColor(235, 235, 235));
    EXPECT_EQ(picture.pixelColor(list + QPoint(42, 58 + 3)), QColor(235, 235, 235));
    // Between and below the rows: the list's grey.
    EXPECT_EQ(picture.pixelColor(list + QPoint(42, 57)), QColor(225, 225, 225));
    EXPECT_EQ(picture.pixelColor(list + QPoint(42, 200)), QColor(225, 225, 225));
    // The kind chip in the Image colour, just left of the lock.
    const int chipLeft = TheList().ClientRect().width() - 8 - 24 - 8 - 16;
    EXPECT_EQ(picture.pixelColor(list + QPoint(chipLeft + 8, 5 + 25)), QColor(176, 255, 48));

    // The ghost of a dragged row follows the mouse, translucent, over the empty list.
    QTest::mousePress(&TheList(), Qt::LeftButton, {}, InRow(1));
    QTest::mouseMove(&TheList(), InRow(3, 25));
    EXPECT_TRUE(Near(ListPixel(InRow(3, 10, 42)), QColor(232, 232, 232)));
    // Releasing back on the dragged row removes the ghost, and the grey returns.
    QTest::mouseRelease(&TheList(), Qt::LeftButton, {}, InRow(1));
    EXPECT_EQ(ListPixel(InRow(3, 10, 42)), QColor(225, 225, 225));
}

TEST_F(LayerPaneTest, ScrolledRowsAreHitWhereTheyAreDrawn)
{
    QStringList names;
    for (int i = 0; i < 40; ++i)
        names << QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0'));
    AddLayers(names);
    pane->grab();
    ASSERT_GT(TheList().ScrollMaximum(), 0);
    // The content is 40 rows at pitch 53 plus the top margin, and the list can scroll by its
    // excess over the visible height.
    EXPECT_EQ(TheList().ScrollMaximum(), 40 * 53 + 5 - TheList().height());
    // One wheel notch down (-120) scrolls by 60 pixels.
    WheelAt(TheList(), InRow(0), -120);
    EXPECT_EQ(TheList().ScrollPosition(), 60);
    // Content y 90 is in row 1: the second layer from the top.
    QTest::mouseClick(&TheList(), Qt::LeftButton, {}, QPoint(100, 30));
    EXPECT_EQ(Layers().GetSelected(), Named("L38"));
    EXPECT_EQ(ListPixel(QPoint(0, 30)), QColor(0, 0, 175));

    // A drop lands in the slot under the mouse, scrolled: row 1 goes below row 2, whose lower
    // half is at content y 151.
    DragRow(QPoint(100, 30), QPoint(100, 5 + 2 * 53 + 40 - 60));
    EXPECT_EQ(Rows().mid(0, 4), QStringList({"L39", "L37", "L38", "L36"}));
}

TEST_F(LayerPaneTest, EverythingCopesWithoutALayerList)
{
    AddLayers({"L0"});
    // A drag is started and then cancelled, and the history is emptied, before the document is
    // dropped.
    QTest::mousePress(&TheList(), Qt::LeftButton, {}, InRow(0));
    QTest::mouseMove(&TheList(), InRow(1));
    Context().CancelGestures();
    Context().document->ClearUndo();
    // As at shutdown, once the template has gone.
    Context().document.reset();
    // With no document, every click, double click and button press on either tab does nothing and
    // asks nothing, and the list has no rows.
    for (const int tab : {TabLayer, TabSequence})
    {
        Context().layer_pane_tab = tab;
        Context().InvalidateLayerView();
        pane->grab();
        QTest::mouseClick(&TheList(), Qt::LeftButton, {}, InRow(0));
        QTest::mouseDClick(&TheList(), Qt::LeftButton, {}, InRow(0));
        QTest::mouseRelease(&TheList(), Qt::LeftButton, {}, InRow(0));
        ClickPane(CViewLayerWnd::ControlLock);
        ClickPane(CViewLayerWnd::ControlDelete);
        EXPECT_EQ(TheList().RowCount(), 0);
    }
    EXPECT_TRUE(prompts->log.isEmpty());
}

TEST_F(LayerPaneTest, ADoubleClickOnARowOpensItsProperties)
{
    AddLayers({"L0"});
    QTest::mouseClick(&TheList(), Qt::LeftButton, {}, InRow(0));
    // The double click opens the layer's properties, shown here as a logged prompt, and does not
    // leave a drag behind.
    QTest::mouseDClick(&TheList(), Qt::LeftButton, {}, InRow(0));
    QTest::mouseRelease(&TheList(), Qt::LeftButton, {}, InRow(0));
    EXPECT_EQ(prompts->log, QStringList({"properties 5: Property (Image)"}));
    EXPECT_FALSE(TheList().IsDragging());
}

TEST_F(LayerPaneTest, TabGoesRoundTheTabsTheBoxTheListAndTheButtons)
{
    AddLayers({"L0", "L1"});
    Layers().Select(Named("L0"));
    pane->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pane.get()));
    // The focus starts on the pane itself, so the first Tab lands on control 0.
    pane->setFocus(Qt::OtherFocusReason);
    QLineEdit& box = pane->OpacityBox();
    // Where the keyboard is: a framed tab or button, or the widget that has the focus.
    const auto where = [this, &box]() -> std::string
    {
        if (box.hasFocus())
            return "box";
        if (TheList().hasFocus())
            return "list";
        if (!pane->hasFocus())
            return "elsewhere";
        return "control " + std::to_string(pane->KeyboardFocus());
    };
    // The round: the two tabs (controls 0 and 1), the opacity box, the list, then controls 5 and
    // 6. The seventh Tab wraps round to control 0.
    const std::vector<std::string> round = {"control 0", "control 1", "box",
                                            "list",      "control 5", "control 6"};
    for (int step = 0; step < 7; ++step)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(where(), round[static_cast<std::size_t>(step % 6)]) << step;
        // Whenever a control has the keyboard, its rect shows the focus frame.
        if (pane->hasFocus() && pane->KeyboardFocus() >= 0)
        {
            EXPECT_TRUE(ShowsFocusFrame(*pane, pane->ControlRect(pane->KeyboardFocus()))) << step;
        }
    }
    // Backtab walks the same round in reverse.
    for (int at = 5; at >= 0; --at)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(where(), round[static_cast<std::size_t>(at)]) << at;
    }

    // Space or Enter presses the framed tab or button; in the box Enter presses nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // the Sequence tab
    // Enter on the framed Sequence tab switches the tab.
    QTest::keyClick(pane.get(), Qt::Key_Return);
    EXPECT_EQ(Context().layer_pane_tab, TabSequence);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // the lock
    ASSERT_EQ(where(), "control 5");
    // Space on the framed lock locks the selected layer. Enter in the box afterwards does not lock
    // again, so the history holds one step.
    QTest::keyClick(pane.get(), Qt::Key_Space);
    EXPECT_EQ(Named("L0")->locked, 1);
    box.setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(Named("L0")->locked, 1);
    EXPECT_EQ(Context().document->undo_stack->count(), 1);
}

TEST_F(LayerPaneTest, TheArrowKeysWalkTheRowsOfEitherTabAndSpaceAndLShowHideAndLock)
{
    struct Case
    {
        int tab;
        // The rows after each key: Down, Down, End, Up, Home, Up, Page Down.
        const char* walk[7];
    };
    // Layer tab rows from the top are L2, L1, L0; sequence tab rows are L1, L2, L0. The first Down
    // selects the top row, Up at the top stays there, and Page Down on three rows reaches the last
    // one.
    const Case cases[] = {
        {TabLayer, {"L2", "L1", "L0", "L1", "L2", "L2", "L0"}},
        {TabSequence, {"L1", "L2", "L0", "L2", "L1", "L1", "L0"}},
    };
    const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Down, Qt::Key_End,     Qt::Key_Up,
                            Qt::Key_Home, Qt::Key_Up,   Qt::Key_PageDown};
    for (const Case& c : cases)
    {
        // Undo history and layers are rebuilt for each tab, so the step count below starts from
        // zero.
        Context().document->ClearUndo();
        Layers().RemoveAll();
        AddLayers({"L0", "L1", "L2"});
        // The sequence: L1, L2, L0.
        Named("L1")->item_id = 0;
        Named("L2")->item_id = 1;
        Named("L0")->item_id = 2;
        Context().layer_pane_tab = c.tab;
        Context().RepaintLayerViews();
        for (std::size_t i = 0; i < std::size(keys); ++i)
        {
            QTest::keyClick(&TheList(), keys[i]);
            ASSERT_NE(Layers().GetSelected(), nullptr) << c.tab;
            EXPECT_EQ(Layers().GetSelected()->name, QString::fromLatin1(c.walk[i]))
                << "tab " << c.tab << " key " << i;
        }
        // Selecting is no change of the template; the eye and the lock are, one step each.
        EXPECT_EQ(Context().document->undo_stack->count(), 0);
        CObjectLayer* const selected = Layers().GetSelected();
        // Space toggles the eye and L the lock of the selected row, each as one undo step, and the
        // selection stays where it was.
        QTest::keyClick(&TheList(), Qt::Key_Space);
        EXPECT_EQ(selected->visible, 0);
        QTest::keyClick(&TheList(), Qt::Key_L);
        EXPECT_EQ(selected->locked, 1);
        EXPECT_EQ(Context().document->undo_stack->count(), 2);
        EXPECT_EQ(Layers().GetSelected(), selected);
    }
}

TEST_F(LayerPaneTest, TheKeyboardScrollsTheRowItSelectsIntoView)
{
    QStringList names;
    for (int i = 0; i < 40; ++i)
        names << QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0'));
    AddLayers(names);
    pane->grab();
    // The number of whole rows that fit in the list.
    const int page = TheList().height() / List::kRowPitch;
    // End selects the bottom row, L00, and scrolls to the maximum; Home selects the top row, L39,
    // and scrolls back to 0.
    QTest::keyClick(&TheList(), Qt::Key_End);
    EXPECT_EQ(Layers().GetSelected(), Named("L00"));
    EXPECT_EQ(TheList().ScrollPosition(), TheList().ScrollMaximum());
    QTest::keyClick(&TheList(), Qt::Key_Home);
    EXPECT_EQ(Layers().GetSelected(), Named("L39"));
    EXPECT_EQ(TheList().ScrollPosition(), 0);
    // Page Down moves `page` rows down from row 0 and scrolls just enough that the selected row's
    // bottom meets the list's bottom.
    QTest::keyClick(&TheList(), Qt::Key_PageDown);
    EXPECT_EQ(Layers().GetSelected(), Layers().GetAt(39 - page));
    // The selected row is wholly shown, at the bottom of the list.
    const QRect row = List::RowRect(page, 0);
    EXPECT_EQ(TheList().ScrollPosition(), row.bottom() + 1 + List::kTopMargin - TheList().height());
    EXPECT_GT(TheList().ScrollPosition(), 0);
}

TEST_F(LayerPaneTest, EnterOpensThePropertiesOfTheSelectedLayerAndDeleteAsksToDeleteIt)
{
    AddLayers({"L0", "L1"});
    // With nothing selected, Enter and Delete neither open nor ask anything.
    QTest::keyClick(&TheList(), Qt::Key_Return);
    QTest::keyClick(&TheList(), Qt::Key_Delete);
    EXPECT_TRUE(prompts->log.isEmpty()) << "nothing selected";
    // Down selects the top row, L1. Enter then opens its properties, and Delete asks about it; the
    // scripted Cancel keeps it.
    QTest::keyClick(&TheList(), Qt::Key_Down);
    QTest::keyClick(&TheList(), Qt::Key_Return);
    prompts->confirms = {false};
    QTest::keyClick(&TheList(), Qt::Key_Delete);
    EXPECT_EQ(prompts->log, QStringList({"properties 5: Property (Image)",
                                         "confirm: Do you want to delete the selected Image?"}));
    EXPECT_NE(Named("L1"), nullptr);
    // Shortcuts with Ctrl are the main window's, not the list's.
    QTest::keyClick(&TheList(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(Named("L1")->locked, 0);
}

TEST_F(LayerPaneTest, TheFocusFrameMarksTheSelectedRowOnlyOnceTheKeyboardMovedIt)
{
    AddLayers({"L0", "L1"});
    pane->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pane.get()));
    const auto rowOnPane = [this](int row)
    {
        return List::RowRect(row, TheList().ClientRect().width())
            .translated(TheList().Placement().topLeft());
    };
    // A click gives the list the focus, but the focus frame is drawn only after a key moves the
    // selection.
    QTest::mouseClick(&TheList(), Qt::LeftButton, {}, InRow(1));
    EXPECT_TRUE(TheList().hasFocus());
    EXPECT_FALSE(ShowsFocusFrame(*pane, rowOnPane(1)));
    QTest::keyClick(&TheList(), Qt::Key_Up);
    EXPECT_TRUE(ShowsFocusFrame(*pane, rowOnPane(0)));
    EXPECT_FALSE(ShowsFocusFrame(*pane, rowOnPane(1)));
    // When the pane takes the focus back, the frame disappears.
    pane->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(ShowsFocusFrame(*pane, rowOnPane(0)));
}

TEST_F(LayerPaneTest, KeysWithoutATemplateDoNothing)
{
    // As at shutdown, once the template has gone.
    Context().document.reset();
    // With no document, navigation, toggles, properties and delete keys all do nothing, and
    // painting still works.
    for (const Qt::Key key :
         {Qt::Key_Down, Qt::Key_End, Qt::Key_Space, Qt::Key_L, Qt::Key_Return, Qt::Key_Delete})
        QTest::keyClick(&TheList(), key);
    pane->grab();
    EXPECT_TRUE(prompts->log.isEmpty());
}
} // namespace
