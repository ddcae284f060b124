/*
 * Tests adding, copying, deleting and editing object layers on a template document, checking
 * sizes, names, rectangles, undo steps and the prompts shown. The editor is reset before each test
 * and its random generator is seeded, and the fixture's ScriptedPrompts answers the questions the
 * operations ask and logs them for comparison. The tests reach layers through the editor context's
 * document; AddKind returns whichever layer adding left selected, or null when none is selected.
 */
#include "ScriptedPrompts.h"
#include "TestSupport.h"

#include "canvas/ObjectOperations.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"
#include "model/CRandomGenerator.h"
#include "model/CTemplateObject.h"

#include <gtest/gtest.h>

namespace
{
class ObjectOperationsTest : public EditorTest
{
protected:
    void SetUp() override
    {
        // prompts is released before the base set-up and recreated after it, so the new scripted
        // prompts object is made only once the editor has been reset.
        prompts.reset();
        EditorTest::SetUp();
        prompts = std::make_unique<ScriptedPrompts>();
        // Placement of new layers draws on this generator, so a fixed seed makes the positions of
        // new layers repeatable from run to run.
        Doc().Random().Seed(7);
    }

    static CEditorContext& Context() { return GetEditorContext(); }
    static CObjectLayerList& Layers() { return *Context().document->layers; }

    static CObjectLayer* AddKind(std::int32_t kind)
    {
        AddLayerOfKind(Context(), kind);
        return Layers().GetSelected();
    }

    std::unique_ptr<ScriptedPrompts> prompts;
};

TEST_F(ObjectOperationsTest, NewLayersGetTheirDefaultSizeNameAndFields)
{
    struct Case
    {
        std::int32_t kind;
        int width, height;
        const char* name;
    };
    // A 1920 x 1080 template on a 1280 x 720 canvas.
    const Case cases[] = {
        {KindImage, 250, 250, "Image 01"},
        {KindText, 375, 125, "Text 01"},
        {KindImageText, 250, 250, "Image+Text 01"},
        {KindVideo, 750, 422, "Video 01"},
        {KindRss, 500, 62, "RSS 01"},
        {KindImage, 250, 250, "Image 02"},
    };
    // Names are numbered per kind, so the second Image is "Image 02" whatever kinds came between.
    // item_id is the index the new layer took, which is count - 1 right after adding.
    for (const Case& c : cases)
    {
        CObjectLayer* layer = AddKind(c.kind);
        ASSERT_NE(layer, nullptr) << c.name;
        const Rect& r = layer->display_rect;
        EXPECT_EQ(r.Width(), c.width) << c.name;
        EXPECT_EQ(r.Height(), c.height) << c.name;
        EXPECT_GT(r.left, 0) << c.name;
        EXPECT_LT(r.right, 1280) << c.name;
        EXPECT_LT(r.bottom, 720) << c.name;
        EXPECT_EQ(layer->name, QString::fromUtf8(c.name));
        EXPECT_EQ(layer->template_rect, Context().document->layers->Scale().ToTemplateRect(r))
            << c.name;
        EXPECT_EQ(layer->item_id, Layers().GetCount() - 1) << c.name;
    }
    // Index 3 is the Video from the table, which is marked not editable; index 2 is the
    // Image+Text, which holds two objects.
    EXPECT_EQ(Layers().GetAt(3)->not_editable, 1);
    EXPECT_EQ(Layers().GetAt(2)->objects->GetCount(), 2);
    CObjectLayer* wallpaper = AddKind(KindWallpaper);
    EXPECT_EQ(wallpaper->display_rect, (Rect{0, 0, 1280, 720}));
    EXPECT_EQ(wallpaper->full_image, 1);
    EXPECT_EQ(wallpaper->texture_fade, 1);
    // Six layers from the table plus the wallpaper give seven steps, one per layer added.
    EXPECT_EQ(Context().document->undo_stack->count(), 7);
}

TEST_F(ObjectOperationsTest, PortraitTemplatesGetTheirOwnSizes)
{
    // A 1080 x 1920 template: the canvas is 405 x 720.
    Context().document->template_width = 1080;
    Context().document->template_height = 1920;
    Context().document->template_orientation = QStringLiteral("portrait");
    Context().document->ComputeCanvasSize();
    ASSERT_EQ(Context().document->canvas_width, 405);
    struct Case
    {
        std::int32_t kind;
        int width, height;
    };
    // Video: V = 720, width = 720 × 405 / 1080 = 270, height = 720 × 405 / 1920 → 152.
    for (const Case& c : {Case{KindImage, 158, 158}, Case{KindText, 237, 79},
                          Case{KindVideo, 270, 152}, Case{KindRss, 237, 29}})
    {
        // PlaceNewObject only computes the rectangle a new layer of this kind would get; no layer
        // is added.
        const Rect r = PlaceNewObject(*Context().document, c.kind);
        EXPECT_EQ(r.Width(), c.width) << c.kind;
        EXPECT_EQ(r.Height(), c.height) << c.kind;
    }
}

TEST_F(ObjectOperationsTest, ASecondVideoOrNewsFeedIsRefusedWithANotice)
{
    AddKind(KindVideo);
    AddKind(KindRss);
    const int steps = Context().document->undo_stack->count();
    // With one Video and one RSS already present, each further add shows a notice and adds neither
    // a layer nor an undo step.
    AddLayerOfKind(Context(), KindVideo);
    AddLayerOfKind(Context(), KindRss);
    // Selects the Video so that copying it meets the same single-video limit.
    Layers().SelectIndex(0);
    MakeObjectCopy(Context()); // the Video itself counts
    EXPECT_EQ(Layers().GetCount(), 2);
    EXPECT_EQ(Context().document->undo_stack->count(), steps);
    EXPECT_EQ(prompts->log,
              (QStringList{"notice: Currently multiple video playback is not supported.",
                           "notice: Currently multiple News Feeds is not supported.",
                           "notice: Currently multiple video playback is not supported."}));
}

TEST_F(ObjectOperationsTest, ACopyMovesDownRightOrToTheCornerAndSharesTheStyleOfImageText)
{
    CObjectLayer* source = AddKind(KindImageText);
    // 300 x 300 in template units, placed so that one 100-unit step right still fits the 1920-wide
    // template: 1800 + 100 = 1900.
    source->SetTemplateRect({1500, 100, 1800, 400}, DocScale(), 0);
    MakeObjectCopy(Context());
    CObjectLayer* copy = Layers().GetSelected();
    ASSERT_NE(copy, source);
    EXPECT_EQ(copy->name, QStringLiteral("Image+Text 02"));
    EXPECT_EQ(copy->template_rect, (Rect{1600, 200, 1900, 500}));
    EXPECT_EQ(copy->objects->GetCount(), 2);
    // The copy holds its own objects rather than pointers shared with the source.
    EXPECT_NE(copy->objects->GetAt(0), source->objects->GetAt(0));
    // Copying an Image+Text layer sets style_type to 1 on both the source and the copy.
    EXPECT_EQ(source->style_type, 1);
    EXPECT_EQ(copy->style_type, 1);

    MakeObjectCopy(Context()); // from the copy: 1700 + 300 > 1920
    EXPECT_EQ(Layers().GetSelected()->template_rect, (Rect{0, 0, 300, 300}));
    EXPECT_EQ(Layers().GetSelected()->style_type, 1);

    // Undoing both copies also restores the source's style_type to 0.
    Context().document->Undo();
    Context().document->Undo();
    EXPECT_EQ(source->style_type, 0);
}

TEST_F(ObjectOperationsTest, DeletingAsksFirstAndCancelKeepsTheLayer)
{
    CObjectLayer* text = AddKind(KindText);
    // The first confirm is answered no, so the first delete returns 0 and keeps the layer; the
    // second is answered yes and returns 1.
    prompts->confirms = {false, true};
    EXPECT_EQ(DeleteSelectedObject(Context()), 0);
    EXPECT_EQ(Layers().GetCount(), 1);
    EXPECT_EQ(DeleteSelectedObject(Context()), 1);
    EXPECT_EQ(Layers().GetCount(), 0);
    EXPECT_EQ(prompts->log.first(),
              QStringLiteral("confirm: Do you want to delete the selected Text?"));
    Context().document->Undo();
    // Undo puts back the same layer object, not a new one.
    EXPECT_EQ(Layers().GetAt(0), text);
}

TEST_F(ObjectOperationsTest, ALayerThatLeftWhileTheQuestionWasOpenIsNotDeleted)
{
    CObjectLayer* text = AddKind(KindText);
    struct Vanishing : ScriptedPrompts
    {
        bool Confirm(const QString&) override
        {
            // Undoing the add removes the layer while the confirmation is still being asked.
            Context().document->Undo(); // the layer leaves while the popup is open
            return true;
        }
    };
    // The fixture's prompts are released first, so the Vanishing instance is the one that answers.
    prompts.reset();
    Vanishing vanishing;
    EXPECT_EQ(DeleteObject(Context(), text), 0);
    // Only the add step remains on the stack, and index 0 shows it is undone; the refused delete
    // pushed nothing.
    EXPECT_EQ(Context().document->undo_stack->count(), 1);
    EXPECT_EQ(Context().document->undo_stack->index(), 0);
}

TEST_F(ObjectOperationsTest, PropertiesAreNotOfferedForLockedLayersOrWallpapers)
{
    CObjectLayer* wallpaper = AddKind(KindWallpaper);
    // With the wallpaper selected, and then the locked image, no properties dialog is opened and
    // nothing is logged.
    EditObjectProperties(Context());
    CObjectLayer* image = AddKind(KindImage);
    image->locked = 1;
    EditObjectProperties(Context());
    EXPECT_TRUE(prompts->log.isEmpty());
    image->locked = 0;
    EditObjectProperties(Context());
    EXPECT_EQ(prompts->log, (QStringList{"properties 5: Property (Image)"}));
    (void)wallpaper;
}

TEST_F(ObjectOperationsTest, PropertyOkIsOneStepWithTheRatioAndTheObjects)
{
    CObjectLayer* video = AddKind(KindVideo);
    // The dialog is scripted to accept a 1440 x 1080 rectangle with the 4:3 ratio.
    prompts->layerProperties = {ScriptedPrompts::AcceptRect({0, 0, 1440, 1080}, Aspect4x3)};
    EditObjectProperties(Context());
    EXPECT_EQ(prompts->log.last(), QStringLiteral("properties 6: Property (Video)"));
    EXPECT_EQ(video->template_rect, (Rect{0, 0, 1440, 1080}));
    // 1440 × 1280 / 1920 = 960 and 1080 × 720 / 1080 = 720 give the canvas rectangle.
    EXPECT_EQ(video->display_rect, (Rect{0, 0, 960, 720}));
    EXPECT_EQ(video->aspect_index, Aspect4x3);
    // The add is one step and the accepted dialog is one more, whatever it changed.
    EXPECT_EQ(Context().document->undo_stack->count(), 2);
}

TEST_F(ObjectOperationsTest, ImageTextOkReplacesTheObjectsThenRefitsTheDefaultOnes)
{
    CObjectLayer* layer = AddKind(KindImageText);
    layer->SetTemplateRect({0, 0, 300, 300}, DocScale(), 1);
    // The layout editor added a text; the two default objects stayed where they were.
    prompts->layerProperties = {[](int kind, const CObjectLayer& shown, LayerPropertyResult& result)
                                {
                                    EXPECT_EQ(kind, PopupImageTextProperty);
                                    result.template_rect = {0, 0, 600, 300};
                                    result.edited_copy = CopyLayer(shown);
                                    auto added = std::make_unique<CTemplateTextObject>();
                                    added->SetTemplateRect({20, 20, 120, 60}, DocScale());
                                    result.edited_copy->AddObject(std::move(added));
                                    return true;
                                }};
    // The edited copy replaces the layer's objects. Objects 0 and 1, the default image and text,
    // are refitted to the new 600 x 300 rectangle, while the added text keeps its own rectangle.
    EditObjectProperties(Context());
    ASSERT_EQ(layer->objects->GetCount(), 3);
    EXPECT_EQ(layer->objects->GetAt(0)->GetTemplateRect(), (Rect{0, 0, 600, 300}));
    EXPECT_EQ(layer->objects->GetAt(1)->GetTemplateRect(), (Rect{10, 190, 590, 290}));
    EXPECT_EQ(layer->objects->GetAt(2)->GetTemplateRect(), (Rect{20, 20, 120, 60}));
    // One undo brings back both the two objects and the old 300 x 300 rectangle.
    Context().document->Undo();
    EXPECT_EQ(layer->objects->GetCount(), 2);
    EXPECT_EQ(layer->template_rect, (Rect{0, 0, 300, 300}));
}

TEST_F(ObjectOperationsTest, ALayerThatNeverFitsGoesToTheCorner)
{
    // A Video 585 x 329 on a 1000 x 300 canvas sticks out at every try.
    Context().document->canvas_width = 1000;
    Context().document->canvas_height = 300;
    // When no try fits, the new layer is placed at the top-left corner rather than outside the
    // canvas.
    EXPECT_EQ(PlaceNewObject(*Context().document, KindVideo), (Rect{0, 0, 300, 168}));
}
} // namespace
