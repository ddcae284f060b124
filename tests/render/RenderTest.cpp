/*
 * Checks the drawing code pixel by pixel. This covers layer boxes and their opacity, the canvas
 * with its background, selection frame and drag guides, and the frame and fill primitives. It also
 * covers the off-screen CMemDC surface, the text helper's font, wrapping and alignment, and the
 * image helper's grey and alpha drawing, strips and loading. Pictures are drawn into transparent
 * or white QImages and read back with pixelColor; Near allows the small rounding that
 * premultiplied storage brings, and InkColumns and InkRows find the extent of anything drawn. Box
 * opacity comes from the editor context's layer_alpha, which drawing also stores in the layer.
 */
#include "TestSupport.h"

#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"
#include "model/CTemplateObject.h"
#include "render/CGdipImgHelper.h"
#include "render/CGdipTextHelper2.h"
#include "render/CMemDC.h"
#include "render/CanvasRenderer.h"
#include "render/DrawPrimitives.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
QImage Transparent(int width, int height)
{
    // Straight (not premultiplied) ARGB, so pixelColor reads back the stored colour and alpha
    // directly.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Colours match when every channel is within one step (premultiplied storage rounds).
::testing::AssertionResult Near(const QColor& actual, const QColor& expected, int tolerance = 1)
{
    const bool near = std::abs(actual.red() - expected.red()) <= tolerance &&
                      std::abs(actual.green() - expected.green()) <= tolerance &&
                      std::abs(actual.blue() - expected.blue()) <= tolerance &&
                      std::abs(actual.alpha() - expected.alpha()) <= tolerance;
    if (near)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << actual.red() << ", " << actual.green() << ", " << actual.blue() << ", "
           << actual.alpha() << "), expected (" << expected.red() << ", " << expected.green()
           << ", " << expected.blue() << ", " << expected.alpha() << ")";
}

// The columns (or rows) where a picture has any visible pixel: first and last, -1 when none.
std::pair<int, int> InkColumns(const QImage& image)
{
    // Each column stops at its first inked pixel. first is set once while last keeps moving right,
    // so a picture with no alpha anywhere returns -1, -1.
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y).alpha() > 0)
            {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
    return {first, last};
}

std::pair<int, int> InkRows(const QImage& image)
{
    // The matrix (0, 1, 1, 0) swaps x and y, so the columns of the transposed picture are the rows
    // of the original.
    return InkColumns(image.transformed(QTransform(0, 1, 1, 0, 0, 0)));
}

// One layer box drawn on a transparent picture of the given size.
QImage DrawnBox(CObjectLayer& layer, int width, int height)
{
    QImage image = Transparent(width, height);
    QPainter painter(&image);
    // Drawing uses the context's paint settings, so the layer_alpha set before this call decides
    // the box's opacity.
    DrawLayerBox(layer, &painter, GetEditorContext().Paint());
    return image;
}

class RenderTest : public EditorTest
{
protected:
    CObjectLayer* AddLayer(std::int32_t kind, const Rect& display, const char* name = "Layer 01")
    {
        auto layer = std::make_unique<CObjectLayer>();
        layer->kind = kind;
        layer->name = QString::fromUtf8(name);
        layer->SetDisplayRect(display, DocScale(), 0, 0);
        // Append gives the list ownership and returns the raw pointer, which stays valid while the
        // layer remains in the list.
        return GetEditorContext().document->layers->Append(std::move(layer));
    }

    QImage Canvas()
    {
        QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
        // White is filled first, so the expected grey of 225 can only come from DrawCanvas
        // painting its own background.
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawCanvas(painter, 1280, 720, DocLayers(), GetEditorContext().Paint());
        return image;
    }

    static const QColor kBackground;
};

const QColor RenderTest::kBackground(225, 225, 225);

TEST_F(RenderTest, LayerBoxesFollowTheLayerOpacity)
{
    struct Case
    {
        int opacity;
        int alpha;
    };
    // Alpha is the opacity scaled to 255 and truncated: 50 gives 127.5, which becomes 127; 20
    // gives 51; 0 draws nothing at all.
    for (const Case& c : {Case{50, 127}, Case{100, 255}, Case{0, 0}, Case{20, 51}})
    {
        GetEditorContext().layer_alpha = c.opacity;
        CObjectLayer layer;
        layer.kind = KindVideo;
        layer.display_rect = Rect{10, 10, 110, 60};
        const QImage image = DrawnBox(layer, 200, 100);
        EXPECT_EQ(layer.opacity, c.opacity) << "the layer remembers the opacity it was drawn with";
        // The video colour (240, 110, 169) is filled at the box's alpha and sampled at the centre,
        // (60, 40).
        const QColor fill = c.alpha == 0 ? QColor(0, 0, 0, 0) : QColor(240, 110, 169, c.alpha);
        EXPECT_TRUE(Near(image.pixelColor(60, 40), fill)) << c.opacity;
        // The frame's right column and bottom row lie outside the fill.
        const QColor frame = c.alpha == 0 ? QColor(0, 0, 0, 0) : QColor(0, 0, 0, c.alpha);
        EXPECT_TRUE(Near(image.pixelColor(110, 40), frame)) << c.opacity;
        EXPECT_TRUE(Near(image.pixelColor(60, 60), frame)) << c.opacity;
        // One pixel past the right edge and one pixel left of the left edge stay clear, so the box
        // spans columns 10 to 110.
        EXPECT_TRUE(Near(image.pixelColor(111, 40), QColor(0, 0, 0, 0)));
        EXPECT_TRUE(Near(image.pixelColor(9, 40), QColor(0, 0, 0, 0)));
    }
}

TEST_F(RenderTest, UnknownKindsAreDrawnInTheImageColour)
{
    GetEditorContext().layer_alpha = 100;
    CObjectLayer layer;
    layer.kind = KindUnknown;
    layer.display_rect = Rect{0, 0, 50, 50};
    // An unknown kind gets the image colour, (176, 255, 48).
    EXPECT_TRUE(Near(DrawnBox(layer, 60, 60).pixelColor(40, 40), QColor(176, 255, 48)));
}

TEST_F(RenderTest, CanvasShowsVisibleLayersAndTheSelectionFrame)
{
    // With opacity 0 the boxes vanish, but the selection frame in blue 175 is still drawn on the
    // layer's edges: columns 100 and 300 and row 100.
    GetEditorContext().layer_alpha = 0;
    CObjectLayer* layer = AddLayer(KindText, {100, 100, 300, 200});
    GetEditorContext().document->layers->Select(layer);
    const QImage canvas = Canvas();
    EXPECT_TRUE(Near(canvas.pixelColor(200, 150), kBackground)) << "opacity 0: no box";
    EXPECT_TRUE(Near(canvas.pixelColor(100, 150), QColor(0, 0, 175))) << "the frame stays";
    EXPECT_TRUE(Near(canvas.pixelColor(300, 150), QColor(0, 0, 175)));
    EXPECT_TRUE(Near(canvas.pixelColor(200, 100), QColor(0, 0, 175)));
    EXPECT_TRUE(Near(canvas.pixelColor(5, 5), kBackground));

    GetEditorContext().layer_alpha = 50;
    const QImage half = Canvas();
    // Text colour (64, 220, 224) at alpha 127 over the grey background.
    const auto blend = [](int src, int dst)
    {
        // Source-over blending at alpha 127, with rounding: for red, (64 * 127 + 225 * 128 + 127)
        // / 255 = 145.
        return (src * 127 + dst * 128 + 127) / 255;
    };
    EXPECT_TRUE(
        Near(half.pixelColor(200, 150), QColor(blend(64, 225), blend(220, 225), blend(224, 225))));
}

TEST_F(RenderTest, HiddenLayersAreNotDrawnButStillGiveGuides)
{
    GetEditorContext().layer_alpha = 100;
    CObjectLayer* hidden = AddLayer(KindImage, {400, 300, 600, 500});
    // The layer is hidden but still in the list, so its edges at 400, 600, 300 and 500 should
    // still give guides while dragging.
    hidden->visible = 0;
    CObjectLayer* dragged = AddLayer(KindText, {100, 100, 200, 150});
    CObjectLayerList& layers = *GetEditorContext().document->layers;
    layers.Select(dragged);

    const QImage still = Canvas();
    EXPECT_TRUE(Near(still.pixelColor(500, 400), kBackground)) << "a hidden layer is not drawn";
    EXPECT_TRUE(Near(still.pixelColor(400, 50), kBackground)) << "no guides while not dragging";

    layers.SetDragging(1);
    // A guide pixel is 225 * (255 - 31) / 255 = 197.6, which rounds to 198.
    const QImage dragging = Canvas();
    const QColor guide(198, 198, 198); // black at alpha 31 over 225
    // Vertical guides lie on the hidden layer's left and right edges and horizontal ones on its
    // top and bottom, each sampled away from the layer.
    for (const auto& [x, y] :
         {std::pair{400, 50}, std::pair{600, 50}, std::pair{50, 300}, std::pair{50, 500}})
        EXPECT_TRUE(Near(dragging.pixelColor(x, y), guide)) << x << ", " << y;
    EXPECT_TRUE(Near(dragging.pixelColor(401, 50), kBackground)) << "guides are one pixel wide";
    EXPECT_TRUE(Near(dragging.pixelColor(150, 700), kBackground)) << "the dragged layer has none";

    // A hidden selected layer is neither drawn nor framed.
    layers.SetDragging(0);
    // Selecting the hidden layer must not draw its frame either: (400, 400) on its left edge stays
    // background.
    layers.Select(hidden);
    const QImage hiddenSelected = Canvas();
    EXPECT_TRUE(Near(hiddenSelected.pixelColor(400, 400), kBackground));
}

// Layers sharing an edge give one guide there, as dark as their guides drawn one over another.
TEST_F(RenderTest, GuidesOnASharedEdgeAreAsDarkAsTheirCount)
{
    // Counts up to 40 show that many stacked alpha-31 strokes neither reach black nor stray from
    // separate strokes by more than the tolerance.
    for (const int sharing : {1, 2, 5, 40})
    {
        // Each count starts from a fresh editor, so layers from earlier counts add no guides.
        ResetEditor();
        CObjectLayerList& layers = *GetEditorContext().document->layers;
        for (int i = 0; i < sharing; ++i)
        {
            auto layer = std::make_unique<CObjectLayer>();
            layer->kind = KindText;
            // Every layer has left edge 300 and right edge 500 and sits 10 below the previous one,
            // so their vertical guides coincide.
            layer->SetDisplayRect({300, 100 + 10 * i, 500, 105 + 10 * i}, DocScale(), 0, 0);
            layers.Append(std::move(layer));
        }
        // The dragged layer, whose own edges give no guides.
        auto dragged = std::make_unique<CObjectLayer>();
        dragged->kind = KindImage;
        dragged->SetDisplayRect({900, 100, 1000, 200}, DocScale(), 0, 0);
        layers.Select(layers.Append(std::move(dragged)));
        layers.SetDragging(1);
        QImage drawn(1280, 720, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::white);
        {
            QPainter painter(&drawn);
            // Only the overlay is drawn, with no layer boxes, so column 300 holds nothing but
            // guides.
            DrawCanvasOverlay(&painter, DocLayers());
        }
        QImage expected(1280, 720, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            // The reference draws one alpha-31 black line per sharing layer down column 300, each
            // blended over the last.
            for (int i = 0; i < sharing; ++i)
                DrawLineDC(&painter, 0, 300, 0, 300, 720, 1.0f, 31);
        }
        // Below every layer, where only the shared column's guides pass. Blending one over
        // another rounds at every step (and stops short of black); one stroke rounds once.
        const int shown = qRed(drawn.pixel(300, 700));
        // The tolerance is 1 for up to five layers and 4 for forty, since rounding differences add
        // up over repeated blends.
        EXPECT_NEAR(shown, qRed(expected.pixel(300, 700)), sharing <= 5 ? 1 : 4)
            << sharing << " layers";
        EXPECT_LT(shown, 255) << sharing << " layers";
        layers.SetDragging(0);
    }
}

TEST_F(RenderTest, NoGuidesOnTheCanvasBorders)
{
    // Both layers are hidden, so no box covers the sampled points and only guides could change
    // them.
    CObjectLayer* whole = AddLayer(KindWallpaper, {0, 0, 1280, 720});
    whole->visible = 0;
    CObjectLayer* dragged = AddLayer(KindText, {100, 100, 200, 150});
    dragged->visible = 0;
    CObjectLayerList& layers = *GetEditorContext().document->layers;
    layers.Select(dragged);
    layers.SetDragging(1);
    const QImage canvas = Canvas();
    // A layer filling the whole canvas puts its edges on the border; none of these points, the
    // centre included, may show a guide.
    for (const auto& [x, y] : {std::pair{0, 300}, std::pair{1279, 300}, std::pair{600, 0},
                               std::pair{600, 719}, std::pair{640, 360}})
        EXPECT_TRUE(Near(canvas.pixelColor(x, y), kBackground)) << x << ", " << y;
}

TEST_F(RenderTest, WithoutLayersTheCanvasIsBackground)
{
    // With every layer removed, only the background that DrawCanvas paints remains.
    DocLayers().RemoveAll();
    const QImage canvas = Canvas();
    EXPECT_TRUE(Near(canvas.pixelColor(0, 0), kBackground));
    EXPECT_TRUE(Near(canvas.pixelColor(1279, 719), kBackground));
}

TEST(PrimitivesTest, FramesAreCrispRings)
{
    // A one-pixel frame of (5, 6, 20, 10) is the ring of columns 5 and 25 and rows 6 and 16,
    // every pixel of it once, also where the sides meet.
    QImage ring = Transparent(40, 40);
    {
        QPainter painter(&ring);
        // The colour 0x00123456 keeps red in its low byte, so the ring reads back as (0x56, 0x34,
        // 0x12) at alpha 100.
        FrameRectDC(&painter, 0x00123456, 5, 6, 20, 10, 1.0f, 100);
    }
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
        {
            // The bounds are inclusive: x runs from 5 to 25 and y from 6 to 16. A corner drawn
            // twice would carry a higher alpha and fail Near.
            const bool onRing = ((x == 5 || x == 25) && y >= 6 && y <= 16) ||
                                ((y == 6 || y == 16) && x >= 5 && x <= 25);
            ASSERT_TRUE(Near(ring.pixelColor(x, y),
                             onRing ? QColor(0x56, 0x34, 0x12, 100) : QColor(0, 0, 0, 0)))
                << x << ", " << y;
        }

    // A two-pixel frame is centred on the same ring: the ring's pixels are fully covered.
    QImage thick = Transparent(40, 40);
    {
        QPainter painter(&thick);
        // Blue 175 at full alpha. (5, 11) on the left side and (15, 16) on the bottom are covered,
        // while (15, 11) inside stays clear.
        FrameRectDC(&painter, 0x00AF0000, 5, 6, 20, 10, 2.0f, 255);
    }
    EXPECT_TRUE(Near(thick.pixelColor(5, 11), QColor(0, 0, 175)));
    EXPECT_TRUE(Near(thick.pixelColor(15, 16), QColor(0, 0, 175)));
    EXPECT_TRUE(Near(thick.pixelColor(15, 11), QColor(0, 0, 0, 0)));

    // Fills cover exactly their rectangle; nothing without a target or with no area.
    QImage fill = Transparent(10, 10);
    // Red at x 2, y 3, width 4, height 5 covers columns 2 to 5 and rows 3 to 7, so (5, 7) is
    // inside and (6, 7) is outside.
    FillRectOnImage(&fill, 0x000000FF, 2, 3, 4, 5, 255);
    // Zero width draws nothing.
    FillRectOnImage(&fill, 0x0000FF00, 0, 0, 0, 9, 255);
    // A null painter must return without drawing.
    FillRectDC(nullptr, 0, 0, 0, 5, 5, 255);
    EXPECT_TRUE(Near(fill.pixelColor(2, 3), QColor(255, 0, 0)));
    EXPECT_TRUE(Near(fill.pixelColor(5, 7), QColor(255, 0, 0)));
    EXPECT_TRUE(Near(fill.pixelColor(6, 7), QColor(0, 0, 0, 0)));
    EXPECT_TRUE(Near(fill.pixelColor(0, 0), QColor(0, 0, 0, 0)));
}

TEST(MemDCTest, FillsWithTheBackgroundAndCopiesOnDestruction)
{
    QImage target(50, 50, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::black);
    QPainter painter(&target);
    // CMemDC fills its surface with the painter's background colour.
    painter.setBackground(QColor(10, 200, 30));
    {
        // The off-screen surface spans (10, 10) to (30, 30); drawing lands there until the
        // destructor copies it to the target.
        CMemDC surface(painter, QRect(10, 10, 20, 20));
        surface.fillRect(QRect(15, 15, 5, 5), Qt::white);
        EXPECT_EQ(target.pixelColor(12, 12), QColor(Qt::black)) << "nothing on screen yet";
    }
    // Painting ends before any pixels are read back from the target.
    painter.end();
    EXPECT_EQ(target.pixelColor(12, 12), QColor(10, 200, 30));
    EXPECT_EQ(target.pixelColor(16, 16), QColor(Qt::white));
    EXPECT_EQ(target.pixelColor(5, 5), QColor(Qt::black)) << "only its rectangle is copied";
    EXPECT_EQ(target.pixelColor(30, 30), QColor(Qt::black));
}

class TextHelperTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // Size 16 with 0, the same argument the bold test uses for regular weight; 1 there gives
        // bold.
        helper.SetFont(16.0f, 0);
    }

    QImage Draw(const QString& text, const Rect& rect, unsigned flags, QSize size = {300, 200})
    {
        QImage image = Transparent(size.width(), size.height());
        helper.DrawTextToImage(&image, text, rect, flags);
        return image;
    }

    CGdipTextHelper2 helper;
};

TEST_F(TextHelperTest, UsesTahoma)
{
    ASSERT_NE(helper.GetFont(), nullptr);
    EXPECT_EQ(QFontInfo(helper.FontForResolution(96)).family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(QFontInfo(helper.FontForResolution(96)).pixelSize(), 16);
    EXPECT_EQ(helper.face_name, QStringLiteral("Tahoma"));
}

TEST_F(TextHelperTest, DrawsNothingWithoutTextFontOrAlpha)
{
    // An empty string draws nothing, and -1 means no inked column.
    EXPECT_EQ(InkColumns(Draw(QString(), {0, 0, 300, 200}, 0x20)).first, -1);
    helper.text_alpha = 0;
    EXPECT_EQ(InkColumns(Draw(QStringLiteral("Hello"), {0, 0, 300, 200}, 0x20)).first, -1);
    // This helper is never given a font, so DrawTextToImage has nothing to draw with.
    CGdipTextHelper2 fontless;
    QImage image = Transparent(100, 50);
    fontless.DrawTextToImage(&image, QStringLiteral("Hello"), {0, 0, 100, 50}, 0x20);
    EXPECT_EQ(InkColumns(image).first, -1);
}

TEST_F(TextHelperTest, SingleLineRunsPastTheRectangle)
{
    const QImage image =
        Draw(QStringLiteral("A long label that does not fit"), {10, 10, 60, 30}, 0x20);
    const auto [first, last] = InkColumns(image);
    // The ink starts near the rectangle's left edge of 10 but runs past 100, well beyond its right
    // edge of 60.
    EXPECT_GE(first, 8);
    EXPECT_GT(last, 100) << "neither wrapped nor clipped";
    EXPECT_LT(InkRows(image).second, 30) << "one line";
}

TEST_F(TextHelperTest, WrapsAndCentresVertically)
{
    const QImage image =
        Draw(QStringLiteral("one two three four five six seven eight"), {10, 0, 110, 200}, 0x4);
    EXPECT_LE(InkColumns(image).second, 110) << "wrapped at the rectangle's width";
    const auto [top, bottom] = InkRows(image);
    EXPECT_GT(bottom - top, 40) << "several lines";
    // The rectangle spans rows 0 to 200, so a vertically centred block has its middle near 100.
    EXPECT_NEAR((top + bottom) / 2.0, 100.0, 10.0) << "the block is centred";

    // One letter in a 200-wide rectangle; ink starting past column 180 means the letter is pushed
    // to the right edge.
    const auto [rightFirst, rightLast] =
        InkColumns(Draw(QStringLiteral("x"), {0, 0, 200, 40}, 0x26));
    EXPECT_GT(rightFirst, 180) << "right-aligned";
    EXPECT_LE(rightLast, 200);
}

TEST_F(TextHelperTest, KoreanAndJapaneseHaveGlyphs)
{
    // More than 40 inked columns means the glyphs were drawn rather than dropped.
    for (const char* text : {"이미지+텍스트", "テンプレート"})
        EXPECT_GT(InkColumns(Draw(QString::fromUtf8(text), {0, 0, 300, 40}, 0x20)).second, 40)
            << text;
}

// The start screen's captions (24 px) and the popups' titles (16 px) are bold, Latin text included
// (Korean and Japanese glyphs come from a face with a real bold of its own).
TEST_F(TextHelperTest, BoldTextCarriesVisiblyMoreInkThanRegular)
{
    // Total coverage: the sum of every pixel's alpha, each from 0 to 1.
    const auto ink = [](const QImage& image)
    {
        double sum = 0;
        for (int y = 0; y < image.height(); ++y)
        {
            for (int x = 0; x < image.width(); ++x)
                sum += image.pixelColor(x, y).alphaF();
        }
        return sum;
    };
    for (const float size : {16.0f, 24.0f})
    {
        for (const char* text : {"Template Design", "Panelora Editor"})
        {
            helper.SetFont(size, 0);
            const double regular =
                ink(Draw(QString::fromUtf8(text), {0, 0, 400, 40}, 0x20, {400, 40}));
            helper.SetFont(size, 1);
            const double bold =
                ink(Draw(QString::fromUtf8(text), {0, 0, 400, 40}, 0x20, {400, 40}));
            // Bold must carry over 20 % more ink than regular, at both sizes and for both strings.
            EXPECT_GT(bold, regular * 1.2) << text << " at " << size << " px";
        }
    }
}

TEST(ImageHelperTest, GreyAndPictureAlphaFollowTheColourMatrix)
{
    CGdipImgHelper helper;
    ASSERT_TRUE(helper.CreateSurface(2, 1));
    // One opaque and one half-transparent pixel, so both colour and alpha can be followed through
    // the drawing.
    helper.GetBitmap()->setPixelColor(0, 0, QColor(200, 100, 50, 255));
    helper.GetBitmap()->setPixelColor(1, 0, QColor(10, 20, 30, 128));
    struct Case
    {
        int pictureAlpha;
        int grey;
        QColor first;
        QColor second;
    };
    // With grey on, (200, 100, 50) becomes 125 in every channel and (10, 20, 30) becomes 18. A
    // picture alpha of 175 turns alpha 255 into 175 and alpha 128 into 128 * 175 / 255 = 87.8,
    // about 88.
    const Case cases[] = {
        {255, 0, QColor(200, 100, 50, 255), QColor(10, 20, 30, 128)},
        {255, 1, QColor(125, 125, 125, 255), QColor(18, 18, 18, 128)},
        {175, 1, QColor(125, 125, 125, 175), QColor(18, 18, 18, 88)},
        {175, 0, QColor(200, 100, 50, 175), QColor(10, 20, 30, 88)},
    };
    for (const Case& c : cases)
    {
        helper.picture_alpha = c.pictureAlpha;
        QImage target = Transparent(2, 1);
        QPainter painter(&target);
        helper.DrawImage(&painter, 0, 0, 2, 1, c.grey);
        painter.end();
        EXPECT_TRUE(Near(target.pixelColor(0, 0), c.first, 2)) << c.pictureAlpha << "/" << c.grey;
        EXPECT_TRUE(Near(target.pixelColor(1, 0), c.second, 3)) << c.pictureAlpha << "/" << c.grey;
    }
}

TEST(ImageHelperTest, EmptyHoldersAndEmptyRectanglesDrawNothing)
{
    CGdipImgHelper helper;
    // Resource 42 does not load, and the failed load leaves no bitmap; drawing from the empty
    // holder then draws nothing.
    EXPECT_FALSE(helper.LoadFromResource(42));
    EXPECT_EQ(helper.GetBitmap(), nullptr);
    QImage target = Transparent(20, 20);
    QPainter painter(&target);
    helper.DrawImage(&painter, 0, 0, 20, 20, 0);

    // Resource 196 loads as a 111 x 27 picture, yet a zero width or a negative height must still
    // draw nothing.
    ASSERT_TRUE(helper.LoadFromResource(196));
    EXPECT_EQ(helper.GetBitmap()->size(), QSize(111, 27));
    helper.DrawImage(&painter, 0, 0, 0, 20, 0);
    helper.DrawImage(&painter, 0, 0, 20, -1, 0);
    painter.end();
    EXPECT_EQ(InkColumns(target).first, -1);

    ASSERT_TRUE(helper.LoadFromResource(199));
    EXPECT_EQ(helper.GetBitmap()->size(), QSize(22, 22)) << "a second load replaces the first";
    // CreateSurface rejects a negative size and keeps the previous bitmap.
    EXPECT_FALSE(helper.CreateSurface(-1, 5));
    EXPECT_EQ(helper.GetBitmap()->size(), QSize(22, 22)) << "a negative size keeps the picture";

    // A missing file still records its path, and drawing afterwards leaves the target clear.
    helper.LoadFromFile(QStringLiteral("/no/such/picture.png"));
    EXPECT_EQ(helper.file_path, QStringLiteral("/no/such/picture.png"));
    QImage other = Transparent(10, 10);
    helper.DrawImageOnImage(&other, 0, 0, 10, 10);
    EXPECT_EQ(InkColumns(other).first, -1);
}

TEST(ImageHelperTest, StripsDrawTheirSourceRectangle)
{
    CGdipImgHelper helper;
    ASSERT_TRUE(helper.CreateSurface(4, 4));
    // The top two rows are red and the bottom two are blue.
    helper.GetBitmap()->fill(QColor(255, 0, 0));
    for (int x = 0; x < 4; ++x)
        for (int y = 2; y < 4; ++y)
            helper.GetBitmap()->setPixelColor(x, y, QColor(0, 0, 255));
    QImage target = Transparent(8, 8);
    QPainter painter(&target);
    // With these arguments the strip drawn into (0, 0, 8, 4) comes from the blue lower half, and
    // the rows below 4 stay empty.
    helper.DrawImageStrip(&painter, {0, 0, 8, 4}, 2, 4, 2);
    painter.end();
    EXPECT_TRUE(Near(target.pixelColor(4, 2), QColor(0, 0, 255)));
    EXPECT_TRUE(Near(target.pixelColor(4, 6), QColor(0, 0, 0, 0)));

    QImage onImage = Transparent(8, 8);
    helper.DrawImageStripOnImage(&onImage, {0, 0, 8, 8}, 4, 2);
    // Drawn onto an image over (0, 0, 8, 8), the pixel at (4, 4) comes from the red part.
    EXPECT_TRUE(Near(onImage.pixelColor(4, 4), QColor(255, 0, 0)));
}

TEST_F(RenderTest, TemplateObjectsAreScaledBoxes)
{
    GetEditorContext().layer_alpha = 50;
    CObjectLayer* layer = AddLayer(KindImageText, {0, 0, 200, 100});
    // A 300 x 150 template against a 200 x 100 display is the document's 1.5 scale, so the default
    // objects fit the layer.
    layer->SetTemplateRect({0, 0, 300, 150}, DocScale(), 0);
    layer->AddDefaultObjects(DocScale());
    layer->objects->GetAt(1)->Hide();
    QImage image = Transparent(400, 200);
    QPainter painter(&image);
    // The target is 400 x 200, twice the layer's display size.
    layer->DrawLayerObjects(&painter, 0, 0, 400, 200, GetEditorContext().Paint());
    painter.end();
    // Drawing the objects also stores the context's layer_alpha, 50, in the layer.
    EXPECT_EQ(layer->opacity, 50);
    // The image object fills the layer: display (0, 0, 200, 100) scaled by 2.
    EXPECT_TRUE(Near(image.pixelColor(200, 30), QColor(176, 255, 48, 127)));
    EXPECT_TRUE(Near(image.pixelColor(400 - 1, 100), QColor(176, 255, 48, 127)));
    // The hidden caption is not drawn over it.
    EXPECT_TRUE(Near(image.pixelColor(200, 180), QColor(176, 255, 48, 127)));

    CTemplateTextObject text;
    text.SetTemplateRect({30, 30, 60, 60}, DocScale()); // display (20, 20, 40, 40)
    QImage boxed = Transparent(100, 100);
    // With offset (10, 5) and scale 1.5, the left edge is 20 * 1.5 + 10 = 40, the top 20 * 1.5 + 5
    // = 35 and the right 40 * 1.5 + 10 = 70. So (50, 50) lies inside and the frame starts at (40,
    // 35).
    text.DrawToImage(&boxed, 10, 5, 1.5f, 1.5f, 100, GetEditorContext().object_text_helper.get());
    EXPECT_TRUE(Near(boxed.pixelColor(50, 50), QColor(64, 220, 224)));
    EXPECT_TRUE(Near(boxed.pixelColor(40, 35), QColor(0, 0, 0))) << "frame at (40, 35)";
    EXPECT_TRUE(Near(boxed.pixelColor(39, 50), QColor(0, 0, 0, 0)));
}
} // namespace
