/*
 * Checks that CanvasComposer, which keeps a composed picture of the layers and updates it while
 * layers are dragged, gives the same pixels as a full DrawCanvas of the document. The fixture
 * fills the document with sixty layers. Each test composes once, may start a drag with BeginDrag,
 * then moves layers, sets snap marks and calls DragStep. It compares Picture() with a full redraw
 * that carries the marks the composer reports. The tests follow the order Compose, BeginDrag, one
 * or more DragStep calls, then EndDrag.
 */
#include "TestSupport.h"

#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"
#include "render/CanvasComposer.h"
#include "render/CanvasRenderer.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <random>

namespace
{
// The reference picture: the whole document canvas drawn in one pass with the current paint
// settings and no marks.
QImage FullCanvas()
{
    const CEditorContext& context = GetEditorContext();
    QImage image(context.document->canvas_width, context.document->canvas_height,
                 QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    DrawCanvas(painter, image.width(), image.height(), DocLayers(), GetEditorContext().Paint());
    return image;
}

// The first pixel where two pictures differ, for the failure message.
::testing::AssertionResult SamePixels(const QImage& actual, const QImage& expected)
{
    // Size is checked first, because pixel() beyond the smaller picture would read out of range.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "sizes differ";
    // The whole image is compared first; the per-pixel scan runs only on a mismatch, row by row
    // from the top, to report where it is.
    if (actual == expected)
        return ::testing::AssertionSuccess();
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return ::testing::AssertionFailure()
                       << "first difference at (" << x << ", " << y << ")";
    return ::testing::AssertionSuccess();
}

class CanvasComposerTest : public EditorTest
{
protected:
    // Sixty overlapping, labelled layers of every kind, some hidden.
    void SetUp() override
    {
        EditorTest::SetUp();
        // A fixed seed makes the layout, and any failing step, repeat from run to run.
        std::mt19937 random(11);
        CObjectLayerList& layers = *GetEditorContext().document->layers;
        for (int i = 0; i < 60; ++i)
        {
            auto layer = std::make_unique<CObjectLayer>();
            // Kinds cycle through 1 to 6.
            layer->kind = 1 + i % 6;
            const int x = static_cast<int>(random() % 1100);
            const int y = static_cast<int>(random() % 600);
            layer->SetDisplayRect({x, y, x + 40 + static_cast<int>(random() % 300),
                                   y + 20 + static_cast<int>(random() % 200)},
                                  DocScale(), 0, 0);
            layer->SetName(MakeLayerName(layer->kind, i + 1));
            // Layers 3, 10, 17, 24, 31, 38, 45, 52 and 59 are hidden, so the dragged layers 3, 10
            // and 59 below include hidden ones.
            layer->visible = i % 7 == 3 ? 0 : 1;
            layers.Append(std::move(layer));
        }
    }
};

TEST_F(CanvasComposerTest, AFullCompositionIsDrawCanvas)
{
    CanvasComposer composer(DocLayers());
    composer.SetPaint(GetEditorContext().Paint());
    EXPECT_TRUE(SamePixels(composer.Compose(1280, 720), FullCanvas()));
}

// One layer, or a group of layers far apart in the list and on the canvas, dragged with the snap
// lines of each step: the picture after every step is a full DrawCanvas with the same marks.
TEST_F(CanvasComposerTest, DragStepsGiveTheSamePixelsAsAFullDrawCanvas)
{
    CObjectLayerList& layers = *GetEditorContext().document->layers;
    // Single layers at the start, middle and end of the list, then a group spread across it.
    const std::vector<std::vector<int>> groups = {{0}, {25}, {59}, {3, 30, 58}};
    for (const std::vector<int>& group : groups)
    {
        std::vector<CObjectLayer*> moving;
        for (const int index : group)
            moving.push_back(layers.GetAt(index));
        layers.SetSelection(moving);
        layers.SetDragging(1);
        CanvasComposer composer(DocLayers());
        composer.SetPaint(GetEditorContext().Paint());
        // A full composition comes before BeginDrag, so the composer has a picture to update.
        composer.Compose(1280, 720);
        composer.BeginDrag({moving.begin(), moving.end()});
        std::vector<Rect> starts;
        for (const CObjectLayer* layer : moving)
            starts.push_back(layer->display_rect);
        struct Step
        {
            int dx, dy, grow;
        };
        int count = 0;
        // The steps move the layers both ways, make a large jump, widen them (grow adds to the
        // right edge only), then shrink and move them together.
        for (const Step& step :
             {Step{5, 3, 0}, Step{40, -20, 0}, Step{-300, 100, 0}, Step{0, 0, 30}, Step{7, 7, -20}})
        {
            for (CObjectLayer* layer : moving)
            {
                const Rect& r = layer->display_rect;
                layer->SetDisplayRect({r.left + step.dx, r.top + step.dy,
                                       r.right + step.dx + step.grow, r.bottom + step.dy},
                                      DocScale(), 0, 0);
            }
            // Snap lines that come, move and go.
            CanvasMarks marks;
            // Odd steps 1, 3 and 5 set lines, with the vertical one at x = 250, 350 and 450; even
            // steps clear them.
            if (++count % 2 == 1)
                marks.snapLines = {{true, 200 + 50 * count, 10, 700}, {false, 300, 0, 1279}};
            composer.SetMarks(marks);
            const QRegion changed = composer.DragStep();
            EXPECT_FALSE(changed.isEmpty());
            // The reference is drawn with the marks the composer reports, so both pictures carry
            // the same marks.
            const CanvasMarks shown = composer.Marks();
            QImage full(1280, 720, QImage::Format_ARGB32_Premultiplied);
            {
                QPainter painter(&full);
                DrawCanvas(painter, full.width(), full.height(), DocLayers(),
                           GetEditorContext().Paint(), shown);
            }
            ASSERT_TRUE(SamePixels(composer.Picture(), full))
                << "layers " << group.size() << " step " << step.dx << ", " << step.dy;
        }
        // Restoring the starting rectangles makes the next group begin from the layout SetUp made.
        // After EndDrag, a fresh Compose must match the full canvas.
        for (std::size_t i = 0; i < moving.size(); ++i)
            moving[i]->SetDisplayRect(starts[i], DocScale(), 0, 0);
        composer.EndDrag();
        composer.SetMarks(CanvasMarks{});
        layers.SetDragging(0);
        EXPECT_TRUE(SamePixels(composer.Compose(1280, 720), FullCanvas()));
    }
}

TEST_F(CanvasComposerTest, ADraggedLayerThatLeavesTheListEndsTheDrag)
{
    CObjectLayerList& layers = *GetEditorContext().document->layers;
    CObjectLayer* moving = layers.GetAt(10);
    CanvasComposer composer(DocLayers());
    composer.SetPaint(GetEditorContext().Paint());
    composer.Compose(1280, 720);
    composer.BeginDrag({moving});
    // Detach takes layer 10 out of the list; gone keeps it alive for the rest of the test.
    std::unique_ptr<CObjectLayer> gone = layers.Detach(moving);
    // Composing again must notice that the dragged layer has left, drop the drag and draw the list
    // as it now stands.
    composer.Compose(1280, 720);
    EXPECT_FALSE(composer.IsDragging());
    EXPECT_TRUE(SamePixels(composer.Picture(), FullCanvas()));
}
} // namespace
