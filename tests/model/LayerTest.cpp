/*
 * Checks CObjectLayer as a model on its own: its defaults, the two default objects of an
 * Image+Text layer, how objects are numbered, added, removed, replaced and cloned, and how
 * template and display rectangles convert and relay out. Each test builds layers through the
 * EditorTest fixture, whose DocScale() supplies the document's scale between display and template.
 * The helpers flatten a layer's object list into rectangles or indexes, so one expectation can
 * compare a whole layout. Relayout is driven by the trailing flag of SetTemplateRect or
 * SetDisplayRect, and it leaves alone objects that no longer sit where AddDefaultObjects put them.
 */
#include "TestSupport.h"

#include "editor/CEditorContext.h"
#include "model/CObjectLayer.h"
#include "model/CTemplateObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class LayerTest : public EditorTest
{
protected:
    // Rectangles in list order and in template coordinates, so a test can compare a layer's full
    // layout against one vector.
    static std::vector<Rect> ObjectRects(const CObjectLayer& layer)
    {
        std::vector<Rect> rects;
        for (const auto& object : *layer.objects)
            rects.push_back(object->GetTemplateRect());
        return rects;
    }

    // The index each object stores, in list order; the layer does not derive it from the object's
    // position.
    static std::vector<int> ObjectIndexes(const CObjectLayer& layer)
    {
        std::vector<int> indexes;
        for (const auto& object : *layer.objects)
            indexes.push_back(object->GetIndex());
        return indexes;
    }

    // An Image+Text layer of the given template size with its default objects.
    static std::unique_ptr<CObjectLayer> ImageTextLayer(int width, int height)
    {
        auto layer = std::make_unique<CObjectLayer>();
        layer->kind = KindImageText;
        // The template rectangle is set before AddDefaultObjects because the default objects take
        // their size from it: a 300 x 300 layer gives a 300 x 300 image object.
        layer->SetTemplateRect(Rect{0, 0, width, height}, DocScale(), 0);
        layer->AddDefaultObjects(DocScale());
        return layer;
    }
};

TEST_F(LayerTest, NewLayerHasItsDefaults)
{
    const CObjectLayer layer;
    EXPECT_EQ(layer.fill_colour, 0x00FFFFFFu);
    EXPECT_EQ(layer.visible, 1);
    EXPECT_EQ(layer.locked, 0);
    EXPECT_EQ(layer.opacity, 50);
    EXPECT_EQ(layer.kind, 0);
    EXPECT_EQ(layer.aspect_index, 0);
    // Both lists exist from construction, so callers can use them without a null check.
    ASSERT_NE(layer.objects, nullptr);
    ASSERT_NE(layer.undo_list, nullptr);
    EXPECT_TRUE(layer.objects->IsEmpty());
    EXPECT_TRUE(layer.undo_list->IsEmpty());
    EXPECT_STREQ(layer.GetRuntimeClass()->className, "CObjectLayer");
}

TEST_F(LayerTest, DefaultObjectsFillTheLayerAndBandItsLowerThird)
{
    const auto layer = ImageTextLayer(300, 300);
    // The image object covers the whole layer. The caption is inset 10 from the left, right and
    // bottom and is a third of the height tall: 300 / 3 = 100, so its top is 290 - 100 = 190.
    EXPECT_EQ(ObjectRects(*layer), (std::vector<Rect>{{0, 0, 300, 300}, {10, 190, 290, 290}}));
    EXPECT_EQ(layer->objects->GetAt(0)->GetObjectKind(), KindImage);
    EXPECT_EQ(layer->objects->GetAt(1)->GetObjectKind(), KindText);
    EXPECT_EQ(ObjectIndexes(*layer), (std::vector<int>{0, 1}));
}

TEST_F(LayerTest, ObjectsAreNumberedByTheCountWhenAddedAndNeverRenumbered)
{
    CObjectLayer layer;
    std::vector<CBaseObject*> added;
    for (int i = 0; i < 3; ++i)
    {
        auto object = std::make_unique<CTemplateImageObject>();
        added.push_back(object.get());
        layer.AddObject(std::move(object));
    }
    // Indexes were 0, 1 and 2, the count at each AddObject; removing the first leaves 1 and 2
    // untouched.
    layer.RemoveObject(added[0]);
    EXPECT_EQ(ObjectIndexes(layer), (std::vector<int>{1, 2}));
    // The count is now 2, so the new object also gets 2 and the indexes repeat.
    layer.AddObject(std::make_unique<CTemplateTextObject>());
    EXPECT_EQ(ObjectIndexes(layer), (std::vector<int>{1, 2, 2}));

    // Removing an object the layer does not hold changes nothing.
    const CTemplateImageObject stranger;
    layer.RemoveObject(&stranger);
    EXPECT_EQ(layer.objects->GetCount(), 3);
}

TEST_F(LayerTest, ReplaceObjectsTakesRenumberedClonesOfTheSource)
{
    auto source = ImageTextLayer(400, 200);
    // Index 9 on the source shows that the copies are renumbered 0, 1 by position rather than
    // keeping their own index.
    source->objects->GetAt(0)->SetIndex(9);
    auto target = ImageTextLayer(100, 100);
    // This third object must disappear, since the whole list is replaced rather than merged.
    target->AddObject(std::make_unique<CTemplateImageObject>());

    target->ReplaceObjects(source.get());
    EXPECT_EQ(ObjectRects(*target), ObjectRects(*source));
    EXPECT_EQ(ObjectIndexes(*target), (std::vector<int>{0, 1}));
    // Different pointers: the target holds clones, not the source's objects.
    EXPECT_NE(target->objects->GetAt(0), source->objects->GetAt(0));

    // A null source leaves the current two objects in place.
    target->ReplaceObjects(nullptr);
    EXPECT_EQ(target->objects->GetCount(), 2);
}

TEST_F(LayerTest, CopyLayerCopiesEveryFieldAndOwnsItsOwnObjects)
{
    auto source = ImageTextLayer(300, 300);
    // Every field gets a distinct value that differs from its default, so any field left uncopied
    // shows up as a mismatch.
    source->fill_colour = 0x00010203;
    source->reserved = 4;
    source->item_id = 5;
    source->visible = 0;
    source->locked = 1;
    source->aspect_index = 3;
    source->opacity = 20;
    source->name = QStringLiteral("Image+Text 07");
    source->rotation = 12.5f;
    source->z_order = 6;
    source->not_editable = 1;
    source->text_multiline = 2;
    source->is_background = 3;
    source->inner_item_id = 4;
    source->edit_border = 5;
    source->full_image = 6;
    source->texture_fade = 7;
    source->style_type = 8;
    // Hiding the caption checks that cloning resets the hidden flag.
    source->objects->GetAt(1)->Hide();

    auto copy = CopyLayer(*source);
    EXPECT_EQ(copy->fill_colour, source->fill_colour);
    EXPECT_EQ(copy->reserved, 4);
    EXPECT_EQ(copy->item_id, 5);
    EXPECT_EQ(copy->visible, 0);
    EXPECT_EQ(copy->locked, 1);
    EXPECT_EQ(copy->display_rect, source->display_rect);
    EXPECT_EQ(copy->template_rect, source->template_rect);
    EXPECT_EQ(copy->kind, KindImageText);
    EXPECT_EQ(copy->aspect_index, 3);
    EXPECT_EQ(copy->opacity, 20);
    EXPECT_EQ(copy->name, source->name);
    EXPECT_EQ(copy->rotation, 12.5f);
    EXPECT_EQ(copy->z_order, 6);
    EXPECT_EQ(copy->not_editable, 1);
    EXPECT_EQ(copy->text_multiline, 2);
    EXPECT_EQ(copy->is_background, 3);
    EXPECT_EQ(copy->inner_item_id, 4);
    EXPECT_EQ(copy->edit_border, 5);
    EXPECT_EQ(copy->full_image, 6);
    EXPECT_EQ(copy->texture_fade, 7);
    EXPECT_EQ(copy->style_type, 8);
    EXPECT_EQ(ObjectRects(*copy), ObjectRects(*source));
    EXPECT_EQ(copy->objects->GetAt(1)->IsHidden(), 0) << "clones are visible";

    // Destroying the copy must leave the source's objects intact, which holds only if the copy
    // owns its own clones.
    copy.reset();
    EXPECT_EQ(ObjectRects(*source), (std::vector<Rect>{{0, 0, 300, 300}, {10, 190, 290, 290}}));
}

TEST_F(LayerTest, RelayoutMovesOnlyObjectsInTheirDefaultPlace)
{
    auto layer = ImageTextLayer(300, 300);
    auto moved = std::make_unique<CTemplateTextObject>();
    // Placed away from the default layout, so relayout must leave this object where it is.
    moved->SetTemplateRect(Rect{20, 20, 120, 60}, DocScale());
    layer->AddObject(std::move(moved));

    // The width doubles and the height stays. The image grows to 600 and the caption keeps its
    // inset of 10, so its right edge is 600 - 10 = 590.
    layer->SetTemplateRect(Rect{0, 0, 600, 300}, DocScale(), 1);
    EXPECT_EQ(ObjectRects(*layer),
              (std::vector<Rect>{{0, 0, 600, 300}, {10, 190, 590, 290}, {20, 20, 120, 60}}));

    // The caption band follows a change of height as well, rounding a third of it.
    layer->SetTemplateRect(Rect{50, 50, 650, 150}, DocScale(), 1);
    // At height 100 the caption's bottom is 100 - 10 = 90 and its height is 100 / 3 = 33, so its
    // top is 57. The image becomes (0, 0, 600, 100) even though the layer now starts at (50, 50),
    // because object rectangles are relative to the layer.
    EXPECT_EQ(ObjectRects(*layer),
              (std::vector<Rect>{{0, 0, 600, 100}, {10, 57, 590, 90}, {20, 20, 120, 60}}));
}

TEST_F(LayerTest, OnANarrowLayerTheCaptionStaysUprightAndStillFollows)
{
    auto layer = ImageTextLayer(12, 300);
    // At width 12 the inset shrinks to 3, giving columns 3 to 9. At width 2 it becomes 0, so the
    // left edge never passes the right.
    EXPECT_EQ(ObjectRects(*layer)[1], (Rect{3, 190, 9, 290}));
    layer->SetTemplateRect(Rect{0, 0, 300, 300}, DocScale(), 1);
    EXPECT_EQ(ObjectRects(*layer)[1], (Rect{10, 190, 290, 290}));
    layer->SetTemplateRect(Rect{0, 0, 2, 300}, DocScale(), 1);
    EXPECT_EQ(ObjectRects(*layer)[1], (Rect{0, 190, 2, 290}));
}

TEST_F(LayerTest, RelayoutNeedsTheFlagAndAnImageTextLayer)
{
    struct Case
    {
        std::int32_t kind;
        int relayout;
        bool follows;
    };
    // Only the last case, an Image+Text layer with relayout 1, moves its image object's right edge
    // to 600.
    for (const Case& c :
         {Case{KindImageText, 0, false}, Case{KindImage, 1, false}, Case{KindImageText, 1, true}})
    {
        auto layer = ImageTextLayer(300, 300);
        layer->kind = c.kind;
        layer->SetTemplateRect(Rect{0, 0, 600, 300}, DocScale(), c.relayout);
        EXPECT_EQ(layer->objects->GetAt(0)->GetTemplateRect().right, c.follows ? 600 : 300)
            << "kind " << c.kind << " relayout " << c.relayout;
    }

    // Through the canvas: a display rectangle of 400 x 200 is a template of 600 x 300.
    auto layer = ImageTextLayer(300, 300);
    // The third argument, 0, leaves keep-size off, and the fourth is the relayout flag. The
    // display size of 400 x 200 times 1.5 (1920 / 1280) gives 600 x 300.
    layer->SetDisplayRect(Rect{0, 0, 400, 200}, DocScale(), 0, 1);
    EXPECT_EQ(layer->template_rect, (Rect{0, 0, 600, 300}));
    EXPECT_EQ(ObjectRects(*layer), (std::vector<Rect>{{0, 0, 600, 300}, {10, 190, 590, 290}}));
}

TEST_F(LayerTest, MovingKeepsTheTemplateSizeExactly)
{
    CObjectLayer layer;
    layer.SetTemplateRect(Rect{0, 0, 101, 51}, DocScale(), 0);
    // Display converts to template by multiplying by 1.5, so left and top 10 become 15. Keeping
    // the size adds the old 101 x 51 to them, giving 116 and 66.
    layer.SetDisplayRect(Rect{10, 10, 77, 45}, DocScale(), 1, 0);
    EXPECT_EQ(layer.template_rect, (Rect{15, 15, 116, 66}));
    // Without keep-size, right and bottom are converted as well: 77 * 1.5 = 115.5 and 45 * 1.5 =
    // 67.5 round to 116 and 68, so the height grows by 2.
    layer.SetDisplayRect(Rect{10, 10, 77, 45}, DocScale(), 0, 0);
    EXPECT_EQ(layer.template_rect, (Rect{15, 15, 116, 68}));
}
} // namespace
