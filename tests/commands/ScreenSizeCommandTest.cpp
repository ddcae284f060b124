/*
 * Checks changing a template's screen size. Two geometry functions are tested on their own:
 * ScaledToScreen scales a rectangle by the ratio of two sizes, each axis separately, and
 * KeptInsideScreen keeps a rectangle's pixels but pushes it inside a size, shrinking it when it is
 * larger. A fixture then pushes ScreenSizeCommand on a four-layer 1920 x 1080 template in either
 * LayerFit mode. It checks the rectangles of layers and objects, the template size and
 * orientation, the canvas, the undo stack and the saved bytes.
 */
#include "ScriptedPrompts.h"
#include "TestSupport.h"

#include "commands/ScreenSizeCommand.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "model/CBaseObject.h"
#include "model/CObjectLayerList.h"
#include "model/CTemplateObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
TEST(ScreenSizeGeometryTest, ScalingRoundsEachEdgeHalfUpOnItsOwnAxis)
{
    struct Case
    {
        Rect rect;
        QSize from, to;
        Rect scaled;
    };
    // In the first case 1920 to 3840 and 1080 to 2160 double every edge: 1 x 2 = 2 and 961 x 2 =
    // 1922.
    const Case cases[] = {
        {{1, 3, 961, 541}, {1920, 1080}, {3840, 2160}, {2, 6, 1922, 1082}},
        {{0, 0, 1920, 1080}, {1920, 1080}, {1366, 768}, {0, 0, 1366, 768}},
        // 3 x 1366 / 1920 = 2.134..., 9 x 768 / 1080 = 6.4, 27 x 1366 / 1920 = 19.209...
        {{3, 9, 27, 1080}, {1920, 1080}, {1366, 768}, {2, 6, 19, 768}},
        // Exactly half-way rounds up: 1 x 1 / 2 = 0.5, 3 x 1 / 2 = 1.5.
        {{1, 1, 3, 3}, {2, 2}, {1, 1}, {1, 1, 2, 2}},
        // Left of and above the template (a damaged file): -1 x 1 / 2 = -0.5 rounds up to 0,
        // -3 / 2 = -1.5 to -1.
        {{-1, -3, 2, 2}, {2, 2}, {1, 1}, {0, -1, 1, 1}},
        // Different factors per axis: a landscape template turned portrait.
        {{480, 270, 960, 540}, {1920, 1080}, {1080, 3840}, {270, 960, 540, 1920}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaledToScreen(c.rect, c.from, c.to), c.scaled)
            << c.rect.left << "," << c.rect.top << " to " << c.to.width();
}

TEST(ScreenSizeGeometryTest, KeepingPixelsPushesBackInsideAndShrinksWhatIsTooLarge)
{
    struct Case
    {
        Rect rect;
        QSize to;
        Rect kept;
    };
    // A 200 x 100 rectangle at 1700, 900 ends past 1366 x 768, so it moves to end on the corner at
    // 1166, 668. A 2000-wide one cannot fit in 1366, so it becomes 0 to 1366; its top of -50 moves
    // to 0, keeping its height of 150.
    const Case cases[] = {
        {{100, 100, 300, 200}, {1366, 768}, {100, 100, 300, 200}},
        {{1700, 900, 1900, 1000}, {1366, 768}, {1166, 668, 1366, 768}},
        {{0, 0, 1920, 1080}, {1366, 768}, {0, 0, 1366, 768}},
        {{200, -50, 2200, 100}, {1366, 768}, {0, 0, 1366, 150}},
        {{10, 10, 20, 20}, {3840, 2160}, {10, 10, 20, 20}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeptInsideScreen(c.rect, c.to), c.kept) << c.rect.left << "," << c.rect.top;
}

// A 1920 x 1080 template: a full-screen Wallpaper, an Image, an Image+Text with a picture and a
// caption of its own, and a Video ending on the bottom-right corner; the Image is selected.
class ScreenSizeCommandTest : public EditorTest
{
protected:
    void SetUp() override
    {
        // The prompts of a previous run go before the base resets the editor.
        prompts.reset();
        EditorTest::SetUp();
        prompts = std::make_unique<ScriptedPrompts>();
        Add(KindWallpaper, {0, 0, 1920, 1080});
        image = Add(KindImage, {101, 33, 703, 405});
        captioned = Add(KindImageText, {800, 100, 1700, 700});
        // The Image+Text layer is 900 x 600; its picture and caption are set here, not taken as
        // default objects.
        auto picture = std::make_unique<CTemplateObject<KindImage>>();
        picture->SetTemplateRect({0, 0, 900, 451}, DocScale());
        captioned->AddObject(std::move(picture));
        auto caption = std::make_unique<CTemplateObject<KindText>>();
        caption->SetTemplateRect({11, 451, 889, 599}, DocScale());
        captioned->AddObject(std::move(caption));
        Add(KindVideo, {1280, 720, 1920, 1080});
        DocLayers().Select(image);
    }

    // Takes a template rectangle, unlike the CommandsTest fixture's Add, and adds no default
    // objects.
    static CObjectLayer* Add(std::int32_t kind, const Rect& templ)
    {
        auto layer = std::make_unique<CObjectLayer>();
        layer->kind = kind;
        layer->SetTemplateRect(templ, DocScale(), 0);
        layer->SetName(MakeLayerName(kind, DocLayers().NextNumber(kind)));
        return DocLayers().Append(std::move(layer));
    }

    static void Change(QSize size, LayerFit fit)
    {
        Doc().Push(std::make_unique<ScreenSizeCommand>(Doc(), size, fit));
    }

    // Every rectangle of the template, the layers' and their objects', in list order.
    static std::vector<Rect> Rects()
    {
        std::vector<Rect> rects;
        for (const auto& layer : DocLayers())
        {
            rects.push_back(layer->template_rect);
            for (const auto& object : *layer->objects)
                rects.push_back(object->GetTemplateRect());
        }
        return rects;
    }

    // Every display rectangle is the template rectangle on the canvas in force.
    static void ExpectDisplayRectsFollowTheCanvas()
    {
        const CanvasScale scale = DocScale();
        for (const auto& layer : DocLayers())
        {
            EXPECT_EQ(layer->display_rect, scale.ToDisplayRect(layer->template_rect));
            for (const auto& object : *layer->objects)
                EXPECT_EQ(object->GetDisplayRect(), scale.ToDisplayRect(object->GetTemplateRect()));
        }
    }

    std::unique_ptr<ScriptedPrompts> prompts;
    CObjectLayer* image = nullptr;
    CObjectLayer* captioned = nullptr;
};

TEST_F(ScreenSizeCommandTest, FullHdTo4kDoublesEveryRectangleAndUndoesToTheSameBytes)
{
    const QByteArray before = TemplateBytes();
    const QByteArray fingerprint = TemplateFingerprint();
    std::vector<Rect> doubled;
    for (const Rect& r : Rects())
        doubled.push_back(Rect{2 * r.left, 2 * r.top, 2 * r.right, 2 * r.bottom});

    Change({3840, 2160}, LayerFit::ScaleWithScreen);
    EXPECT_EQ(Rects(), doubled);
    EXPECT_EQ(Doc().template_width, 3840);
    EXPECT_EQ(Doc().template_height, 2160);
    EXPECT_EQ(Doc().template_orientation, QStringLiteral("landscape"));
    EXPECT_EQ(Doc().undo_stack->count(), 1);
    EXPECT_EQ(Doc().modified(), 1);
    ExpectDisplayRectsFollowTheCanvas();
    const QByteArray after = TemplateBytes();

    Doc().Undo();
    EXPECT_EQ(TemplateBytes(), before);
    EXPECT_EQ(TemplateFingerprint(), fingerprint) << "display rectangles and selection too";
    EXPECT_EQ(Doc().modified(), 0);
    Doc().Redo();
    EXPECT_EQ(TemplateBytes(), after);
    // The selection survives undo and redo.
    EXPECT_EQ(DocLayers().GetSelected(), image);
}

TEST_F(ScreenSizeCommandTest, ATallerThanWideSizeMakesAPortraitTemplateThatStaysAsItIs)
{
    Change({1080, 3840}, LayerFit::ScaleWithScreen);
    EXPECT_EQ(Doc().template_orientation, QStringLiteral("portrait"));
    EXPECT_EQ(Doc().template_width, 1080);
    EXPECT_EQ(Doc().template_height, 3840);
    // The canvas keeps a height of 720; 1080 x 720 / 3840 = 202.5 gives a width of 202.
    EXPECT_EQ(Doc().canvas_width, 202);
    EXPECT_EQ(Doc().canvas_height, 720);
    // The Wallpaper still covers the template; the Video still ends on its corner.
    EXPECT_EQ(DocLayers().GetAt(0)->template_rect, (Rect{0, 0, 1080, 3840}));
    // The Video's 1280, 720 corner scales by 1080 / 1920 and 3840 / 1080 to 720, 2560.
    EXPECT_EQ(DocLayers().GetAt(3)->template_rect, (Rect{720, 2560, 1080, 3840}));
    ExpectDisplayRectsFollowTheCanvas();

    // The file says so, and reads back as it was written.
    const QByteArray bytes = TemplateBytes();
    EXPECT_TRUE(bytes.contains("<template_orientation>portrait</template_orientation>"));
    TemplateDocument reread;
    // Written out and opened again, the file must give the same size and rectangles.
    const QString path = WriteTestFile(TestHome() + QStringLiteral("/tall.tmplt"), bytes);
    ASSERT_TRUE(OpenTemplateFile(reread, path));
    EXPECT_EQ(reread.template_width, 1080);
    EXPECT_EQ(reread.template_height, 3840);
    ASSERT_EQ(reread.layers->GetCount(), DocLayers().GetCount());
    for (int i = 0; i < DocLayers().GetCount(); ++i)
        EXPECT_EQ(reread.layers->GetAt(i)->template_rect, DocLayers().GetAt(i)->template_rect);
}

TEST_F(ScreenSizeCommandTest, KeepingPixelsMovesOnlyWhatNoLongerFits)
{
    Change({1366, 768}, LayerFit::KeepPixels);
    EXPECT_EQ(DocLayers().GetAt(0)->template_rect, (Rect{0, 0, 1366, 768})) << "shrunk";
    EXPECT_EQ(image->template_rect, (Rect{101, 33, 703, 405})) << "fits: unchanged";
    // 900 x 600 stays, pushed back from 1700 to 1366 and from 700 to 768 at most.
    EXPECT_EQ(captioned->template_rect, (Rect{466, 100, 1366, 700}));
    // The 640 x 360 Video moves to end on the corner: 1366 - 640 = 726 and 768 - 360 = 408.
    EXPECT_EQ(DocLayers().GetAt(3)->template_rect, (Rect{726, 408, 1366, 768}));
    // The objects keep their own pixels inside a layer that kept its size.
    EXPECT_EQ(captioned->objects->GetAt(1)->GetTemplateRect(), (Rect{11, 451, 889, 599}));
    ExpectDisplayRectsFollowTheCanvas();
}

TEST_F(ScreenSizeCommandTest, KeepingPixelsShrinksTheObjectsOfAShrunkLayerWithIt)
{
    // At 640 x 360 the 900 x 600 Image+Text layer is larger than the screen, so it shrinks to fill
    // it, and its objects must end inside it.
    Change({640, 360}, LayerFit::KeepPixels);
    EXPECT_EQ(captioned->template_rect, (Rect{0, 0, 640, 360}));
    for (const auto& object : *captioned->objects)
    {
        const Rect r = object->GetTemplateRect();
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= 640 && r.bottom <= 360)
            << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    }
}

TEST_F(ScreenSizeCommandTest, TheSameSizeIsNoStep)
{
    const QByteArray before = TemplateFingerprint();
    // The template is already 1920 x 1080, so no step is pushed.
    Change({1920, 1080}, LayerFit::KeepPixels);
    EXPECT_EQ(Doc().undo_stack->count(), 0);
    EXPECT_EQ(Doc().modified(), 0);
    EXPECT_EQ(TemplateFingerprint(), before);
}
} // namespace
