/*
 * Exercises copying, cutting and pasting layers through the system clipboard while the editor is
 * in template-design mode. Each test builds layers with the fixture's Add helper, puts the
 * selection on the clipboard with CopySelectedLayer or CutSelectedLayer, and reads it back with
 * PasteLayer or PasteLayerFrom. The checks cover the 10-pixel step off an identical layer, fitting
 * a paste into a smaller template, the one-video rule, refusal of foreign clipboard data, undo
 * steps and the mode guard. Notices raised along the way land in the ScriptedPrompts log, which
 * the tests compare.
 */
#include "ScriptedPrompts.h"
#include "TestSupport.h"

#include "canvas/LayerClipboard.h"
#include "canvas/ObjectOperations.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

namespace
{
class LayerClipboardTest : public EditorTest
{
protected:
    // Template-design mode is set for every test, because the last test shows that copy, cut and
    // paste all return false outside it.
    void SetUp() override
    {
        EditorTest::SetUp();
        // A fresh prompts object per test, so each test's log holds only its own notices.
        prompts = std::make_unique<ScriptedPrompts>();
        Context().mode = ModeTemplateDesign;
    }

    static CEditorContext& Context() { return GetEditorContext(); }
    static CObjectLayerList& Layers() { return *Context().document->layers; }

    // The helper relies on AddLayerOfKind leaving the new layer selected: it reads the layer back
    // through GetSelected and then places it by its template rect.
    static CObjectLayer* Add(std::int32_t kind, const Rect& templ)
    {
        AddLayerOfKind(Context(), kind);
        CObjectLayer* layer = Layers().GetSelected();
        layer->SetTemplateRect(templ, DocScale(), 1);
        return layer;
    }

    // Another template, empty: 1080 x 1920, a 405 x 720 canvas.
    static void SwitchToEmptyPortraitTemplate()
    {
        // Layers and undo history go, but the clipboard does not, so a layer copied before the
        // switch can still be pasted after it.
        Context().document->layers->RemoveAll();
        Context().document->ClearUndo();
        Context().document->template_width = 1080;
        Context().document->template_height = 1920;
        Context().document->ComputeCanvasSize();
    }

    std::unique_ptr<ScriptedPrompts> prompts;
};

TEST_F(LayerClipboardTest, APastedCopyStepsDownRightFromAnIdenticalLayer)
{
    CObjectLayer* source = Add(KindImageText, {300, 150, 900, 600});
    source->SetDisplayRect(source->display_rect, DocScale(), 0, 1);
    ASSERT_TRUE(CopySelectedLayer(Context()));
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasText());
    // Both pastes read the same clipboard, which still holds 300,150.
    ASSERT_TRUE(PasteLayer(Context()));
    ASSERT_TRUE(PasteLayer(Context()));
    ASSERT_EQ(Layers().GetCount(), 3);
    // Template pixels, which the property popup and the file show; not canvas pixels.
    EXPECT_EQ(Layers().GetAt(1)->template_rect, (Rect{310, 160, 910, 610}));
    // The second paste would land on 300,150, which matches the source, and then on 310,160, which
    // matches the first copy, so it steps twice to reach 320,170.
    EXPECT_EQ(Layers().GetAt(2)->template_rect, (Rect{320, 170, 920, 620}));
    EXPECT_EQ(Layers().GetAt(2)->display_rect,
              Context().document->layers->Scale().ToDisplayRect(Layers().GetAt(2)->template_rect));
    // An Image+Text layer carries two objects, and both come along in the paste.
    EXPECT_EQ(Layers().GetAt(2)->objects->GetCount(), 2);
    // The name is numbered as the third layer of its kind.
    EXPECT_EQ(Layers().GetAt(2)->name, QStringLiteral("Image+Text 03"));
    EXPECT_EQ(Layers().GetSelected(), Layers().GetAt(2));
    // Each paste is one undo step, so a single Undo removes only the second copy.
    Context().document->Undo();
    EXPECT_EQ(Layers().GetCount(), 2);
}

TEST_F(LayerClipboardTest, CutIsOneStepAndPasteBringsTheLayerBackAtItsPlace)
{
    CObjectLayer* text = Add(KindText, {100, 100, 600, 300});
    const Rect place = text->template_rect;
    const int steps = Context().document->undo_stack->count();
    // Cutting removes the layer and records exactly one undo step.
    ASSERT_TRUE(CutSelectedLayer(Context()));
    EXPECT_EQ(Layers().GetCount(), 0);
    EXPECT_EQ(Context().document->undo_stack->count(), steps + 1);
    ASSERT_TRUE(PasteLayer(Context()));
    // No identical layer is left on the canvas, so the paste keeps the cut layer's own place
    // without stepping.
    EXPECT_EQ(Layers().GetAt(0)->template_rect, place);
    EXPECT_EQ(Context().document->undo_stack->count(), steps + 2);
}

TEST_F(LayerClipboardTest, ALayerTooLargeForTheTemplateIsScaledDownToFit)
{
    // Worked example: 1920 wide into a 1080-wide template scales by 1080/1920 = 0.5625, and 1080
    // tall becomes 607.5, which is stored as 607.
    Add(KindVideo, {0, 0, 1920, 1080});
    ASSERT_TRUE(CopySelectedLayer(Context()));
    SwitchToEmptyPortraitTemplate();
    ASSERT_TRUE(PasteLayer(Context()));
    EXPECT_EQ(Layers().GetAt(0)->template_rect, (Rect{0, 0, 1080, 607}));
    // The scaled layer reaches exactly the right edge of the 405-pixel-wide canvas.
    EXPECT_EQ(Layers().GetAt(0)->display_rect.right, Context().document->canvas_width);
}

TEST_F(LayerClipboardTest, APasteIntoASmallerTemplateStaysOnTheCanvas)
{
    Add(KindText, {1400, 800, 1900, 1000});
    ASSERT_TRUE(CopySelectedLayer(Context()));
    SwitchToEmptyPortraitTemplate();
    ASSERT_TRUE(PasteLayer(Context()));
    const Rect& d = Layers().GetAt(0)->display_rect;
    EXPECT_GE(d.left, 0);
    EXPECT_LE(d.right, Context().document->canvas_width);
    EXPECT_LE(d.bottom, Context().document->canvas_height);
    // The 500-wide layer keeps its size but moves left, so its right edge sits on 1080 and its
    // left edge at 1080 - 500 = 580. Its height already fits in 1920.
    EXPECT_EQ(Layers().GetAt(0)->template_rect, (Rect{580, 800, 1080, 1000}));

    // At the right border the next copy steps down only.
    ASSERT_TRUE(PasteLayer(Context()));
    // A step to the right would pass 1080, so only the downward 10 is applied.
    EXPECT_EQ(Layers().GetAt(1)->template_rect, (Rect{580, 810, 1080, 1010}));
}

TEST_F(LayerClipboardTest, ASecondVideoIsRefusedAndForeignTextIsIgnored)
{
    Add(KindVideo, {0, 0, 960, 540});
    ASSERT_TRUE(CopySelectedLayer(Context()));
    // The template already holds a video, so pasting another is refused with a notice.
    EXPECT_FALSE(PasteLayer(Context()));
    EXPECT_EQ(prompts->log,
              QStringList{"notice: Currently multiple video playback is not supported."});
    // Plain clipboard text is not accepted, even when it looks like an item.
    QGuiApplication::clipboard()->setText(
        QStringLiteral("<item><item_type>Text</item_type></item>"));
    EXPECT_FALSE(PasteLayer(Context()));
    // Data under the layer MIME type that does not parse is refused as well.
    auto garbage = std::make_unique<QMimeData>();
    garbage->setData(QString::fromLatin1(kLayerMimeType), "not an item");
    EXPECT_FALSE(PasteLayerFrom(Context(), garbage.get()));
    EXPECT_EQ(Layers().GetCount(), 1);
}

TEST_F(LayerClipboardTest, SeveralLayersTravelTogetherInListOrderUnderTheOneVideoRule)
{
    CObjectLayer* image = Add(KindImage, {100, 100, 300, 300});
    Add(KindVideo, {400, 100, 880, 370});
    CObjectLayer* text = Add(KindText, {1000, 500, 1400, 600});
    // All three layers are selected, with the image made the current one; the copy still writes
    // them in list order.
    Layers().SelectAll();
    Layers().SetSelection(Layers().SelectedLayers(), image);
    ASSERT_TRUE(CopySelectedLayer(Context()));
    const QString copied = QGuiApplication::clipboard()->mimeData()->text();
    EXPECT_LT(copied.indexOf(u"Image"), copied.indexOf(u"Video"));
    EXPECT_LT(copied.indexOf(u"Video"), copied.indexOf(u"Text"));

    const int steps = Context().document->undo_stack->count();
    // The video is skipped with a notice, while the image and the text are pasted in one undo
    // step.
    ASSERT_TRUE(PasteLayer(Context()));
    EXPECT_EQ(prompts->log,
              QStringList{"notice: Currently multiple video playback is not supported."});
    ASSERT_EQ(Layers().GetCount(), 5);
    // The paste steps as a whole off the identical layers, keeping its shape.
    EXPECT_EQ(Layers().GetAt(3)->template_rect, image->template_rect.Offset(10, 10));
    EXPECT_EQ(Layers().GetAt(4)->template_rect, text->template_rect.Offset(10, 10));
    EXPECT_EQ(Layers().GetAt(3)->name, QStringLiteral("Image 02"));
    EXPECT_EQ(Layers().GetAt(4)->name, QStringLiteral("Text 02"));
    EXPECT_EQ(Layers().SelectedLayers(),
              (std::vector<CObjectLayer*>{Layers().GetAt(3), Layers().GetAt(4)}));
    EXPECT_EQ(Context().document->undo_stack->count(), steps + 1);
    Context().document->Undo();
    EXPECT_EQ(Layers().GetCount(), 3);

    // Where there is no Video yet, the pasted one is the first and is kept.
    SwitchToEmptyPortraitTemplate();
    // The portrait template is empty, so all three layers paste, the video among them.
    ASSERT_TRUE(PasteLayer(Context()));
    ASSERT_EQ(Layers().GetCount(), 3);
    EXPECT_EQ(Layers().CountKind(KindVideo), 1);
}

TEST_F(LayerClipboardTest, OutsideTemplateDesignNothingHappens)
{
    Add(KindText, {100, 100, 600, 300});
    // With the mode changed after the layer was added, none of the three clipboard operations
    // acts.
    Context().mode = ModeNone;
    EXPECT_FALSE(CopySelectedLayer(Context()));
    EXPECT_FALSE(CutSelectedLayer(Context()));
    EXPECT_FALSE(PasteLayer(Context()));
}
} // namespace
