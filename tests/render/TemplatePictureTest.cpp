#include "TestSupport.h"

#include "document/TemplateDocument.h"
#include "model/CObjectLayerList.h"
#include "render/CanvasRenderer.h"
#include "render/DrawPrimitives.h"
#include "render/TemplatePicture.h"

#include <QImage>

#include <gtest/gtest.h>

namespace
{
// A 3840 x 2160 template, shown on a 1280 x 720 canvas (three template pixels to one), with an
// unnamed Image at (1000, 500)-(2000, 1500) and a hidden Text over it.
class TemplatePictureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        document.SetTemplateSize(3840, 2160);
        document.ComputeCanvasSize();
        image = Add(KindImage, {1000, 500, 2000, 1500});
        Add(KindText, {1200, 700, 1800, 1300})->visible = 0;
    }

    CObjectLayer* Add(std::int32_t kind, const Rect& templ)
    {
        auto layer = std::make_unique<CObjectLayer>();
        layer->kind = kind;
        layer->SetTemplateRect(templ, document.Scale(), 0);
        return document.layers->Append(std::move(layer));
    }

    QImage Picture(QSize size, std::int32_t opacity = 100) const
    {
        return RenderTemplatePicture(document, *document.layers, opacity, size);
    }

    TemplateDocument document;
    CObjectLayer* image = nullptr;
};

TEST_F(TemplatePictureTest, AtTheTemplatesSizeEveryBoxIsExactlyItsTemplateRectangle)
{
    const QImage picture = Picture(TemplatePictureSize(document));
    ASSERT_EQ(picture.size(), QSize(3840, 2160));
    const QColor background = ToQColor(kCanvasBackground, 255);
    const QColor fill = ToQColor(KindColor(KindImage), 255);
    const QColor frame(0, 0, 0);
    // The frame is three pixels, as the canvas's one pixel is against three template pixels; it
    // runs from the box's left and top edges to its right and bottom edges, both included.
    struct Case
    {
        QPoint at;
        QColor colour;
    };
    const Case cases[] = {
        {{999, 1000}, background},
        {{1000, 1000}, frame},
        {{1002, 1000}, frame},
        {{1003, 1000}, fill},
        {{1997, 1000}, fill},
        {{1998, 1000}, frame},
        {{2000, 1000}, frame},
        {{2001, 1000}, background},
        {{1500, 499}, background},
        {{1500, 502}, frame},
        {{1500, 503}, fill},
        {{1500, 1500}, frame},
        {{1500, 1501}, background},
        // The hidden Text is not drawn.
        {{1500, 1000}, fill},
    };
    for (const Case& c : cases)
        EXPECT_EQ(picture.pixelColor(c.at), c.colour) << c.at.x() << ", " << c.at.y();
}

TEST_F(TemplatePictureTest, AnotherSizeScalesEachAxisAndTheOpacityBlendsOverTheCanvas)
{
    const QImage picture = Picture({1920, 540}, 50);
    ASSERT_EQ(picture.size(), QSize(1920, 540));
    // (1000, 500)-(2000, 1500) by 1/2 across and 1/4 down: (500, 125)-(1000, 375).
    const QColor background = ToQColor(kCanvasBackground, 255);
    EXPECT_EQ(picture.pixelColor(499, 250), background);
    EXPECT_NE(picture.pixelColor(500, 250), background);
    EXPECT_EQ(picture.pixelColor(1001, 250), background);
    EXPECT_EQ(picture.pixelColor(750, 124), background);
    EXPECT_EQ(picture.pixelColor(750, 376), background);
    const QColor fill = ToQColor(KindColor(KindImage), 255);
    const QColor inside = picture.pixelColor(750, 250);
    EXPECT_NEAR(inside.red(), (fill.red() * 127 + background.red() * 128) / 255, 2);
    EXPECT_NEAR(inside.green(), (fill.green() * 127 + background.green() * 128) / 255, 2);
}

TEST_F(TemplatePictureTest, LabelsGrowWithThePicture)
{
    image->name = QStringLiteral("Image 01");
    const auto inked = [](const QImage& picture, const QRect& area)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += qGray(picture.pixel(x, y)) < 110 ? 1 : 0;
        return count;
    };
    // The canvas writes 16-pixel labels; three times the canvas writes them three times as tall,
    // so their ink reaches well below the first 16 rows of the box.
    const QImage large = Picture(TemplatePictureSize(document));
    EXPECT_GT(inked(large, QRect(1010, 520, 200, 20)), 0);
    EXPECT_GT(inked(large, QRect(1010, 530, 200, 20)), 0);
    EXPECT_TRUE(Picture(QSize()).isNull());
}
} // namespace
