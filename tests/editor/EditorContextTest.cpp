/*
 * Checks the editor context that GetEditorContext hands out and the template document it holds.
 * The checks cover the defaults of a fresh context, values taken from stored settings when the
 * context is remade, and canvas sizing from the template and the screen. They also cover
 * display-to-template coordinate conversion both ways, image writer lookup by MIME type, language
 * switching with and without windows, and the random generator's sequence and range. The context
 * is shared across tests, so each test sets the document fields it relies on before it calls the
 * method under test.
 */
#include "TestSupport.h"

#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/ScreenSize.h"
#include "editor/Settings.h"
#include "model/CObjectLayerList.h"
#include "model/CRandomGenerator.h"
#include "strings/CStringRSCHelper.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// Extremes of the 32-bit range, used to show that sizing and conversion clamp or saturate instead
// of overflowing.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Adds nothing to EditorTest and gives the plain context tests their own suite name.
class EditorContextTest : public EditorTest
{
};

TEST_F(EditorContextTest, StartsAsAnUntitledLandscapeTemplate)
{
    CEditorContext& context = GetEditorContext();
    // Two calls return the same object, so every test below works on one shared context.
    EXPECT_EQ(&GetEditorContext(), &context);
    EXPECT_EQ(context.document->template_width, 1920);
    EXPECT_EQ(context.document->template_height, 1080);
    EXPECT_EQ(context.document->template_orientation, QStringLiteral("landscape"));
    EXPECT_EQ(context.document->template_type, 99999901);
    EXPECT_EQ(context.document->template_group, 1000);
    EXPECT_TRUE(context.document->template_title.isEmpty());
    EXPECT_TRUE(context.document->template_path.isEmpty());
    ASSERT_NE(context.document->layers, nullptr);
    EXPECT_TRUE(context.document->layers->IsEmpty());
    EXPECT_EQ(context.mode, 0);
    EXPECT_EQ(context.document->modified(), 0);
    EXPECT_EQ(context.template_open, 0);
    EXPECT_EQ(context.language, 0);
    EXPECT_EQ(context.layer_alpha, 50);
    // The 1280 x 720 default canvas is what the default 1920 x 1080 template yields on a 1920 x
    // 1080 screen; the first sizing case repeats it.
    EXPECT_EQ(context.document->canvas_width, 1280);
    EXPECT_EQ(context.document->canvas_height, 720);
    EXPECT_EQ(context.main_frame, nullptr);
    EXPECT_EQ(context.template_view, nullptr);
    EXPECT_EQ(context.layer_pane_tab, 0);
    EXPECT_EQ(context.image_encoder, QByteArray("png"));
}

TEST_F(EditorContextTest, ReadsTheStoredLanguageAndOpacityWhenMade)
{
    // The settings must be written before the context is destroyed, because the next
    // GetEditorContext builds a fresh context that reads them once.
    WriteLanguageSetting(103);
    WriteRegDword(QStringLiteral("LayerAlpha"), 80);
    DestroyEditorContext();
    EXPECT_EQ(GetEditorContext().language, 103);
    EXPECT_EQ(GetEditorContext().layer_alpha, 80);
}

// One sizing case holds the screen, the template size and orientation given to ComputeCanvasSize,
// and the template and canvas sizes expected afterwards.
struct CanvasCase
{
    const char* what;
    QSize screen;
    std::int32_t width, height;
    const char* orientation;
    std::int32_t templateWidth, templateHeight; // after the call
    std::int32_t canvasWidth, canvasHeight;
};

class CanvasSizeTest : public EditorTest, public ::testing::WithParamInterface<CanvasCase>
{
};

TEST_P(CanvasSizeTest, FollowsTheTemplateAndTheScreen)
{
    const CanvasCase& c = GetParam();
    // The override must be in place before ComputeCanvasSize runs, since the canvas limits follow
    // from the screen size.
    SetScreenSizeOverride(c.screen);
    CEditorContext& context = GetEditorContext();
    context.document->template_width = c.width;
    context.document->template_height = c.height;
    context.document->template_orientation = QString::fromLatin1(c.orientation);
    context.document->ComputeCanvasSize();
    EXPECT_EQ(context.document->template_width, c.templateWidth);
    EXPECT_EQ(context.document->template_height, c.templateHeight);
    EXPECT_EQ(context.document->canvas_width, c.canvasWidth);
    EXPECT_EQ(context.document->canvas_height, c.canvasHeight);
}

// A 4000 x 1000 template on a 1920 x 1080 screen is held to 1350 wide, and its height follows as
// 1350 * 1000 / 4000 = 337.5, truncated to 337. A 1920 x 1080 template marked "portrait" is
// swapped to 1080 x 1920, held to 720 high, and its width is 720 * 1080 / 1920 = 405. On a 1 x 1
// screen the canvas still keeps its 1 x 1 floor.
INSTANTIATE_TEST_SUITE_P(
    Sizes, CanvasSizeTest,
    ::testing::Values(
        CanvasCase{"full HD", {1920, 1080}, 1920, 1080, "landscape", 1920, 1080, 1280, 720},
        CanvasCase{"small screen", {1024, 768}, 1920, 1080, "landscape", 1920, 1080, 720, 405},
        CanvasCase{"portrait stored wide is exchanged",
                   {1920, 1080},
                   1920,
                   1080,
                   "portrait",
                   1080,
                   1920,
                   405,
                   720},
        CanvasCase{"landscape is never exchanged",
                   {1920, 1080},
                   1080,
                   1920,
                   "landscape",
                   1080,
                   1920,
                   405,
                   720},
        CanvasCase{"orientation is case-sensitive",
                   {1920, 1080},
                   1920,
                   1080,
                   "Portrait",
                   1920,
                   1080,
                   1280,
                   720},
        CanvasCase{"very wide template limited by the screen width",
                   {1920, 1080},
                   4000,
                   1000,
                   "landscape",
                   4000,
                   1000,
                   1350,
                   337},
        CanvasCase{"square", {1920, 1080}, 1000, 1000, "portrait", 1000, 1000, 720, 720},
        // Damaged sizes: no division by zero, no overflow, never a canvas below 1 x 1.
        CanvasCase{"zero width", {1920, 1080}, 0, 1080, "landscape", 0, 1080, 1, 720},
        CanvasCase{"zero height", {1920, 1080}, 1920, 0, "landscape", 1920, 0, 1350, 1},
        CanvasCase{"negative size", {1920, 1080}, -5, -7, "landscape", -5, -7, 720, 720},
        CanvasCase{"huge width", {1920, 1080}, kMax, 1, "landscape", kMax, 1, 1350, 1},
        CanvasCase{"huge height", {1920, 1080}, 1, kMax, "landscape", 1, kMax, 1, 720},
        CanvasCase{"huge screen",
                   {kMax, kMax},
                   1920,
                   1080,
                   "landscape",
                   1920,
                   1080,
                   1509949439,
                   849346559},
        CanvasCase{"tiny screen", {1, 1}, 1920, 1080, "landscape", 1920, 1080, 1, 1}));

// One conversion case holds the template and canvas sizes and a display rectangle, with the
// template rectangle expected from ToTemplateRect.
struct ConversionCase
{
    const char* what;
    std::int32_t templateWidth, templateHeight, canvasWidth, canvasHeight;
    Rect display;
    Rect templ;
};

class ConversionTest : public EditorTest, public ::testing::WithParamInterface<ConversionCase>
{
};

// With a 1920 x 1080 template over a 1280 x 720 canvas each coordinate is scaled by 1.5. So 77
// becomes 115.5 and rounds to 116, 45 * 1080 / 720 = 67.5 rounds to 68, and -3 becomes -4.5, which
// gives -4.
TEST_P(ConversionTest, ConvertsAndRoundsHalfUp)
{
    const ConversionCase& c = GetParam();
    CEditorContext& context = GetEditorContext();
    context.document->template_width = c.templateWidth;
    context.document->template_height = c.templateHeight;
    context.document->canvas_width = c.canvasWidth;
    context.document->canvas_height = c.canvasHeight;
    // Scale() is read after the four sizes are set, so it reflects this case rather than the
    // defaults.
    EXPECT_EQ(context.document->Scale().ToTemplateRect(c.display), c.templ);
}

INSTANTIATE_TEST_SUITE_P(
    ToTemplate, ConversionTest,
    ::testing::Values(
        ConversionCase{
            "whole canvas", 1920, 1080, 1280, 720, {0, 0, 1280, 720}, {0, 0, 1920, 1080}},
        ConversionCase{
            "halves round up", 1920, 1080, 1280, 720, {10, 10, 77, 45}, {15, 15, 116, 68}},
        ConversionCase{"negative coordinates truncate toward zero",
                       1920,
                       1080,
                       1280,
                       720,
                       {-3, -1, 1, 1},
                       {-4, -1, 2, 2}},
        ConversionCase{"canvas 0 leaves coordinates as they are",
                       1920,
                       1080,
                       0,
                       0,
                       {5, 6, 7, 8},
                       {5, 6, 7, 8}},
        ConversionCase{
            "template 0 maps everything to 0", 0, 0, 1280, 720, {5, 6, 7, 8}, {0, 0, 0, 0}},
        ConversionCase{"huge coordinates saturate",
                       kMax,
                       kMax,
                       1,
                       1,
                       {2, -2, kMax, kMin},
                       {kMax, kMin, kMax, kMin}}));

// The defaults scale template coordinates by 1280 / 1920 = 2/3. So 100 gives 66.67, shown as 67,
// 50 gives 33.3, shown as 33, and 101 gives 67.3, which stays 67. The extreme inputs still come
// back inside the 32-bit range.
TEST_F(EditorContextTest, ToDisplayRectIsTheReverse)
{
    const CEditorContext& context = GetEditorContext();
    EXPECT_EQ(context.document->Scale().ToDisplayRect({0, 0, 1920, 1080}), (Rect{0, 0, 1280, 720}));
    EXPECT_EQ(context.document->Scale().ToDisplayRect({100, 50, 101, 51}), (Rect{67, 33, 67, 34}));
    EXPECT_EQ(context.document->Scale().ToDisplayRect({kMax, kMin, 0, 0}),
              (Rect{1431655765, -1431655764, 0, 0}));
}

// Matching is exact and case-sensitive, so "image/PNG" finds nothing; an unknown type yields an
// empty array rather than a fallback format.
TEST_F(EditorContextTest, FindsImageWritersByExactMimeType)
{
    EXPECT_EQ(FindImageWriterFormat("image/png"), QByteArray("png"));
    EXPECT_EQ(FindImageWriterFormat("image/bmp"), QByteArray("bmp"));
    EXPECT_TRUE(FindImageWriterFormat("image/PNG").isEmpty());
    EXPECT_TRUE(FindImageWriterFormat("image/x-panelora").isEmpty());
}

// SetLanguage stores the code in the context, the settings and the string helper. It also renames
// layers that carry a default name and refreshes every attached window; each EXPECT_CALL expects
// exactly one call.
TEST_F(EditorContextTest, SetLanguageStoresRenamesAndRefreshesTheWindows)
{
    CEditorContext& context = GetEditorContext();
    auto layer = std::make_unique<CObjectLayer>();
    layer->kind = KindImage;
    layer->name = QStringLiteral("Image 03");
    // The layer keeps the default English name, so the rename to the Korean form can be seen after
    // the switch.
    context.document->layers->Append(std::move(layer));

    MockMainFrame mainFrame;
    MockView canvas, layerPane, resourcePane;
    MockPaneFrame resourceFrame;
    context.main_frame = &mainFrame;
    context.template_view = &canvas;
    context.layer_view = &layerPane;
    context.resource_view = &resourcePane;
    context.resource_frame = &resourceFrame;
    EXPECT_CALL(mainFrame, RefreshMenuTexts());
    EXPECT_CALL(resourceFrame, SetPaneCaption(QStringLiteral("리소스")));
    EXPECT_CALL(canvas, InvalidateView());
    EXPECT_CALL(layerPane, InvalidateView());
    EXPECT_CALL(resourcePane, InvalidateView());

    context.SetLanguage(100);

    EXPECT_EQ(context.language, 100);
    EXPECT_EQ(ReadLanguageSetting(), 100);
    EXPECT_EQ(CStringRSCHelper::Instance().GetLanguage(), 100);
    EXPECT_EQ(context.document->layers->GetAt(0)->name, QStringLiteral("이미지 03"));
    EXPECT_EQ(GetString(34), QStringLiteral("파일(&F)"));

    // The mocks are locals that die with this test, while the context lives on, so the pointers
    // are cleared to keep later tests from reaching destroyed objects.
    context.main_frame = nullptr;
    context.template_view = context.layer_view = context.resource_view = nullptr;
    context.resource_frame = nullptr;
}

TEST_F(EditorContextTest, SetLanguageWithoutWindowsOnlyStoresTheCode)
{
    // Code 7 has no string table of its own. It is still stored as given, and string 31 keeps
    // coming from the English text.
    GetEditorContext().SetLanguage(7); // nothing checks the code
    EXPECT_EQ(GetEditorContext().language, 7);
    EXPECT_EQ(ReadLanguageSetting(), 7);
    EXPECT_EQ(GetString(31), QStringLiteral("Do you want to save Template?"));
}

// Seed 1 must give this exact sequence. After the largest 32-bit seed, 1000 draws must all stay in
// 0 to 32767; ASSERT stops at the first value out of range.
TEST(RandomGeneratorTest, ProducesTheExpectedSequence)
{
    CRandomGenerator generator;
    generator.Seed(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (const int value : expected)
        EXPECT_EQ(generator.Next(), value);

    generator.Seed(0xFFFFFFFFu);
    for (int i = 0; i < 1000; ++i)
    {
        const int value = generator.Next();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 32767);
    }
}
} // namespace
