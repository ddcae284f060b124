/*
 * Tests the base list control that scrolls content taller than its place and draws it into its
 * parent's painter. BandList stands in for a real list: its content is a stack of 100-pixel bands,
 * each in its own blue, and it records every strip it is asked to draw. Host paints the way the
 * panes do: it calls UpdateScroll and then PaintItems on each paint, so the scroll range always
 * follows the current content and place. Tests set the content and place, scroll by code, bar,
 * wheel or dragging, and read the position, the bar and the painted pixels.
 */
#include "TestSupport.h"
#include "WidgetTestSupport.h"

#include "dialogs/CScrollBarItemCtrl.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
constexpr int kBand = 100;

// Content y painted in bands of 100 pixels, each in its own blue.
QColor BandColour(int contentY)
{
    // Band 0 is blue 40 and each band is 20 bluer, so 1000 pixels of content end at band 9 with
    // blue 220.
    return QColor(0, 0, 40 + (contentY / kBand) * 20);
}

// A list of `content` pixels in bands; it remembers every strip it was asked to draw.
class BandList final : public CScrollBarItemCtrl
{
public:
    using CScrollBarItemCtrl::CScrollBarItemCtrl;

    int content = 0;
    std::vector<QRect> drawn;

protected:
    int GetContentHeight() override { return content; }

    void DrawItems(QPainter& dc, const QRect& visible) override
    {
        drawn.push_back(visible);
        // The last row drawn is the last row of content when the strip reaches past it.
        const int last = std::min(visible.bottom(), content - 1);
        // Drawing starts at the top of the band that holds the strip's first row, so a strip
        // starting at 450 starts drawing at 400; the last band is cut to the content's end.
        for (int top = visible.top() / kBand * kBand; top <= last; top += kBand)
            dc.fillRect(QRect(0, top, visible.width(), std::min(kBand, content - top)),
                        BandColour(top));
    }
};

// The parent that paints the list, as the panes do.
class Host final : public QWidget
{
public:
    Host()
    {
        resize(200, 400);
        list = new BandList(this);
    }

    BandList* list;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // The scroll range is brought up to date before each paint, so a change of content shows
        // at the next paint.
        list->UpdateScroll();
        list->PaintItems(&painter);
    }
};

class ScrollBarItemCtrlTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        host = std::make_unique<Host>();
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }

    BandList& List() { return *host->list; }

    // A list of `height` pixels at (10, 20) over `content` pixels of content.
    void Make(int content, int height)
    {
        List().content = content;
        // The list sits at x 10 and y 20 and is 120 pixels wide.
        List().Place(10, 20, 120, height);
    }

    QColor HostPixel(QPoint point) { return PixelOf(*host, point); }

    std::unique_ptr<Host> host;
};

struct ScrollCase
{
    int content;
    int height;
    int page;
    int maximum;
};

TEST_F(ScrollBarItemCtrlTest, TheScrollRangeFollowsTheContentAndTheBarAgrees)
{
    // When the content fits, page and maximum are 0; otherwise the page is the list's height and
    // the maximum the content minus the page, as 1000 - 300 = 700 and 301 - 300 = 1.
    const ScrollCase cases[] = {
        {200, 300, 0, 0}, // shorter than the list: nothing scrolls
        {300, 300, 0, 0}, // exactly as tall: nothing scrolls
        {1000, 300, 300, 700},
        {301, 300, 300, 1},
    };
    for (const ScrollCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.content << " in " << c.height);
        Make(c.content, c.height);
        EXPECT_EQ(List().Page(), c.page);
        EXPECT_EQ(List().ScrollMaximum(), c.maximum);
        EXPECT_EQ(List().ScrollBar()->maximum(), c.maximum);
        EXPECT_EQ(List().ScrollBar()->isEnabled(), c.maximum > 0);
        EXPECT_TRUE(List().ScrollBar()->isVisible());
        // The end the bar reaches is kept by the next update.
        List().ScrollTo(c.maximum);
        List().UpdateScroll();
        EXPECT_EQ(List().ScrollPosition(), c.maximum);
    }
}

TEST_F(ScrollBarItemCtrlTest, ThePositionKeepsItsProportionAndStaysInRange)
{
    Make(1000, 300);
    // The position then scales with the list's height: 200 × 150 / 300 = 100 when the list shrinks
    // to 150.
    List().ScrollTo(200);
    List().Place(10, 20, 120, 150);
    EXPECT_EQ(List().ScrollPosition(), 100);
    EXPECT_EQ(List().Page(), 150);

    // Content that shrinks pulls the position back; content that fits puts it at 0.
    List().ScrollTo(850);
    List().content = 600;
    List().UpdateScroll();
    EXPECT_EQ(List().ScrollPosition(), 450);
    List().content = 100;
    List().UpdateScroll();
    EXPECT_EQ(List().ScrollPosition(), 0);
}

TEST_F(ScrollBarItemCtrlTest, TheBarsArrowsAndPagesScrollWithinTheContent)
{
    Make(1000, 300);
    QScrollBar& bar = *List().ScrollBar();
    List().ScrollTo(30);
    // A line is 60 pixels: from 30 one line up stops at 0 and one line down gives 60.
    bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(List().ScrollPosition(), 0);
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(List().ScrollPosition(), 60);
    // A page is the list's 300 pixels; the third page step from 360 would reach 960 and stops at
    // the maximum of 700.
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(List().ScrollPosition(), 360);
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(List().ScrollPosition(), 700);
}

TEST_F(ScrollBarItemCtrlTest, TheWheelScrollsALinePerNotch)
{
    Make(1000, 300);
    const QPoint inside(50, 50);
    // A notch of -120 scrolls one 60-pixel line down.
    WheelAt(List(), inside, -120);
    EXPECT_EQ(List().ScrollPosition(), 60);
    // A fine wheel scrolls by its share of a notch.
    WheelAt(List(), inside, -60);
    WheelAt(List(), inside, -60);
    EXPECT_EQ(List().ScrollPosition(), 120);
    // Five notches up from 120 stop at 0, and fifty down stop at 700; the bar follows the
    // position.
    WheelAt(List(), inside, 120 * 5);
    EXPECT_EQ(List().ScrollPosition(), 0);
    WheelAt(List(), inside, -120 * 50);
    EXPECT_EQ(List().ScrollPosition(), 700);
    EXPECT_EQ(List().ScrollBar()->value(), 700);
}

TEST_F(ScrollBarItemCtrlTest, DraggingTheThumbScrollsAndTheParentShowsTheNewStrip)
{
    Make(1000, 300);
    QScrollBar& bar = *List().ScrollBar();
    // The style computes the thumb's rectangle from an option describing the bar's current range
    // and steps, so the drag starts on the thumb wherever the style puts it.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.subControls = QStyle::SC_All;
    const QRect thumb = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                    QStyle::SC_ScrollBarSlider, &bar);
    ASSERT_FALSE(thumb.isEmpty());

    QTest::mousePress(&bar, Qt::LeftButton, {}, thumb.center());
    QTest::mouseMove(&bar, thumb.center() + QPoint(0, 40));
    QTest::mouseMove(&bar, thumb.center() + QPoint(0, 80));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, thumb.center() + QPoint(0, 80));

    const int position = List().ScrollPosition();
    EXPECT_GT(position, 0);
    EXPECT_EQ(bar.value(), position);
    // The list's top row on the host, at y 20, must show the band the new position scrolled to.
    EXPECT_EQ(HostPixel(QPoint(10 + 5, 20)), BandColour(position));
}

TEST_F(ScrollBarItemCtrlTest, OnlyTheVisibleStripIsDrawnAndItLandsAtTheListsPlace)
{
    Make(1000, 300);
    List().ScrollTo(450);
    List().drawn.clear();
    const QImage picture = host->grab().toImage();
    ASSERT_FALSE(List().drawn.empty());
    // Only the visible strip is asked for: from content y 450, the list's full width of 120 and
    // its height of 300.
    EXPECT_EQ(List().drawn.back(), QRect(0, 450, 120, 300));
    // Content y 450 lands on host y 20, so host y 69 shows content 499 in band 4 and host y 70
    // shows 500 in band 5.
    EXPECT_EQ(picture.pixelColor(15, 20), BandColour(450));
    EXPECT_EQ(picture.pixelColor(15, 20 + 49), BandColour(499));
    EXPECT_EQ(picture.pixelColor(15, 20 + 50), BandColour(500));
    // Nothing is drawn outside the list's place.
    EXPECT_EQ(picture.pixelColor(15, 19), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(15, 320), QColor(Qt::white));

    // Below short content lies the list's background.
    Make(100, 300);
    const QImage shortList = host->grab().toImage();
    EXPECT_EQ(shortList.pixelColor(15, 20 + 99), BandColour(99));
    // Below 100 pixels of content the list's background colour shows.
    EXPECT_EQ(shortList.pixelColor(15, 20 + 150), QColor(225, 225, 225));
}
} // namespace
