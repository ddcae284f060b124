/*
 * Exercises the geometry side of the layer list: hit-testing with SelectAt and HitTestHandle,
 * dragging with MoveDragTarget, resizing with ResizeSelected, and arrow-key moves with Nudge. Each
 * case builds layers through the fixture's Add helper, drives one list method and compares a
 * layer's display or template rect against numbers worked out from the list's rules. Those rules
 * are clamping to the canvas, snapping to other layers' edges, a 10-pixel minimum size, aspect
 * rules for RSS and video layers, and no change at all for locked or wallpaper layers. Looping
 * cases call ResetEditor first so that layers from an earlier case cannot become hit or snap
 * targets.
 */
#include "TestSupport.h"

#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"

#include <gtest/gtest.h>

namespace
{
// A 1920 x 1080 template on a 1280 x 720 canvas (or another screen where a case asks for it).
class LayerGeometryTest : public EditorTest
{
protected:
    // Goes through the editor context on every call instead of holding a reference, so after
    // ResetEditor it reaches the list of whatever document is current.
    CObjectLayerList& List() { return *GetEditorContext().document->layers; }

    // Creates a layer of the given kind, gives it a display rect at the document scale with zero
    // offsets, and hands ownership to the list; the returned pointer is the list's element and is
    // only borrowed. A later call appends above the earlier ones, which is what makes the second
    // layer the topmost one in the hit tests.
    CObjectLayer* Add(const Rect& display, std::int32_t kind = KindImage)
    {
        auto layer = std::make_unique<CObjectLayer>();
        layer->kind = kind;
        layer->SetDisplayRect(display, DocScale(), 0, 0);
        return List().Append(std::move(layer));
    }
};

// Both layers contain (150, 150). The second-appended one wins although its visible flag is 0, so
// SelectAt ignores visibility, and that same layer also becomes the drag target.
TEST_F(LayerGeometryTest, SelectAtPicksTheTopmostLayerEvenWhenHidden)
{
    Add({0, 0, 500, 500});
    CObjectLayer* hidden = Add({100, 100, 200, 200});
    hidden->visible = 0;
    List().SelectAt(150, 150);
    EXPECT_EQ(List().GetSelected(), hidden);
    EXPECT_EQ(List().GetDragTarget(), hidden);
}

// The two layers overlap on 200..300 in both directions, and the click at (250, 250) lands there.
// An image selection under another layer is kept, so clicking it again drags it; a wallpaper
// selection is not kept, and the upper layer takes over.
TEST_F(LayerGeometryTest, SelectAtKeepsTheSelectionUnderAnotherLayer)
{
    struct Case
    {
        std::int32_t selectedKind;
        bool keeps;
    };
    for (const Case& c : {Case{KindImage, true}, Case{KindWallpaper, false}})
    {
        // Each kind starts from an empty list so that the previous round's two layers do not sit
        // under the click.
        ResetEditor();
        CObjectLayer* below = Add({0, 0, 300, 300}, c.selectedKind);
        CObjectLayer* above = Add({200, 200, 400, 400});
        List().Select(below);
        List().SelectAt(250, 250);
        CObjectLayer* expected = c.keeps ? below : above;
        EXPECT_EQ(List().GetSelected(), expected) << "kind " << c.selectedKind;
        EXPECT_EQ(List().GetDragTarget(), expected) << "kind " << c.selectedKind;
    }
}

TEST_F(LayerGeometryTest, SelectAtOnEmptyCanvasClearsSelectionAndDragTarget)
{
    CObjectLayer* layer = Add({0, 0, 100, 100});
    List().Select(layer);
    List().SetDragTarget(layer);
    // Rects are half-open: for {0, 0, 100, 100}, x = 100 is past the last column. No layer is hit,
    // so both pointers drop to null rather than keeping the old ones.
    List().SelectAt(100, 50); // the right edge is outside
    EXPECT_EQ(List().GetSelected(), nullptr);
    EXPECT_EQ(List().GetDragTarget(), nullptr);
}

// The cases map out the grab zones of the rect {100, 100, 300, 200}. Each edge's band is [edge -
// 10, edge + 10), so x = 90 and 109 fall in the left band while 110 does not, and x = 290 and 309
// hit the right band while 89 and 310 miss entirely. A point in two bands is a corner, such as
// (290, 95) for top-right. A point in one band is an edge, and the rest of the rect is
// HandleInside.
TEST_F(LayerGeometryTest, HitTestHandleFindsCornersEdgesAndInside)
{
    // HitTestHandle looks only at the selected layer, so the rect is selected first.
    List().Select(Add({100, 100, 300, 200}));
    struct Case
    {
        int x, y, expected;
    };
    const Case cases[] = {
        {90, 90, HandleTopLeft},   {109, 109, HandleTopLeft},   {110, 100, HandleTop},
        {290, 95, HandleTopRight}, {95, 205, HandleBottomLeft}, {309, 209, HandleBottomRight},
        {200, 91, HandleTop},      {305, 150, HandleRight},     {200, 209, HandleBottom},
        {91, 150, HandleLeft},     {200, 150, HandleInside},    {89, 150, HandleNone},
        {310, 150, HandleNone},    {200, 210, HandleNone},      {200, 89, HandleNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(List().HitTestHandle(c.x, c.y), c.expected) << c.x << ", " << c.y;
}

// Handles exist only for a selected layer that is neither a wallpaper nor locked. Each of the
// three setups returns HandleNone, even for a point well inside the locked rect.
TEST_F(LayerGeometryTest, LockedWallpaperAndMissingSelectionHaveNoHandles)
{
    EXPECT_EQ(List().HitTestHandle(0, 0), HandleNone);
    CObjectLayer* wallpaper = Add({0, 0, 1280, 720}, KindWallpaper);
    List().Select(wallpaper);
    EXPECT_EQ(List().HitTestHandle(640, 360), HandleNone);
    CObjectLayer* locked = Add({100, 100, 300, 200});
    locked->locked = 1;
    List().Select(locked);
    EXPECT_EQ(List().HitTestHandle(200, 150), HandleNone);
}

// The other layer sits at {400, 400, 600, 600}, so its edges 400 and 600 are the snap lines on
// both axes. An edge within 5 pixels of one snaps onto it and the whole rect follows: 606 - 2 =
// 604 is 4 from 600 and becomes 600, while 614 - 8 = 606 is 6 away and stays. Clamping keeps the
// size, so a left edge headed for -30 stops at 0 with the right at 100. The last case moves by
// zero and still snaps 603 to 600, with no overlap on the other axis needed.
TEST_F(LayerGeometryTest, MoveDragTargetClampsToTheCanvasAndSnaps)
{
    struct Case
    {
        const char* what;
        Rect start;
        int dx, dy;
        Rect expected;
    };
    const Case cases[] = {
        {"plain move", {300, 300, 400, 350}, 25, -40, {325, 260, 425, 310}},
        {"stops at left 0", {20, 300, 120, 350}, -50, 0, {0, 300, 100, 350}},
        {"stops at the top", {300, 20, 400, 70}, 0, -60, {300, 0, 400, 50}},
        {"stops at the right", {1100, 300, 1200, 350}, 200, 0, {1180, 300, 1280, 350}},
        {"stops at the bottom", {300, 600, 400, 650}, 0, 200, {300, 670, 400, 720}},
        {"snaps left onto the other's right", {606, 300, 706, 350}, -2, 0, {600, 300, 700, 350}},
        {"snaps left onto the other's left", {390, 300, 490, 350}, 5, 0, {400, 300, 500, 350}},
        {"snaps right onto the other's left", {290, 300, 390, 350}, 7, 0, {300, 300, 400, 350}},
        {"6 pixels do not snap", {614, 300, 714, 350}, -8, 0, {606, 300, 706, 350}},
        {"snaps top onto the other's bottom", {300, 603, 350, 650}, 0, 0, {300, 600, 350, 647}},
    };
    for (const Case& c : cases)
    {
        ResetEditor();
        // Added first and alone after the reset, so its edges are the only snap lines besides the
        // canvas borders.
        Add({400, 400, 600, 600}); // the other layer
        CObjectLayer* moving = Add(c.start);
        List().SetDragTarget(moving);
        // The move is the difference between the new and the previous pointer position, which here
        // is exactly (dx, dy).
        List().MoveDragTarget(500 + c.dx, 500 + c.dy, 500, 500);
        EXPECT_EQ(moving->display_rect, c.expected) << c.what;
    }
}

// The left edge goes from 500 to 200, and the two candidate right edges are compared by distance.
// 203 against 199 is 3 against 1, so 199 wins although it belongs to the second layer; 201 against
// 196 is 1 against 4. 202 against 198 ties at 2, and the first layer in list order wins.
TEST_F(LayerGeometryTest, TheNearestEdgeSnapsAndOnATieTheFirstInListOrder)
{
    struct Case
    {
        const char* what;
        std::int32_t firstRight;
        std::int32_t secondRight;
        std::int32_t snapped;
    };
    const Case cases[] = {
        {"the nearer one, though second", 203, 199, 199},
        {"the nearer one, first", 201, 196, 201},
        {"a tie: the first", 202, 198, 202},
    };
    for (const Case& c : cases)
    {
        ResetEditor();
        Add({0, 0, c.firstRight, 100});
        Add({0, 200, c.secondRight, 300});
        CObjectLayer* moving = Add({500, 500, 600, 550});
        List().SetDragTarget(moving);
        List().MoveDragTarget(200, 500, 500, 500); // left edge to 200
        EXPECT_EQ(moving->display_rect.left, c.snapped) << c.what;
    }
}

// The template rect is set apart from the display rect, 101 x 51 against 10 x 10. A 10-pixel drag
// on the 1280-wide canvas shifts the 1920-wide template by 15, and the template keeps its own 101
// x 51 size instead of one rebuilt from the 10 x 10 display size.
TEST_F(LayerGeometryTest, MovingKeepsTheTemplateSize)
{
    CObjectLayer* moving = Add({0, 0, 10, 10});
    moving->SetTemplateRect({0, 0, 101, 51}, DocScale(), 0);
    List().SetDragTarget(moving);
    List().MoveDragTarget(510, 510, 500, 500);
    EXPECT_EQ(moving->template_rect, (Rect{15, 15, 116, 66}));
}

// Both layers are selected and made the drag target before each call, so only their kind or lock
// flag can stop the move, resize or nudge. The document must also stay unmodified afterwards.
TEST_F(LayerGeometryTest, LockedAndWallpaperLayersNeverMoveOrResize)
{
    CObjectLayer* locked = Add({100, 100, 200, 200});
    locked->locked = 1;
    CObjectLayer* wallpaper = Add({0, 0, 1280, 720}, KindWallpaper);
    for (CObjectLayer* layer : {locked, wallpaper})
    {
        const Rect before = layer->display_rect;
        List().Select(layer);
        List().SetDragTarget(layer);
        List().MoveDragTarget(50, 50, 10, 10);
        List().ResizeSelected(HandleBottomRight, 900, 700);
        List().Nudge(VK_RIGHT, 0);
        EXPECT_EQ(layer->display_rect, before);
    }
    EXPECT_EQ(GetEditorContext().document->modified(), 0);
}

// One resize scenario: the layer's kind and aspect_index, its starting display rect, the dragged
// handle, the pointer position and the display rect expected afterwards. For a handle on a single
// edge, the coordinate on the other axis has no effect in these cases.
struct ResizeCase
{
    const char* what;
    std::int32_t kind;
    std::int32_t aspect;
    Rect start;
    int handle;
    int x, y;
    Rect expected;
};

class ResizeTest : public LayerGeometryTest, public ::testing::WithParamInterface<ResizeCase>
{
};

TEST_P(ResizeTest, MovesTheHandleEdgesUnderTheRules)
{
    const ResizeCase& c = GetParam();
    // Its left edge 900 and top 650 are what the snapping cases aim at. The aspect-locked video
    // case ends 2 pixels above 650 and still does not snap.
    Add({900, 650, 1000, 700}); // another layer, far from most cases
    CObjectLayer* layer = Add(c.start, c.kind);
    layer->aspect_index = c.aspect;
    List().Select(layer);
    // ResizeSelected acts on the selection, so only the selected layer may change and the
    // first-added one is never touched.
    List().ResizeSelected(c.handle, c.x, c.y);
    EXPECT_EQ(layer->display_rect, c.expected);
}

// Free resizing moves exactly the edges the handle names to the pointer, clamped to the 1280 x 720
// canvas. An edge pushed past its opposite stops 10 pixels from it: a left edge sent to 295 halts
// at 300 - 10 = 290, and a bottom sent to 20 halts at 100 + 10 = 110. Free edges snap, 896 to 900
// and 646 to 650, and a video with AspectFree behaves like an image.
INSTANTIATE_TEST_SUITE_P(FreeResize, ResizeTest,
                         ::testing::Values(ResizeCase{"corner",
                                                      KindImage,
                                                      0,
                                                      {100, 100, 300, 200},
                                                      HandleBottomRight,
                                                      400,
                                                      300,
                                                      {100, 100, 400, 300}},
                                           ResizeCase{"top-left corner",
                                                      KindImage,
                                                      0,
                                                      {100, 100, 300, 200},
                                                      HandleTopLeft,
                                                      50,
                                                      60,
                                                      {50, 60, 300, 200}},
                                           ResizeCase{"top edge moves only the top",
                                                      KindImage,
                                                      0,
                                                      {100, 100, 300, 200},
                                                      HandleTop,
                                                      999,
                                                      80,
                                                      {100, 80, 300, 200}},
                                           ResizeCase{"left edge past the right keeps 10 wide",
                                                      KindImage,
                                                      0,
                                                      {100, 100, 300, 200},
                                                      HandleLeft,
                                                      295,
                                                      150,
                                                      {290, 100, 300, 200}},
                                           ResizeCase{"bottom edge above the top keeps 10 high",
                                                      KindImage,
                                                      0,
                                                      {100, 100, 300, 200},
                                                      HandleBottom,
                                                      150,
                                                      20,
                                                      {100, 100, 300, 110}},
                                           ResizeCase{"point clamped to the canvas",
                                                      KindImage,
                                                      0,
                                                      {100, 100, 300, 200},
                                                      HandleBottomRight,
                                                      5000,
                                                      5000,
                                                      {100, 100, 1280, 720}},
                                           ResizeCase{"negative point clamped to 0",
                                                      KindImage,
                                                      0,
                                                      {100, 100, 300, 200},
                                                      HandleTopLeft,
                                                      -40,
                                                      -40,
                                                      {0, 0, 300, 200}},
                                           ResizeCase{"right edge snaps to another layer's left",
                                                      KindImage,
                                                      0,
                                                      {700, 600, 800, 640},
                                                      HandleRight,
                                                      896,
                                                      620,
                                                      {700, 600, 900, 640}},
                                           ResizeCase{"bottom edge snaps to another layer's top",
                                                      KindImage,
                                                      0,
                                                      {700, 500, 800, 600},
                                                      HandleBottom,
                                                      750,
                                                      646,
                                                      {700, 500, 800, 650}},
                                           ResizeCase{"free video resizes like any layer",
                                                      KindVideo,
                                                      AspectFree,
                                                      {100, 100, 260, 190},
                                                      HandleBottomRight,
                                                      400,
                                                      300,
                                                      {100, 100, 400, 300}}));

// RSS layers keep the width at least twice the height. From 200 x 50, a bottom at 250 would make
// the height 150, which is cut to 200 / 2 = 100; a right edge at 180 would leave a width of 80,
// which is raised to 2 x 50 = 100. The corner to (200, 300) gives a height of 200 and the width
// grows to 400, and the top edge is measured from the old bottom, 350 - 100 = 250. Where the rule
// already holds, as at 297 x 40, the edge snaps like a free one, 897 to 900.
INSTANTIATE_TEST_SUITE_P(RssResize, ResizeTest,
                         ::testing::Values(ResizeCase{"bottom edge limited to half the width",
                                                      KindRss,
                                                      0,
                                                      {100, 100, 300, 150},
                                                      HandleBottom,
                                                      200,
                                                      250,
                                                      {100, 100, 300, 200}},
                                           ResizeCase{"right edge widened to twice the height",
                                                      KindRss,
                                                      0,
                                                      {100, 100, 300, 150},
                                                      HandleRight,
                                                      180,
                                                      120,
                                                      {100, 100, 200, 150}},
                                           ResizeCase{"left edge widened to twice the height",
                                                      KindRss,
                                                      0,
                                                      {100, 100, 300, 150},
                                                      HandleLeft,
                                                      250,
                                                      120,
                                                      {200, 100, 300, 150}},
                                           ResizeCase{"corner widens then fits the height",
                                                      KindRss,
                                                      0,
                                                      {100, 100, 300, 150},
                                                      HandleBottomRight,
                                                      200,
                                                      300,
                                                      {100, 100, 500, 300}},
                                           ResizeCase{"top edge limited from the old bottom",
                                                      KindRss,
                                                      0,
                                                      {100, 300, 300, 350},
                                                      HandleTop,
                                                      200,
                                                      100,
                                                      {100, 250, 300, 350}},
                                           ResizeCase{"wide enough: no rule, snapping instead",
                                                      KindRss,
                                                      0,
                                                      {600, 600, 800, 640},
                                                      HandleRight,
                                                      897,
                                                      620,
                                                      {600, 600, 900, 640}}));

// Aspect-locked video derives the other side and rounds it to the nearest pixel: a height of 200
// at 16:9 gives 355.6, so right = 456, and in these corner cases the width follows the new height.
// A rect that would leave the canvas is fitted to it: a width of 800 from y = 500 gives bottom
// 950, so the height becomes 220 and the width 391, ending at 491. A top-left drag needing left
// -60 keeps width 260 and height 146, giving top 44. Locked resizes do not snap (648 stays), and
// the 10 x 10 minimum overrides the ratio.
INSTANTIATE_TEST_SUITE_P(VideoResize, ResizeTest,
                         ::testing::Values(ResizeCase{"16:9 bottom-right",
                                                      KindVideo,
                                                      Aspect16x9,
                                                      {100, 100, 260, 190},
                                                      HandleBottomRight,
                                                      400,
                                                      300,
                                                      {100, 100, 456, 300}},
                                           ResizeCase{"16:9 bottom edge",
                                                      KindVideo,
                                                      Aspect16x9,
                                                      {100, 100, 260, 190},
                                                      HandleBottom,
                                                      0,
                                                      280,
                                                      {100, 100, 420, 280}},
                                           ResizeCase{"16:9 right edge",
                                                      KindVideo,
                                                      Aspect16x9,
                                                      {100, 100, 260, 190},
                                                      HandleRight,
                                                      420,
                                                      0,
                                                      {100, 100, 420, 280}},
                                           ResizeCase{"16:9 right edge past the canvas bottom",
                                                      KindVideo,
                                                      Aspect16x9,
                                                      {100, 500, 260, 590},
                                                      HandleRight,
                                                      900,
                                                      0,
                                                      {100, 500, 491, 720}},
                                           ResizeCase{"16:9 top-left past the canvas left",
                                                      KindVideo,
                                                      Aspect16x9,
                                                      {100, 100, 260, 190},
                                                      HandleTopLeft,
                                                      0,
                                                      10,
                                                      {0, 44, 260, 190}},
                                           ResizeCase{"4:3 left edge",
                                                      KindVideo,
                                                      Aspect4x3,
                                                      {400, 100, 560, 220},
                                                      HandleLeft,
                                                      240,
                                                      0,
                                                      {240, 100, 560, 340}},
                                           ResizeCase{"9:16 top-right",
                                                      KindVideo,
                                                      Aspect9x16,
                                                      {100, 100, 190, 260},
                                                      HandleTopRight,
                                                      0,
                                                      0,
                                                      {100, 0, 246, 260}},
                                           ResizeCase{"3:4 bottom-left past the canvas left",
                                                      KindVideo,
                                                      Aspect3x4,
                                                      {10, 100, 100, 220},
                                                      HandleBottomLeft,
                                                      0,
                                                      500,
                                                      {0, 100, 100, 233}},
                                           ResizeCase{"aspect-locked resize does not snap",
                                                      KindVideo,
                                                      Aspect16x9,
                                                      {700, 500, 860, 590},
                                                      HandleBottom,
                                                      0,
                                                      648,
                                                      {700, 500, 963, 648}},
                                           ResizeCase{"minimum size still holds",
                                                      KindVideo,
                                                      Aspect16x9,
                                                      {100, 100, 260, 190},
                                                      HandleBottomRight,
                                                      0,
                                                      102,
                                                      {100, 100, 110, 110}}));

// Add leaves aspect_index at its default, and the expected rect follows 16:9. The drag asks for a
// height of 200 and a width of 356, which would end at 456, past the 400-wide canvas. The width is
// limited to 300 and the height becomes 300 x 9 / 16 = 168.75, rounded to 169, so bottom = 269.
TEST_F(LayerGeometryTest, VideoResizeOnANarrowCanvasStopsAtItsRightEdge)
{
    // The same 16:9 layer on a canvas only 400 pixels wide.
    GetEditorContext().document->canvas_width = 400;
    GetEditorContext().document->canvas_height = 720;
    GetEditorContext().document->HeaderWritten();
    CObjectLayer* video = Add({100, 100, 260, 190}, KindVideo);
    List().Select(video);
    List().ResizeSelected(HandleBottomRight, 400, 300);
    EXPECT_EQ(video->display_rect, (Rect{100, 100, 400, 269}));
}

// The template rect {151, 151, 449, 299} is not what the display rect would produce, so any
// recomputation of it, not only a resize, would show. None of the handles 0, 9 and 42 moves an
// edge, and all three leave both the rect and the document's modified flag unchanged.
TEST_F(LayerGeometryTest, ResizeWithoutAHandleChangesNothing)
{
    CObjectLayer* layer = Add({100, 100, 300, 200});
    layer->SetTemplateRect({151, 151, 449, 299}, DocScale(), 0);
    List().Select(layer);
    for (const int handle : {0, 9, 42})
    {
        List().ResizeSelected(handle, 500, 500);
        EXPECT_EQ(layer->template_rect, (Rect{151, 151, 449, 299})) << handle;
    }
    EXPECT_EQ(GetEditorContext().document->modified(), 0);
}

// Without grow, an arrow key moves the whole rect by one pixel; with grow, it moves only the edge
// on that side outward, so VK_LEFT widens to the left. A rect already touching the canvas border
// in that direction stays put in both modes: 0 on the left and top, 1280 and 720 on the right and
// bottom.
TEST_F(LayerGeometryTest, NudgeMovesOrGrowsByOnePixelInsideTheCanvas)
{
    struct Case
    {
        int key;
        int grow;
        Rect start;
        Rect expected;
    };
    const Case cases[] = {
        {VK_LEFT, 0, {100, 100, 200, 200}, {99, 100, 199, 200}},
        {VK_UP, 0, {100, 100, 200, 200}, {100, 99, 200, 199}},
        {VK_RIGHT, 0, {100, 100, 200, 200}, {101, 100, 201, 200}},
        {VK_DOWN, 0, {100, 100, 200, 200}, {100, 101, 200, 201}},
        {VK_LEFT, 1, {100, 100, 200, 200}, {99, 100, 200, 200}},
        {VK_UP, 1, {100, 100, 200, 200}, {100, 99, 200, 200}},
        {VK_RIGHT, 1, {100, 100, 200, 200}, {100, 100, 201, 200}},
        {VK_DOWN, 1, {100, 100, 200, 200}, {100, 100, 200, 201}},
        {VK_LEFT, 0, {0, 100, 100, 200}, {0, 100, 100, 200}},
        {VK_UP, 1, {100, 0, 200, 100}, {100, 0, 200, 100}},
        {VK_RIGHT, 0, {1180, 100, 1280, 200}, {1180, 100, 1280, 200}},
        {VK_DOWN, 1, {100, 620, 200, 720}, {100, 620, 200, 720}},
    };
    for (const Case& c : cases)
    {
        ResetEditor();
        CObjectLayer* layer = Add(c.start);
        List().Select(layer);
        List().Nudge(c.key, c.grow);
        EXPECT_EQ(layer->display_rect, c.expected) << "key " << c.key << " grow " << c.grow;
    }

    ResetEditor();
    List().Select(Add({100, 100, 200, 200}));
    // A key that is not one of the four arrows must leave the layer and the document's modified
    // flag alone.
    List().Nudge(0x41, 0);
    EXPECT_EQ(GetEditorContext().document->modified(), 0) << "other keys do nothing";
}

// A template width of 151 does not follow from the 100-wide display rect, so a one-pixel move must
// keep it at 151. Growing changes the layer's size and relays its default objects, and the first
// object's template right edge then equals the layer's new template width exactly.
TEST_F(LayerGeometryTest, NudgeMoveKeepsTheTemplateSizeAndGrowRelaysObjects)
{
    CObjectLayer* layer = Add({100, 100, 200, 200}, KindImageText);
    layer->SetTemplateRect({150, 150, 301, 301}, DocScale(), 0);
    layer->AddDefaultObjects(DocScale());
    List().Select(layer);
    List().Nudge(VK_RIGHT, 0);
    EXPECT_EQ(layer->template_rect.Width(), 151);
    List().Nudge(VK_RIGHT, 1);
    EXPECT_EQ(layer->objects->GetAt(0)->GetTemplateRect().right, layer->template_rect.Width());
}

// Only checks that the calls return. The rect spans almost the whole int range, and the drag delta
// 2147483647 - (-2147483647) does not fit in an int, so the move, resize and nudge each meet
// values at the limits of their arithmetic.
TEST_F(LayerGeometryTest, HugeCoordinatesStayDefined)
{
    CObjectLayer* layer = Add({0, 0, 10, 10});
    layer->display_rect = Rect{-2147483647, -2147483647, 2147483647, 2147483647};
    List().Select(layer);
    List().SetDragTarget(layer);
    List().MoveDragTarget(2147483647, 2147483647, -2147483647, -2147483647);
    List().ResizeSelected(HandleBottomRight, 2147483647, 2147483647);
    List().Nudge(VK_DOWN, 1);
    SUCCEED();
}
} // namespace
