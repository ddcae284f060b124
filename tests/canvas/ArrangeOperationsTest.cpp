/*
 * Tests for Arrange, which aligns, distributes and matches the sizes of the selected layers in
 * template pixels. The fixture adds layers through Add and makes them current through SelectAll.
 * Each test then calls Arrange on the editor context and checks the template rects, the undo stack
 * and, where it applies, that one Undo brings back the template bytes taken before. Locked layers
 * and Wallpapers are checked to stay put, and commands that change nothing are checked to push no
 * step.
 */
#include "TestSupport.h"

#include "canvas/ArrangeOperations.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Layers placed in template pixels on a 1920 x 1080 template, every one of them selected.
class ArrangeOperationsTest : public EditorTest
{
protected:
    static CEditorContext& Context() { return GetEditorContext(); }
    static CObjectLayerList& Layers() { return *Context().document->layers; }
    static QUndoStack& Stack() { return *Context().document->undo_stack; }

    // Sets the template rect through DocScale so the display rect follows it, and names the layer
    // from the next number for its kind. The returned pointer is owned by the layer list.
    static CObjectLayer* Add(std::int32_t kind, const Rect& templateRect)
    {
        auto layer = std::make_unique<CObjectLayer>();
        layer->kind = kind;
        // Video layers get a 16:9 aspect, which SameWidth and SameHeight must keep.
        if (kind == KindVideo)
            layer->aspect_index = Aspect16x9;
        layer->SetTemplateRect(templateRect, DocScale(), 0);
        layer->SetName(MakeLayerName(kind, Layers().NextNumber(kind)));
        return Layers().Append(std::move(layer));
    }

    static void SelectAll(CObjectLayer* current)
    {
        Layers().SelectAll();
        // Resets the selection to the same layers with the given layer as current, because the
        // size matches take their size from the current layer.
        Layers().SetSelection(Layers().SelectedLayers(), current);
    }

    // Keeps the order of the given vector, not the list order, so expectations can be written per
    // layer.
    static std::vector<Rect> Rects(const std::vector<CObjectLayer*>& layers)
    {
        std::vector<Rect> rects;
        for (const CObjectLayer* layer : layers)
            rects.push_back(layer->template_rect);
        return rects;
    }
};

TEST_F(ArrangeOperationsTest, AligningMovesEveryLayerToTheBoxAroundThemExactly)
{
    struct Case
    {
        Arrangement arrangement;
        std::vector<Rect> expected;
    };
    // The box around the three layers is (100, 50)-(901, 700).
    const Case cases[] = {
        {Arrangement::AlignLeft, {{100, 50, 300, 250}, {100, 300, 401, 400}, {100, 600, 151, 700}}},
        {Arrangement::AlignCentre,
         {{400, 50, 600, 250}, {350, 300, 651, 400}, {475, 600, 526, 700}}},
        {Arrangement::AlignRight,
         {{701, 50, 901, 250}, {600, 300, 901, 400}, {850, 600, 901, 700}}},
        {Arrangement::AlignTop, {{100, 50, 300, 250}, {500, 50, 801, 150}, {850, 50, 901, 150}}},
        {Arrangement::AlignMiddle,
         {{100, 275, 300, 475}, {500, 325, 801, 425}, {850, 325, 901, 425}}},
        {Arrangement::AlignBottom,
         {{100, 500, 300, 700}, {500, 600, 801, 700}, {850, 600, 901, 700}}},
    };
    for (const Case& c : cases)
    {
        // Each case starts from an empty document, so the undo stack holds only this case's step.
        ResetEditor();
        const std::vector<CObjectLayer*> layers = {Add(KindImage, {100, 50, 300, 250}),
                                                   Add(KindText, {500, 300, 801, 400}),
                                                   Add(KindImage, {850, 600, 901, 700})};
        SelectAll(layers[0]);
        // Taken after the layers are added, so the Undo at the end must bring back exactly this
        // state.
        const QByteArray before = TemplateBytes();
        Arrange(Context(), c.arrangement);
        EXPECT_EQ(Rects(layers), c.expected) << static_cast<int>(c.arrangement);
        for (const CObjectLayer* layer : layers)
            EXPECT_EQ(layer->display_rect, DocScale().ToDisplayRect(layer->template_rect));
        EXPECT_EQ(Stack().count(), 1) << "one step";
        Context().document->Undo();
        EXPECT_EQ(TemplateBytes(), before);
    }
}

TEST_F(ArrangeOperationsTest, OneLayerAlignsWithTheWholeTemplate)
{
    // A 201 x 201 layer centres to (1920 - 201) / 2 = 859 rounded down, and bottom alignment puts
    // its top at 1080 - 201 = 879.
    CObjectLayer* layer = Add(KindImage, {100, 50, 301, 251});
    SelectAll(layer);
    Arrange(Context(), Arrangement::AlignCentre);
    Arrange(Context(), Arrangement::AlignBottom);
    EXPECT_EQ(layer->template_rect, (Rect{859, 879, 1060, 1080}));
    EXPECT_EQ(Stack().count(), 2) << "two commands are two steps";
}

TEST_F(ArrangeOperationsTest, LockedLayersAndWallpapersStayAndNothingChangingPushesNothing)
{
    CObjectLayer* wallpaper = Add(KindWallpaper, {0, 0, 1920, 1080});
    CObjectLayer* locked = Add(KindImage, {10, 10, 110, 110});
    locked->locked = 1;
    CObjectLayer* free = Add(KindImage, {500, 500, 600, 600});
    SelectAll(free);
    EXPECT_FALSE(Layers().IsSelected(wallpaper)) << "Select All leaves Wallpapers out";
    // Sets the selection by hand so the Wallpaper and the locked layer are in it despite Select
    // All.
    Layers().SetSelection({wallpaper, locked, free}, free);
    Arrange(Context(), Arrangement::AlignLeft);
    EXPECT_EQ(wallpaper->template_rect, (Rect{0, 0, 1920, 1080}));
    EXPECT_EQ(locked->template_rect, (Rect{10, 10, 110, 110}));
    // The locked layer counts toward the box even though it does not move, so the free layer goes
    // to its left edge, 10.
    EXPECT_EQ(free->template_rect, (Rect{10, 500, 110, 600})) << "aligned with the locked one";
    EXPECT_EQ(Stack().count(), 1);
    // The second alignment finds nothing to move and must not add a step.
    Arrange(Context(), Arrangement::AlignLeft);
    EXPECT_EQ(Stack().count(), 1) << "already aligned";
}

TEST_F(ArrangeOperationsTest, DistributingSharesTheFreeSpaceExactlyAndKeepsTheOutermost)
{
    const std::vector<CObjectLayer*> layers = {
        Add(KindImage, {900, 0, 1000, 100}), Add(KindImage, {0, 200, 100, 300}),
        Add(KindImage, {120, 400, 230, 500}), Add(KindImage, {150, 600, 151, 700})};
    SelectAll(layers[0]);
    EXPECT_TRUE(CanArrange(Context(), Arrangement::DistributeHorizontally));
    Arrange(Context(), Arrangement::DistributeHorizontally);
    // Sorted by left edge: 0 (100 wide), 120 (110), 150 (1), 900 (100). Free: 1000 - 311 = 689;
    // gaps end at round(689 × i / 3): 230, 459, 689.
    EXPECT_EQ(layers[1]->template_rect.left, 0);
    EXPECT_EQ(layers[2]->template_rect.left, 100 + 230);
    EXPECT_EQ(layers[3]->template_rect.left, 100 + 110 + 459);
    // The leftmost and rightmost layers keep their places, and the 1-wide layer keeps its width.
    EXPECT_EQ(layers[0]->template_rect.left, 900);
    EXPECT_EQ(layers[3]->template_rect.Width(), 1);
    EXPECT_EQ(Stack().count(), 1);

    Layers().SetSelection({layers[0], layers[1]}, layers[0]);
    EXPECT_FALSE(CanArrange(Context(), Arrangement::DistributeVertically)) << "needs three";
    EXPECT_TRUE(CanArrange(Context(), Arrangement::AlignTop));
    Layers().SetSelection({}, nullptr);
    EXPECT_FALSE(CanArrange(Context(), Arrangement::AlignTop)) << "needs a selection";
}

TEST_F(ArrangeOperationsTest, MatchingSizesKeepsTheKindRulesAndTheTemplate)
{
    CObjectLayer* wide = Add(KindImage, {0, 0, 1600, 1000});
    CObjectLayer* video = Add(KindVideo, {1000, 100, 1160, 190});
    CObjectLayer* rss = Add(KindRss, {1700, 900, 1900, 1000});
    SelectAll(wide);
    // Every layer takes the 1600 width of the current layer. The video's 16:9 height becomes 900,
    // and its left is pushed back to 1920 - 1600 = 320 so it stays inside the template.
    Arrange(Context(), Arrangement::SameWidth);
    EXPECT_EQ(video->template_rect, (Rect{320, 100, 1920, 1000})) << "16:9 kept, pushed inside";
    EXPECT_EQ(rss->template_rect, (Rect{320, 900, 1920, 1000}));
    EXPECT_EQ(Stack().count(), 1);
    // Undo first, so SameHeight starts from the original rects.
    Context().document->Undo();

    Arrange(Context(), Arrangement::SameHeight);
    // A height of 1000 gives the video a width of about 1778, so its left becomes 1920 - 1778 =
    // 142. Its top of 100 would end at 1100, so it is pushed up to 80.
    EXPECT_EQ(video->template_rect, (Rect{142, 80, 1920, 1080})) << "16:9 kept, pushed inside";
    EXPECT_EQ(rss->template_rect, (Rect{0, 120, 1920, 1080}))
        << "twice as wide as high could not fit: as wide as the template, half as high";
}
} // namespace
