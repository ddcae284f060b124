#include "TestSupport.h"
#include "WidgetTestSupport.h"

#include "canvas/CPaneloraEditorView.h"
#include "editor/CEditorContext.h"
#include "render/CGdipImgHelper.h"
#include "strings/CStringRSCHelper.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// Places inside a 300 x 300 start button picture, relative to its top-left corner, where the
// pictures differ by state: the round badge above the pictogram (clear of all three pictograms),
// and the card's left edge, which carries the accent border under the mouse and when pressed.
constexpr QPoint kBadge(150, 66);
constexpr QPoint kCardEdge(13, 120);

// The pictures' colours there: the badge is pale, light or deep accent; the edge is white unless
// the accent border covers it.
const QColor kBadgeNormal(235, 243, 255);
const QColor kBadgeHover(218, 234, 255);
const QColor kAccent(5, 122, 251);
const QColor kWhite(255, 255, 255);
// The normal badge and the white card in grey (0.3 R + 0.59 G + 0.11 B).
const QColor kBadgeGrey(242, 242, 242);

const QColor kActiveCaption(5, 123, 250);
const QColor kInactiveCaption(117, 117, 117);

QPoint Centre(const Rect& r)
{
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

QPoint TopLeft(const Rect& r)
{
    return QPoint(r.left, r.top);
}

// The box around every pixel of exactly `colour` in `area` of `image`; empty when there is none.
QRect BoxOfColour(const QImage& image, const QRect& area, const QColor& colour)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

// Collects the areas the view repaints.
class PaintRecorder : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return QObject::eventFilter(watched, event);
    }

    QRegion painted;
};

// The start screen on a client area of its own size, shown in a window of its own.
class StartScreenTest : public EditorTest
{
protected:
    void SetUp() override { EditorTest::SetUp(); }

    void TearDown() override
    {
        view.reset();
        Context().main_frame = nullptr;
    }

    void Open(QSize client)
    {
        view = std::make_unique<CPaneloraEditorView>(Context());
        view->OnInitialUpdate(client);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    static CEditorContext& Context() { return GetEditorContext(); }

    void Send(QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, QPointF(point), view->mapToGlobal(QPointF(point)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(view.get(), &event);
    }
    void Press(QPoint point)
    {
        Send(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
    }
    void Release(QPoint point) { Send(QEvent::MouseButtonRelease, point, Qt::LeftButton, {}); }
    void Move(QPoint point, Qt::MouseButtons held = {})
    {
        Send(QEvent::MouseMove, point, Qt::NoButton, held);
    }
    void Click(QPoint point)
    {
        Press(point);
        Release(point);
    }

    // The colour of the view at a place inside button `index`'s picture.
    QColor At(int index, QPoint inPicture)
    {
        return PixelOf(*view, TopLeft(view->ButtonRect(index)) + inPicture);
    }

    std::unique_ptr<CPaneloraEditorView> view;
};

TEST_F(StartScreenTest, ButtonsAreLaidOutInTheMiddleOfTheClientArea)
{
    struct Case
    {
        QSize client;
        QPoint first; // x0 = (W - 1100) / 2, y = (H - 300) / 2
    };
    const Case cases[] = {
        {{1280, 720}, {90, 210}},
        {{1920, 1080}, {410, 390}},
        {{1366, 768}, {133, 234}},
        {{1281, 721}, {90, 210}}, // odd sizes round down
    };
    for (const Case& c : cases)
    {
        Open(c.client);
        SCOPED_TRACE(testing::Message() << c.client.width() << " x " << c.client.height());
        EXPECT_EQ(view->size(), c.client);
        for (int i = 0; i < 3; ++i)
        {
            const int x = c.first.x() + 400 * i;
            EXPECT_EQ(view->ButtonRect(i), (Rect{x, c.first.y(), x + 300, c.first.y() + 300}));
        }
        // The pictures are drawn where the buttons are: button 0 in colour, the others grey.
        EXPECT_EQ(At(0, kBadge), kBadgeNormal);
        EXPECT_EQ(At(1, kBadge), kBadgeGrey);
        EXPECT_EQ(At(2, kBadge), kBadgeGrey);
    }
}

TEST_F(StartScreenTest, AResizedViewLaysItsButtonsOutAgain)
{
    Open({1920, 1080});
    view->resize(1280, 720);
    EXPECT_EQ(view->ButtonRect(0), (Rect{90, 210, 390, 510}));
    EXPECT_EQ(view->ButtonRect(2), (Rect{890, 210, 1190, 510}));
    EXPECT_EQ(At(0, kBadge), kBadgeNormal);
    // A hover follows the buttons to their new places.
    Move(Centre(view->ButtonRect(0)));
    EXPECT_EQ(At(0, kBadge), kBadgeHover);
}

TEST_F(StartScreenTest, TheFrameAroundTheViewFillsTheClientArea)
{
    QMdiArea area;
    area.resize(1400, 800);
    auto* framed = new CPaneloraEditorView(Context()); // owned by its frame
    QMdiSubWindow* frame = area.addSubWindow(framed, Qt::FramelessWindowHint);
    frame->setGeometry(50, 40, 300, 200);
    framed->OnInitialUpdate({1280, 720});
    EXPECT_EQ(frame->geometry(), QRect(0, 0, 1280, 720));
    EXPECT_EQ(framed->ButtonRect(0), (Rect{90, 210, 390, 510}));
}

TEST_F(StartScreenTest, TheBackgroundIsStretchedOverTheWholeView)
{
    CGdipImgHelper background;
    ASSERT_TRUE(background.LoadFromResource(176));
    const QImage& picture = *background.GetBitmap();
    // Places clear of the buttons, as fractions of the view: the corners and the edges.
    const QPointF places[] = {{0.0, 0.0},  {0.999, 0.0}, {0.0, 0.999}, {0.999, 0.999},
                              {0.5, 0.05}, {0.5, 0.95},  {0.03, 0.5},  {0.97, 0.5}};
    for (const QSize client : {QSize(1920, 1080), QSize(1280, 720)})
    {
        Open(client);
        const QImage shown = view->grab().toImage();
        for (const QPointF& place : places)
        {
            const QPoint inView(static_cast<int>(place.x() * client.width()),
                                static_cast<int>(place.y() * client.height()));
            const QPoint inPicture(static_cast<int>(place.x() * 1920),
                                   static_cast<int>(place.y() * 1080));
            EXPECT_TRUE(Near(shown.pixelColor(inView), picture.pixelColor(inPicture), 3))
                << client.width() << ": " << inView.x() << ", " << inView.y();
        }
    }
}

TEST_F(StartScreenTest, CaptionsAreReadInTheLanguageOfTheMomentTheViewIsMade)
{
    struct Case
    {
        std::int32_t language;
        QString captions[3];
    };
    const Case cases[] = {
        {101, {"Template Design", "Slide Creation", "Contents Edit"}},
        {100,
         {QString::fromUtf8("템플릿 디자인"), QString::fromUtf8("슬라이드 생성"),
          QString::fromUtf8("컨텐츠 편집")}},
        {103,
         {QString::fromUtf8("テンプレートデザイン"), QString::fromUtf8("スライド作成"),
          QString::fromUtf8("コンテンツ編集")}},
    };
    for (const Case& c : cases)
    {
        CStringRSCHelper::Instance().SetLanguage(c.language);
        const CPaneloraEditorView made(Context());
        // A later switch of language leaves the start screen as it was made.
        CStringRSCHelper::Instance().SetLanguage(c.language == 101 ? 100 : 101);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(made.Caption(i), c.captions[i]) << c.language << " button " << i;
    }
}

TEST_F(StartScreenTest, CaptionsAreCentredInTheLowerHalfOfEachButton)
{
    for (const std::int32_t language : {101, 100})
    {
        CStringRSCHelper::Instance().SetLanguage(language);
        Open({1920, 1080});
        const QImage shown = view->grab().toImage();
        for (int i = 0; i < 3; ++i)
        {
            SCOPED_TRACE(testing::Message() << "language " << language << ", button " << i);
            const QRect button = AsQRect(view->ButtonRect(i));
            const QRect lowerHalf = button.adjusted(0, 150, 0, 0);
            // The grey pictograms of buttons 1 and 2 can blend into the caption grey: their
            // captions are looked for in the lower half only.
            const QRect box = i == 0 ? BoxOfColour(shown, button, kActiveCaption)
                                     : BoxOfColour(shown, lowerHalf, kInactiveCaption);
            ASSERT_FALSE(box.isEmpty());
            EXPECT_TRUE(lowerHalf.contains(box));
            EXPECT_NEAR(box.center().x(), button.center().x(), 8);
            EXPECT_NEAR(box.center().y(), lowerHalf.center().y(), 10);
            EXPECT_GT(box.width(), 60); // a caption, not a stray pixel
        }
    }
}

TEST_F(StartScreenTest, TheFirstButtonShowsHoverAndPressedPictures)
{
    Open({1280, 720});
    const QPoint button = Centre(view->ButtonRect(0));
    EXPECT_EQ(At(0, kBadge), kBadgeNormal);
    EXPECT_EQ(At(0, kCardEdge), kWhite);

    Move(button);
    EXPECT_EQ(view->ButtonStateOf(0), ButtonHover);
    EXPECT_EQ(At(0, kBadge), kBadgeHover);
    EXPECT_EQ(At(0, kCardEdge), kAccent);

    Press(button);
    EXPECT_EQ(view->ButtonStateOf(0), ButtonPressed);
    EXPECT_EQ(At(0, kBadge), kAccent);
    EXPECT_EQ(At(0, kCardEdge), kAccent);

    // Held down, it shows pressed only while the mouse is over it.
    Move({10, 10}, Qt::LeftButton);
    EXPECT_EQ(At(0, kBadge), kBadgeNormal);
    Move(button + QPoint(20, 20), Qt::LeftButton);
    EXPECT_EQ(At(0, kBadge), kAccent);

    Move({10, 10}, Qt::LeftButton);
    Release({10, 10});
    Move({20, 10});
    EXPECT_EQ(view->ButtonStateOf(0), ButtonNormal);
    EXPECT_EQ(At(0, kBadge), kBadgeNormal);
    EXPECT_EQ(Context().mode, ModeNone);
}

TEST_F(StartScreenTest, HoverMovesFromButtonToButtonAndLeavesWithTheMouse)
{
    Open({1280, 720});
    Move(Centre(view->ButtonRect(1)));
    EXPECT_EQ(view->ButtonStateOf(1), ButtonHover);
    Move(Centre(view->ButtonRect(0)));
    EXPECT_EQ(view->ButtonStateOf(0), ButtonHover);
    EXPECT_EQ(view->ButtonStateOf(1), ButtonNormal);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view.get(), &leave);
    EXPECT_EQ(view->ButtonStateOf(0), ButtonNormal);
    EXPECT_EQ(At(0, kBadge), kBadgeNormal);
}

TEST_F(StartScreenTest, TheOtherButtonsStayGreyInTheirNormalPicture)
{
    Open({1280, 720});
    QSignalSpy chosen(view.get(), &CPaneloraEditorView::templateDesignChosen);
    for (const int i : {1, 2})
    {
        SCOPED_TRACE(i);
        const QPoint button = Centre(view->ButtonRect(i));
        Move(button);
        EXPECT_EQ(At(i, kBadge), kBadgeGrey);
        EXPECT_EQ(At(i, kCardEdge), kWhite);
        Press(button);
        EXPECT_EQ(At(i, kBadge), kBadgeGrey);
        EXPECT_EQ(At(i, kCardEdge), kWhite);
        Release(button);
        EXPECT_EQ(At(i, kBadge), kBadgeGrey);
    }
    EXPECT_EQ(Context().mode, ModeNone);
    EXPECT_EQ(chosen.count(), 0);
}

TEST_F(StartScreenTest, OnlyAReleaseOnThePressedFirstButtonChoosesTemplateDesign)
{
    struct Case
    {
        const char* name;
        int pressOn;   // a button, or -1 for the background
        int releaseOn; // a button, -1 for the background, -2 for outside the view
        bool chosen;
    };
    const Case cases[] = {
        {"press and release on Template Design", 0, 0, true},
        {"release on the background", 0, -1, false},
        {"release outside the view", 0, -2, false},
        {"release on Slide Creation", 0, 1, false},
        {"press elsewhere, release on Template Design", 1, 0, false},
        {"press on the background, release on Template Design", -1, 0, false},
        {"Slide Creation", 1, 1, false},
        {"Contents Edit", 2, 2, false},
    };
    for (const Case& c : cases)
    {
        view.reset();
        ResetEditor();
        Open({1280, 720});
        SCOPED_TRACE(c.name);
        const auto place = [this](int where)
        {
            if (where == -2)
                return QPoint(-20, 400);
            return where == -1 ? QPoint(30, 30) : Centre(view->ButtonRect(where));
        };
        QSignalSpy chosen(view.get(), &CPaneloraEditorView::templateDesignChosen);
        Press(place(c.pressOn));
        EXPECT_EQ(Context().mode, ModeNone);
        Move(place(c.releaseOn), Qt::LeftButton);
        Release(place(c.releaseOn));
        EXPECT_EQ(Context().mode, c.chosen ? ModeTemplateDesign : ModeNone);
        EXPECT_EQ(chosen.count(), c.chosen ? 1 : 0);
    }
}

TEST_F(StartScreenTest, TemplateDesignIsChosenOnceWhateverTheClicks)
{
    Open({1280, 720});
    int modeWhenSignalled = -1;
    QObject::connect(view.get(), &CPaneloraEditorView::templateDesignChosen,
                     [&modeWhenSignalled] { modeWhenSignalled = GetEditorContext().mode; });
    QSignalSpy chosen(view.get(), &CPaneloraEditorView::templateDesignChosen);
    const QPoint button = Centre(view->ButtonRect(0));
    Click(button);
    Click(button);
    // A double click: press, release, double-click press, release.
    Click(button);
    Send(QEvent::MouseButtonDblClick, button, Qt::LeftButton, Qt::LeftButton);
    Release(button);
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(modeWhenSignalled, ModeTemplateDesign);
    // After the click the mouse rests on the button, which shows hover.
    EXPECT_EQ(view->ButtonStateOf(0), ButtonHover);
}

TEST_F(StartScreenTest, OnlyButtonsWhoseStateChangedAreRepainted)
{
    Open({1280, 720});
    PaintRecorder recorder;
    view->installEventFilter(&recorder);
    QApplication::processEvents();
    const auto paintedAfter = [&](const std::function<void()>& action)
    {
        recorder.painted = QRegion();
        action();
        QApplication::processEvents();
        return recorder.painted;
    };
    const QRect first = AsQRect(view->ButtonRect(0));
    const QRect second = AsQRect(view->ButtonRect(1));

    EXPECT_EQ(paintedAfter([&] { Move(first.center()); }), QRegion(first));
    EXPECT_EQ(paintedAfter([&] { Move(first.center() + QPoint(5, 5)); }), QRegion());
    EXPECT_EQ(paintedAfter([&] { Move(second.center()); }), QRegion(first).united(second));
    EXPECT_EQ(paintedAfter([&] { Move({20, 20}); }), QRegion(second));
    EXPECT_EQ(paintedAfter([&] { Move({40, 20}); }), QRegion());
}

TEST_F(StartScreenTest, GainingTheFocusRefreshesTheMenuTexts)
{
    Open({1280, 720});
    QFocusEvent focusWithoutFrame(QEvent::FocusIn);
    QApplication::sendEvent(view.get(), &focusWithoutFrame); // no main frame: nothing to refresh

    MockMainFrame frame;
    Context().main_frame = &frame;
    EXPECT_CALL(frame, RefreshMenuTexts()).Times(1);
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(view.get(), &focus);
}

TEST_F(StartScreenTest, TabFramesTheButtonsInTurnAndSpaceOrEnterPressesTheFramedOne)
{
    Open({1280, 720});
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    QSignalSpy chosen(view.get(), &CPaneloraEditorView::templateDesignChosen);
    EXPECT_EQ(view->KeyboardFocus(), -1);
    // Enter before the keyboard framed a button presses nothing.
    QTest::keyClick(view.get(), Qt::Key_Return);
    struct Step
    {
        Qt::Key key;
        int framed;
    };
    // The grey buttons are framed too, so that they can be found; they stay unavailable.
    const Step steps[] = {{Qt::Key_Tab, 0},  {Qt::Key_Tab, 1},     {Qt::Key_Tab, 2},
                          {Qt::Key_Tab, 0},  {Qt::Key_Backtab, 2}, {Qt::Key_Right, 0},
                          {Qt::Key_Left, 2}, {Qt::Key_Space, 2},   {Qt::Key_Return, 2},
                          {Qt::Key_Left, 1}, {Qt::Key_Enter, 1},   {Qt::Key_Down, 2}};
    for (const Step& step : steps)
    {
        QTest::keyClick(view.get(), step.key);
        EXPECT_EQ(view->KeyboardFocus(), step.framed) << step.key;
    }
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(Context().mode, ModeNone);
    QTest::keyClick(view.get(), Qt::Key_Tab);
    QTest::keyClick(view.get(), Qt::Key_Space);
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(Context().mode, ModeTemplateDesign);
}

TEST_F(StartScreenTest, OnlyTheKeyboardDrawsTheFocusFrameAndOnlyWhileTheViewHasTheFocus)
{
    Open({1280, 720});
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    Click(QPoint(30, 30));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(ShowsFocusFrame(*view, AsQRect(view->ButtonRect(i)))) << i;
    QTest::keyClick(view.get(), Qt::Key_Tab);
    QTest::keyClick(view.get(), Qt::Key_Tab);
    EXPECT_FALSE(ShowsFocusFrame(*view, AsQRect(view->ButtonRect(0))));
    EXPECT_TRUE(ShowsFocusFrame(*view, AsQRect(view->ButtonRect(1))));
    view->clearFocus();
    EXPECT_FALSE(ShowsFocusFrame(*view, AsQRect(view->ButtonRect(1))));
}
} // namespace
