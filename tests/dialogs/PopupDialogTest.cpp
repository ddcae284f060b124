/*
 * Tests the skinned popup dialog through the PopupTest fixture. Each test opens a popup of one
 * kind with a title, a message and, where needed, a callback that sets the popup up. It then
 * drives the popup with simulated mouse and key events and checks several things: geometry, pixel
 * colours grabbed from the window, result codes and the notices recorded in prompts->log. The
 * colour constants are the faces the skin is expected to paint. Looping tests open a fresh popup
 * each round and often clear the log or reset popup so one case cannot leak into the next.
 */
#include "PopupTestSupport.h"
#include "WidgetTestSupport.h"

#include "dialogs/IPopupGallery.h"
#include "dialogs/PopupSkin.h"
#include "render/CGdipTextHelper2.h"
#include "strings/CStringRSCHelper.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

namespace
{
// The grey of the caption band, checked at rows 5 and 46; the band ends before row 48, where the
// body grey begins.
const QColor kTitleBand(215, 215, 215);
const QColor kBody(235, 235, 235);
// The one-pixel outer line, expected on all four edges including the tiled middle rows.
const QColor kOutline(137, 137, 137);
const QColor kFaceNormal(215, 215, 215);
const QColor kFaceHover(191, 191, 191);
// Border colour of a pressed button, read one pixel below its top edge while the face turns white.
const QColor kAccent(27, 161, 241);
const QColor kWhite(255, 255, 255);
const QColor kCloseFace(225, 225, 225);

using PopupDialogTest = PopupTest;

// Checks the window size and the OK and Cancel rectangles for each kind, plus the close box and
// caption rectangles, which follow from the width alone.
TEST_F(PopupDialogTest, EveryKindHasItsSizeAndButtons)
{
    struct Case
    {
        int kind;
        QSize size;
        Rect ok, cancel;
    };
    // An empty Rect stands for a button the kind does not have, such as Cancel on a notice.
    const Rect none{};
    // One image-text layer is handed to every kind, including kinds that show no layer fields, so
    // setting a layer must not change their layout.
    const auto image = MakeLayer(KindImageText, Rect{0, 0, 1920, 1080});
    // The raw kinds 0 and 10 get a 450 by 200 window whose buttons sit two pixels further left
    // than in the 454-wide kinds.
    const Case cases[] = {
        {PopupConfirm, {454, 200}, {110, 161, 221, 188}, {233, 161, 344, 188}},
        {PopupNotice, {454, 200}, {171, 161, 282, 188}, none},
        {PopupNewTemplate, {454, 278}, {110, 239, 221, 266}, {233, 239, 344, 266}},
        {PopupOpenTemplate, {696, 626}, {231, 587, 342, 614}, {354, 587, 465, 614}},
        {PopupObjectProperty, {454, 278}, {110, 239, 221, 266}, {233, 239, 344, 266}},
        {PopupVideoProperty, {454, 320}, {110, 281, 221, 308}, {233, 281, 344, 308}},
        {PopupImageTextProperty, {454, 501}, {110, 462, 221, 489}, {233, 462, 344, 489}},
        {PopupTemplateObjectProperty, {454, 278}, {110, 239, 221, 266}, {233, 239, 344, 266}},
        {0, {450, 200}, {108, 161, 219, 188}, {231, 161, 342, 188}},
        {PopupScreenSize, {454, 278}, {110, 239, 221, 266}, {233, 239, 344, 266}},
        {10, {450, 200}, {108, 161, 219, 188}, {231, 161, 342, 188}},
    };
    for (const Case& c : cases)
    {
        CPopUpDlg& p = Show(c.kind, QStringLiteral("Title"), QString(),
                            [&image](CPopUpDlg& d) { d.SetPropertyLayer(*image); });
        EXPECT_EQ(p.size(), c.size) << c.kind;
        EXPECT_EQ(p.ButtonRect(SkinOk), c.ok) << c.kind;
        EXPECT_EQ(p.ButtonRect(SkinCancel), c.cancel) << c.kind;
        // For a 454-wide popup the close box spans x 420 to 442 and y 12 to 34, and the caption
        // spans x 10 to 408.
        const int W = c.size.width();
        EXPECT_EQ(p.ButtonRect(SkinClose), (Rect{W - 34, 12, W - 12, 34})) << c.kind;
        EXPECT_EQ(p.TitleRect(), (Rect{10, 0, W - 46, 47})) << c.kind;
    }
}

// Walks every edit index for each kind: listed edits must be visible at the given geometry and
// every other edit must be hidden, and the ratio list likewise.
TEST_F(PopupDialogTest, EditsAndTheRatioListSitAtTheirFieldsAndOnlyTheKindsOwnAreShown)
{
    struct Case
    {
        int kind;
        std::vector<std::pair<int, QRect>> edits;
        std::optional<QRect> ratioList;
    };
    const Case cases[] = {
        {PopupConfirm, {}, std::nullopt},
        {PopupNewTemplate,
         {{EditName, {120, 61, 310, 24}},
          {EditWidth, {120, 103, 310, 24}},
          {EditHeight, {120, 145, 310, 24}}},
         QRect(120, 187, 310, 24)},
        {PopupObjectProperty,
         {{EditX, {120, 61, 310, 24}},
          {EditY, {120, 103, 310, 24}},
          {EditWidth, {120, 145, 310, 24}},
          {EditHeight, {120, 187, 310, 24}}},
         std::nullopt},
        {PopupVideoProperty,
         {{EditX, {120, 61, 310, 24}},
          {EditY, {120, 103, 310, 24}},
          {EditWidth, {120, 145, 310, 24}},
          {EditHeight, {120, 187, 310, 24}}},
         QRect(120, 229, 310, 24)},
    };
    // A video layer is set on every kind; only the video property kind shows the ratio list for
    // it.
    const auto video = MakeLayer(KindVideo, Rect{0, 0, 1280, 720});
    for (const Case& c : cases)
    {
        CPopUpDlg& p = Show(c.kind, QStringLiteral("Title"), QString(),
                            [&video](CPopUpDlg& d) { d.SetPropertyLayer(*video); });
        // Every edit index up to PopupEditCount is checked, so an extra visible edit fails as
        // surely as a missing one.
        for (int edit = 0; edit < PopupEditCount; ++edit)
        {
            const auto shown = std::find_if(c.edits.begin(), c.edits.end(),
                                            [edit](const auto& e) { return e.first == edit; });
            EXPECT_EQ(p.EditOf(edit)->isVisible(), shown != c.edits.end())
                << "kind " << c.kind << " edit " << edit;
            if (shown != c.edits.end())
            {
                EXPECT_EQ(p.EditOf(edit)->geometry(), shown->second)
                    << "kind " << c.kind << " edit " << edit;
            }
        }
        EXPECT_EQ(p.RatioList()->isVisible(), c.ratioList.has_value()) << c.kind;
        if (c.ratioList)
        {
            EXPECT_EQ(p.RatioList()->geometry(), *c.ratioList) << c.kind;
        }
    }
    // The child controls use the dialog font, an 11-point Tahoma.
    EXPECT_EQ(popup->EditOf(EditX)->font().family(), QStringLiteral("Tahoma"));
    // Points convert to pixels at 72 points per inch, rounded to nearest by adding half of 72; at
    // 96 DPI that is (1056 + 36) / 72 = 15 pixels.
    EXPECT_EQ(popup->EditOf(EditX)->font().pixelSize(), (11 * popup->logicalDpiY() + 36) / 72);
}

// Reads pixels from a grab of a confirm popup to check that each skin piece landed in place, then
// checks the window mask.
TEST_F(PopupDialogTest, TheSkinIsDrawnFromThePicturesAndTheCornersAreCutFromTheWindow)
{
    CPopUpDlg& p = Show(PopupConfirm, QStringLiteral("T"), QStringLiteral("M"));
    const QImage shot = p.grab().toImage();
    EXPECT_EQ(shot.pixelColor(300, 5), kTitleBand);
    EXPECT_EQ(shot.pixelColor(300, 46), kTitleBand);
    EXPECT_EQ(shot.pixelColor(300, 48), kBody);
    EXPECT_EQ(shot.pixelColor(40, 120), kBody);
    // The outer line on every side, the middle rows included, where the left and right pieces
    // are tiled.
    EXPECT_EQ(shot.pixelColor(0, 100), kOutline);
    EXPECT_EQ(shot.pixelColor(453, 150), kOutline);
    EXPECT_EQ(shot.pixelColor(200, 199), kOutline);
    EXPECT_EQ(shot.pixelColor(200, 0), kOutline);
    // The close box and a button face, away from the cross and the caption.
    const Rect close = p.ButtonRect(SkinClose);
    // Two pixels in from the left of the close box and at its middle height, clear of the cross.
    EXPECT_EQ(shot.pixelColor(close.left + 2, close.top + 11), kCloseFace);
    const Rect ok = p.ButtonRect(SkinOk);
    // Eight pixels in and five down on OK, clear of the border and the caption text.
    EXPECT_EQ(shot.pixelColor(ok.left + 8, ok.top + 5), kFaceNormal);

    // The mask removes only the corner pixels themselves: (1,1) on the diagonal and (4,0) on the
    // top edge stay inside.
    const QRegion shape = p.mask();
    for (const QPoint corner : {QPoint(0, 0), QPoint(453, 0), QPoint(0, 199), QPoint(453, 199)})
        EXPECT_FALSE(shape.contains(corner)) << corner.x() << ", " << corner.y();
    for (const QPoint inside : {QPoint(1, 1), QPoint(4, 0), QPoint(227, 100), QPoint(452, 198)})
        EXPECT_TRUE(shape.contains(inside)) << inside.x() << ", " << inside.y();
}

// Follows one button through hover, press and the slide away, reading the repainted face each
// time.
TEST_F(PopupDialogTest, ButtonsShowHoverAndPressAndRepaintInThoseFaces)
{
    CPopUpDlg& p = Show(PopupConfirm, QStringLiteral("T"), QStringLiteral("M"));
    const Rect ok = p.ButtonRect(SkinOk);
    const QPoint face(ok.left + 8, ok.top + 5);
    // One pixel below the top edge, where a pressed button shows the accent border.
    const QPoint border(ok.left + 8, ok.top + 1);

    QTest::mouseMove(&p, CentreOf(ok));
    EXPECT_EQ(p.ButtonState(SkinOk), ButtonHover);
    EXPECT_EQ(PixelOf(p, face), kFaceHover);

    QTest::mousePress(&p, Qt::LeftButton, {}, CentreOf(ok));
    EXPECT_EQ(p.ButtonState(SkinOk), ButtonPressed);
    EXPECT_EQ(PixelOf(p, face), kWhite);
    EXPECT_EQ(PixelOf(p, border), kAccent);

    // Moving off OK while the button is held clears its pressed state and hovers Cancel instead;
    // OK then shows its normal face.
    QTest::mouseMove(&p, CentreOf(p.ButtonRect(SkinCancel)));
    EXPECT_EQ(p.ButtonState(SkinOk), ButtonNormal);
    EXPECT_EQ(p.ButtonState(SkinCancel), ButtonHover);
    EXPECT_EQ(PixelOf(p, face), kFaceNormal);
    // Releasing over the body, away from every button, must not close the popup.
    QTest::mouseRelease(&p, Qt::LeftButton, {}, QPoint(40, 120));
    EXPECT_TRUE(IsOpen());

    // The close box has pictures of its own.
    const Rect close = p.ButtonRect(SkinClose);
    QTest::mousePress(&p, Qt::LeftButton, {}, CentreOf(close));
    EXPECT_EQ(PixelOf(p, QPoint(close.left + 2, close.top + 11)), kWhite);
    const QColor cross = PixelOf(p, CentreOf(close));
    // The pressed close box is recognised by a cross with far more blue than red, not by an exact
    // colour.
    EXPECT_GT(cross.blue(), cross.red() + 100) << "a blue cross";
    QTest::mouseRelease(&p, Qt::LeftButton, {}, QPoint(40, 120));
    EXPECT_TRUE(IsOpen());
}

// A click counts only when press and release land on the same button; any other combination leaves
// the popup open with result 0.
TEST_F(PopupDialogTest, AButtonActsOnlyWhenPressAndReleaseAreBothOnIt)
{
    struct Case
    {
        const char* gesture;
        // -1 selects the point (40, 120), inside the body and away from all buttons.
        int pressOn;   // a button, or -1 for the body of the popup
        int releaseOn; // the same
        int result;    // 0: still open
    };
    const Case cases[] = {
        {"click OK", SkinOk, SkinOk, PopupOk},
        {"click Cancel", SkinCancel, SkinCancel, PopupCancel},
        {"click the close box", SkinClose, SkinClose, PopupCancel},
        {"press OK, release outside", SkinOk, -1, 0},
        {"press outside, release on OK", -1, SkinOk, 0},
        {"press Cancel, release on OK", SkinCancel, SkinOk, 0},
    };
    for (const Case& c : cases)
    {
        CPopUpDlg& p = Show(PopupConfirm, QStringLiteral("T"), QStringLiteral("M"));
        const auto at = [&p](int button)
        {
            return button < 0 ? QPoint(40, 120) : CentreOf(p.ButtonRect(button));
        };
        QTest::mousePress(&p, Qt::LeftButton, {}, at(c.pressOn));
        // The move before the release lets the popup see the pointer leave the pressed button, as
        // a real drag would.
        QTest::mouseMove(&p, at(c.releaseOn));
        QTest::mouseRelease(&p, Qt::LeftButton, {}, at(c.releaseOn));
        EXPECT_EQ(p.isVisible(), c.result == 0) << c.gesture;
        EXPECT_EQ(p.result(), c.result) << c.gesture;
    }
}

// Escape, Return and Enter, sent both to the popup and to the X edit, leave it open without any
// notice; only the window's own close gives a result, and that result is Cancel.
TEST_F(PopupDialogTest, EnterAndEscapeNeverCloseAndTheWindowManagersCloseIsCancel)
{
    const auto layer = MakeLayer(KindImage, Rect{0, 0, 100, 100});
    CPopUpDlg& p = ShowForLayer(PopupObjectProperty, *layer);
    for (QWidget* target : {static_cast<QWidget*>(&p), static_cast<QWidget*>(p.EditOf(EditX))})
    {
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
        {
            QTest::keyClick(target, key);
            EXPECT_TRUE(IsOpen()) << key;
        }
    }
    EXPECT_TRUE(prompts->log.isEmpty());
    p.close();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(p.result(), PopupCancel);
}

// Pressing and dragging by (40, 30) moves the window only when the press starts in the top band
// and outside the close box.
TEST_F(PopupDialogTest, TheWindowIsDraggedByItsTopBandButNotByTheCloseBox)
{
    struct Case
    {
        QPoint press;
        bool moves;
    };
    // The band reaches y 50, past the caption's bottom of 47, so y 51 is the first body row; (431,
    // 23) falls inside the close box at x 420 to 442 and y 12 to 34.
    const Case cases[] = {
        {{5, 0}, true},     {{200, 25}, true},  {{440, 50}, true},
        {{200, 51}, false}, {{431, 23}, false}, // the close box
    };
    for (const Case& c : cases)
    {
        CPopUpDlg& p = Show(PopupNotice, QStringLiteral("T"), QStringLiteral("M"));
        const QPoint start = p.pos();
        QTest::mousePress(&p, Qt::LeftButton, {}, c.press);
        QTest::mouseMove(&p, c.press + QPoint(40, 30));
        QTest::mouseRelease(&p, Qt::LeftButton, {}, c.press + QPoint(40, 30));
        EXPECT_EQ(p.pos(), c.moves ? start + QPoint(40, 30) : start)
            << c.press.x() << ", " << c.press.y();
    }
}

// A notice has no Cancel, so its single OK takes the centred slot; its close box still yields
// Cancel.
TEST_F(PopupDialogTest, ANoticeHasOneCentredOkAndItsCloseBoxStillCancels)
{
    CPopUpDlg& p = Show(PopupNotice, GetString(57), GetString(33));
    EXPECT_EQ(p.ButtonRect(SkinOk), (Rect{171, 161, 282, 188}));
    EXPECT_EQ(p.ButtonRect(SkinCancel), Rect{});
    // Right of OK, where a question has its Cancel, the body shows and a click does nothing.
    const QPoint cancelPlace(330, 166);
    EXPECT_EQ(PixelOf(p, cancelPlace), kBody);
    QTest::mouseClick(&p, Qt::LeftButton, {}, cancelPlace);
    EXPECT_TRUE(IsOpen());
    ClickButton(p, SkinClose);
    EXPECT_EQ(p.result(), PopupCancel);
}

// Counts dark pixels, grey below 128, inside the message rectangle; more than 50 shows that text
// was drawn there and not elsewhere.
TEST_F(PopupDialogTest, TheMessageIsWrittenInTheMessageArea)
{
    CPopUpDlg& p = Show(PopupConfirm, GetString(57), FormatString(26, GetKindName(KindVideo)));
    const QImage shot = p.grab().toImage();
    const Rect area = p.MessageRect();
    int inked = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            inked += qGray(shot.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(inked, 50);
}

// The New Template form opens with a default name and a 1920 by 1080 size locked, and offers eight
// fixed sizes followed by Custom at index 8.
TEST_F(PopupDialogTest, TheNewTemplateFormOffersScreenSizesThatFixTheSize)
{
    CPopUpDlg& p = Show(PopupNewTemplate, GetString(1));
    QLineEdit& width = *p.EditOf(EditWidth);
    QLineEdit& height = *p.EditOf(EditHeight);
    EXPECT_EQ(p.EditOf(EditName)->text(), QStringLiteral("New Template"));
    EXPECT_FALSE(width.isEnabled());
    EXPECT_FALSE(height.isEnabled());
    EXPECT_EQ(width.text(), QStringLiteral("1920"));
    EXPECT_EQ(height.text(), QStringLiteral("1080"));
    ASSERT_EQ(p.RatioList()->count(), 9);
    EXPECT_EQ(p.RatioList()->itemText(8), QStringLiteral("Custom"));

    // A name typed first survives the choice of a size; each size fills and locks the edits.
    TypeInto(*p.EditOf(EditName), QStringLiteral("Lobby"));
    // Each Down steps one entry past the opening size, so seven steps reach index 7, 1080 × 3840;
    // those numbers are what OK hands back.
    const char* const expected[][3] = {
        {"9:16", "1080", "1920"},        {"3840 × 2160", "3840", "2160"},
        {"2160 × 3840", "2160", "3840"}, {"1366 × 768", "1366", "768"},
        {"1280 × 720", "1280", "720"},   {"3840 × 1080", "3840", "1080"},
        {"1080 × 3840", "1080", "3840"},
    };
    for (const auto& entry : expected)
    {
        QTest::keyClick(p.RatioList(), Qt::Key_Down);
        EXPECT_EQ(p.RatioList()->currentText(), QString::fromUtf8(entry[0]));
        EXPECT_EQ(width.text(), QString::fromLatin1(entry[1])) << entry[0];
        EXPECT_EQ(height.text(), QString::fromLatin1(entry[2])) << entry[0];
        // A fixed size keeps the width edit disabled, so only Custom allows typing.
        EXPECT_FALSE(width.isEnabled()) << entry[0];
    }
    EXPECT_EQ(p.EditOf(EditName)->text(), QStringLiteral("Lobby"));

    ClickButton(p, SkinOk);
    EXPECT_EQ(p.result(), PopupOk);
    EXPECT_EQ(p.NewTemplateResult().name, QStringLiteral("Lobby"));
    EXPECT_EQ(p.NewTemplateResult().width, 1080);
    EXPECT_EQ(p.NewTemplateResult().height, 3840);
}

// Picks Custom, types each width and height pair, and expects OK to close only when both are whole
// numbers from 16 to 16384, and to post one notice otherwise.
TEST_F(PopupDialogTest, CustomSizesAreTypedAndOnlyWholeNumbersFrom16To16384Pass)
{
    struct Case
    {
        const char* width;
        const char* height;
        bool accepted;
    };
    // 4294969216 is 2^32 + 1920, so it must be refused rather than wrapped to 1920, just as an
    // empty width is refused.
    const Case cases[] = {
        {"16", "16384", true}, {"15", "1080", false},         {"1920", "16385", false},
        {"", "1080", false},   {"4294969216", "1080", false}, {"2560", "1440", true},
    };
    for (const Case& c : cases)
    {
        // The fixture lives across rounds, so the log is cleared to hold only this round's notice.
        prompts->log.clear();
        CPopUpDlg& p = Show(PopupNewTemplate, GetString(1));
        // setCurrentIndex alone is not keyboard input. Up moves onto 1080 × 3840, which fills the
        // width with 1080, and Down comes back to Custom, so Custom starts from 1080.
        p.RatioList()->setCurrentIndex(8);
        QTest::keyClick(p.RatioList(), Qt::Key_Up);
        QTest::keyClick(p.RatioList(), Qt::Key_Down);
        ASSERT_EQ(p.RatioList()->currentText(), QStringLiteral("Custom"));
        ASSERT_TRUE(p.EditOf(EditWidth)->isEnabled());
        // Custom starts from the size shown before.
        EXPECT_EQ(p.EditOf(EditWidth)->text(), QStringLiteral("1080"));
        TypeInto(*p.EditOf(EditWidth), QString::fromLatin1(c.width));
        TypeInto(*p.EditOf(EditHeight), QString::fromLatin1(c.height));
        ClickButton(p, SkinOk);
        EXPECT_EQ(IsOpen(), !c.accepted) << c.width << " x " << c.height;
        if (c.accepted)
        {
            // The accepted values come back as integers equal to the typed text, for example 2560
            // and 1440.
            EXPECT_EQ(p.NewTemplateResult().width, QByteArray(c.width).toInt());
            EXPECT_EQ(p.NewTemplateResult().height, QByteArray(c.height).toInt());
            EXPECT_TRUE(prompts->log.isEmpty());
        }
        else
        {
            EXPECT_EQ(prompts->log,
                      QStringList{QStringLiteral(
                          "notice: Please type a width and a height from 16 to 16384.")})
                << c.width << " x " << c.height;
        }
    }
}

// The popup picks the list entry that matches the present size, or Custom when none does, which
// also enables the edits; the chosen fit index becomes the LayerFit returned.
TEST_F(PopupDialogTest, TheScreenSizePopupOpensOnThePresentSizeAndHandsBackTheFit)
{
    struct Case
    {
        QSize present;
        QString shown;
        int fit;
        QSize chosen;
        LayerFit expected;
    };
    const Case cases[] = {
        {{3840, 2160}, QStringLiteral("3840 × 2160"), 0, {3840, 2160}, LayerFit::ScaleWithScreen},
        {{1000, 700}, QStringLiteral("Custom"), 1, {1000, 700}, LayerFit::KeepPixels},
    };
    for (const Case& c : cases)
    {
        CPopUpDlg& p =
            Show(PopupScreenSize, GetString(172), QString(),
                 [&c](CPopUpDlg& d) { d.SetScreenSize(c.present.width(), c.present.height()); });
        EXPECT_EQ(p.RatioList()->currentText(), c.shown);
        EXPECT_EQ(p.EditOf(EditWidth)->isEnabled(), c.shown == u"Custom");
        EXPECT_EQ(p.EditOf(EditWidth)->text(), QString::number(c.present.width()));
        EXPECT_EQ(p.LabelText(SlotLayerFit), QStringLiteral("Layers"));
        ASSERT_EQ(p.LayerFitList()->count(), 2);
        EXPECT_EQ(p.LayerFitList()->itemText(0), QStringLiteral("Scale with the screen"));
        p.LayerFitList()->setCurrentIndex(c.fit);
        ClickButton(p, SkinOk);
        EXPECT_EQ(p.result(), PopupOk);
        EXPECT_EQ(QSize(p.ScreenSizeResult().width, p.ScreenSizeResult().height), c.chosen);
        EXPECT_EQ(p.ScreenSizeResult().fit, c.expected);
    }
}

// An empty name keeps the form open and posts a notice; any non-empty text, even blanks, is
// accepted as typed.
TEST_F(PopupDialogTest, TheNewTemplateFormAsksForANameAndStaysOpen)
{
    CPopUpDlg& p = Show(PopupNewTemplate, GetString(1));
    TypeInto(*p.EditOf(EditName), QString());
    ASSERT_TRUE(p.EditOf(EditName)->text().isEmpty());
    ClickButton(p, SkinOk);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(prompts->log,
              QStringList{QStringLiteral("notice: Please type Template name to create.")});
    // A name of blanks is a name: it is neither trimmed nor refused.
    QTest::keyClicks(p.EditOf(EditName), QStringLiteral("  "));
    ClickButton(p, SkinOk);
    EXPECT_EQ(p.result(), PopupOk);
    EXPECT_EQ(p.NewTemplateResult().name, QStringLiteral("  "));
}

// The save question adds Don't Save between Save and Cancel; each of the four buttons must map to
// its own result, and the close box counts as Cancel.
TEST_F(PopupDialogTest, TheSaveQuestionOffersSaveDontSaveAndCancelInOneRow)
{
    struct Case
    {
        int button;
        int result;
    };
    const Case cases[] = {{SkinOk, PopupOk},
                          {SkinDontSave, PopupDontSave},
                          {SkinCancel, PopupCancel},
                          {SkinClose, PopupCancel}};
    for (const Case& c : cases)
    {
        CPopUpDlg& p = Show(PopupConfirm, GetString(57), GetString(31),
                            [](CPopUpDlg& d) { d.SetSaveQuestion(); });
        const Rect save = p.ButtonRect(SkinOk);
        const Rect dontSave = p.ButtonRect(SkinDontSave);
        const Rect cancel = p.ButtonRect(SkinCancel);
        // The middle one where a notice has its OK, the others mirrored around it.
        EXPECT_EQ(dontSave, (Rect{171, 161, 282, 188}));
        // The row is symmetric about Don't Save: with widths of 111 and gaps of 12, Save spans 48
        // to 159 and Cancel 294 to 405, and 48 + 405 = 171 + 282 = 453.
        EXPECT_EQ(save.left + cancel.right, dontSave.left + dontSave.right);
        EXPECT_EQ(save.Width(), 111);
        EXPECT_EQ(cancel.Width(), 111);
        EXPECT_EQ(dontSave.left - save.right, 12);
        EXPECT_EQ(cancel.left - dontSave.right, 12);
        EXPECT_EQ(save.top, 161);
        EXPECT_EQ(dontSave.top, 161);
        ClickButton(p, c.button);
        EXPECT_EQ(p.result(), c.result) << c.button;
    }
}

// Draws a caption into a 111-pixel-wide rectangle on white and finds the leftmost and rightmost
// ink, grey below 160, to see where the text went.
TEST_F(PopupDialogTest, ACaptionTooWideForItsRectangleIsCompressedIntoIt)
{
    CGdipTextHelper2 font;
    font.SetFont(16.0f, 0);
    struct Case
    {
        const char* text;
        int width;
    };
    // A short caption fits; a long one would run past both sides of its button.
    const Case cases[] = {{"OK", 111}, {"A caption much wider than any button of the popup", 111}};
    for (const Case& c : cases)
    {
        QImage image(400, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        // The rectangle spans x 100 to 211 and y 10 to 37 inside the 400 by 60 image, leaving room
        // to detect ink outside it.
        const Rect rect{100, 10, 100 + c.width, 37};
        {
            // The painter is scoped so it finishes before the image pixels are read.
            QPainter painter(&image);
            DrawTextSqueezed(rect, font, painter, QString::fromUtf8(c.text), 0x25);
        }
        int leftmost = image.width();
        int rightmost = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 160)
                {
                    leftmost = std::min(leftmost, x);
                    rightmost = std::max(rightmost, x);
                }
        // Some ink must exist; otherwise leftmost and rightmost keep their starting values and the
        // bounds below prove nothing.
        ASSERT_GE(rightmost, 0) << c.text;
        EXPECT_GE(leftmost, rect.left) << c.text;
        EXPECT_LT(rightmost, rect.right) << c.text;
        // Picks out the long caption only: the narrow width together with more than 10 characters.
        if (c.width < 200 && std::string(c.text).size() > 10)
        {
            // Compressed, not cut: the ink reaches across the whole rectangle.
            EXPECT_LT(leftmost, rect.left + 8) << c.text;
            EXPECT_GT(rightmost, rect.right - 8) << c.text;
        }
    }
}

// A gallery that offers `count` templates with `selected` chosen.
class FakeGallery : public QWidget, public IPopupGallery
{
public:
    FakeGallery(int count, QString selected) : m_count(count), m_selected(std::move(selected)) {}
    QWidget& Control() override { return *this; }
    void PlaceAt(const QRect& area) override { setGeometry(area); }
    void PaintInto(QPainter&) override {}
    int TemplateCount() const override { return m_count; }
    QString SelectedTemplatePath() const override { return m_selected; }

private:
    int m_count;
    QString m_selected;
};

// Covers four cases: with no gallery or an empty one, OK cancels; with templates but none
// selected, it posts a notice and stays open; with one selected, it returns OK and the path.
TEST_F(PopupDialogTest, OpenTemplateHandsBackTheChosenTemplateOrClosesWhenThereIsNone)
{
    struct Case
    {
        bool gallery;
        int count;
        const char* selected;
        int result; // 0: still open
        const char* notice;
    };
    const Case cases[] = {
        {false, 0, "", PopupCancel, nullptr},
        {true, 0, "", PopupCancel, nullptr},
        {true, 3, "", 0, "notice: Please select Template to open."},
        {true, 3, "/t/lobby.tmplt", PopupOk, nullptr},
    };
    for (const Case& c : cases)
    {
        prompts->log.clear();
        // QPointer turns null when the gallery is deleted, which lets the end of the round check
        // that the popup deleted it.
        QPointer<FakeGallery> gallery =
            c.gallery ? new FakeGallery(c.count, QString::fromUtf8(c.selected)) : nullptr;
        CPopUpDlg& p = Show(PopupOpenTemplate, GetString(5), QString(),
                            [&gallery](CPopUpDlg& d) { d.SetGallery(gallery.data()); });
        if (gallery)
        {
            EXPECT_EQ(gallery->parentWidget(), &p);
            // The popup must adopt the gallery as a child, place it at kGalleryArea and show it.
            EXPECT_EQ(gallery->geometry(), AsQRect(CPopUpDlg::kGalleryArea));
            EXPECT_TRUE(gallery->isVisible());
        }
        ClickButton(p, SkinOk);
        EXPECT_EQ(p.result(), c.result) << c.selected;
        EXPECT_EQ(p.isVisible(), c.result == 0);
        EXPECT_EQ(prompts->log.join(u'|'),
                  c.notice != nullptr ? QString::fromUtf8(c.notice) : QString());
        if (c.result == PopupOk)
        {
            EXPECT_EQ(p.TemplatePath(), QString::fromUtf8(c.selected));
        }
        // Destroying the popup must also destroy the gallery, because it is the gallery's parent.
        popup.reset();
        EXPECT_TRUE(gallery.isNull()) << "the popup owns its gallery";
    }
}

// Where the keyboard is in a popup: a field by its name, or a picture button by its index.
std::string KeyboardIn(CPopUpDlg& p)
{
    if (p.hasFocus())
        return "button " + std::to_string(p.KeyboardFocus());
    const QWidget* const focused = QApplication::focusWidget();
    const std::pair<QWidget*, const char*> fields[] = {
        {p.EditOf(EditName), "name"},   {p.EditOf(EditX), "x"},           {p.EditOf(EditY), "y"},
        {p.EditOf(EditWidth), "width"}, {p.EditOf(EditHeight), "height"}, {p.RatioList(), "ratio"}};
    for (const auto& [field, name] : fields)
    {
        if (field == focused)
            return name;
    }
    return "elsewhere";
}

// Tab must visit each kind's fields and drawn buttons in a fixed round, and Backtab must retrace
// that round backwards.
TEST_F(PopupDialogTest, TabGoesRoundTheFieldsAndThePictureButtonsOfEachKind)
{
    const auto image = MakeLayer(KindImage, Rect{0, 0, 400, 300});
    const auto video = MakeLayer(KindVideo, Rect{0, 0, 640, 360});
    const auto captioned = MakeLayer(KindImageText, Rect{0, 0, 800, 450});
    struct Case
    {
        const char* what;
        int kind;
        std::function<void(CPopUpDlg&)> prepare;
        std::vector<std::string> round;
    };
    // Button indexes: 0 close, 1 OK, 2 Cancel, 3 Add Image, 4 Add Text, 5 Don't Save. The New
    // Template form's width and height are disabled and skipped.
    const Case cases[] = {
        {"question", PopupConfirm, {}, {"button 1", "button 2", "button 0"}},
        {"notice", PopupNotice, {}, {"button 1", "button 0"}},
        {"save question",
         PopupConfirm,
         [](CPopUpDlg& d) { d.SetSaveQuestion(); },
         {"button 1", "button 5", "button 2", "button 0"}},
        {"new template",
         PopupNewTemplate,
         {},
         {"name", "ratio", "button 1", "button 2", "button 0"}},
        {"layer",
         PopupObjectProperty,
         [&image](CPopUpDlg& d) { d.SetPropertyLayer(*image); },
         {"x", "y", "width", "height", "button 1", "button 2", "button 0"}},
        {"video",
         PopupVideoProperty,
         [&video](CPopUpDlg& d) { d.SetPropertyLayer(*video); },
         {"x", "y", "width", "height", "ratio", "button 1", "button 2", "button 0"}},
        {"image and text",
         PopupImageTextProperty,
         [&captioned](CPopUpDlg& d) { d.SetPropertyLayer(*captioned); },
         {"x", "y", "width", "height", "button 3", "button 4", "button 1", "button 2", "button 0"}},
    };
    for (const Case& c : cases)
    {
        CPopUpDlg& p = Show(c.kind, QStringLiteral("Title"), QStringLiteral("Message"), c.prepare);
        // The popup must be the active window before focus and key events reach it.
        p.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
        // A popup opens without a focus frame, whatever it shows.
        EXPECT_EQ(p.KeyboardFocus(), -1) << c.what;
        EXPECT_FALSE(ShowsFocusFrame(p, AsQRect(p.ButtonRect(SkinOk)))) << c.what;
        // Focus starts on the popup with no button framed, so the first Tab lands on round[0].
        p.setFocus(Qt::OtherFocusReason);
        const std::size_t count = c.round.size();
        // count + 1 Tabs go once round and wrap to round[0], so wrapping at the end is checked
        // too.
        for (std::size_t step = 0; step <= count; ++step)
        {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(KeyboardIn(p), c.round[step % count]) << c.what << " step " << step;
        }
        for (std::size_t back = 0; back < count; ++back)
        {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            // After the wrap, the first Backtab must reach round[count - 1]; for a question, count
            // is 3 and the stops are button 0, then button 2, then button 1.
            EXPECT_EQ(KeyboardIn(p), c.round[(2 * count - back - 1) % count])
                << c.what << " back " << back;
        }
        EXPECT_TRUE(IsOpen()) << c.what;
        popup.reset();
    }
}

// Space, Return or Enter activates a drawn button only while Tab has framed it. Escape on a framed
// button, or Space in a field, leaves the popup open.
TEST_F(PopupDialogTest, SpaceOrEnterPressesOnlyTheFramedButtonWhileThePopupHasTheKeyboard)
{
    const auto layer = MakeLayer(KindImage, Rect{0, 0, 100, 100});
    struct Case
    {
        Qt::Key key;
        // The order is x, y, width, height, then buttons, so 3 Tabs stop in the height edit, where
        // Space only types.
        int tabs; // from the X edit: 4 reach OK, 5 Cancel, 6 the close box
        int result;
    };
    const Case cases[] = {{Qt::Key_Space, 4, PopupOk},
                          {Qt::Key_Return, 5, PopupCancel},
                          {Qt::Key_Enter, 6, PopupCancel},
                          {Qt::Key_Escape, 4, 0},
                          {Qt::Key_Space, 3, 0}};
    for (const Case& c : cases)
    {
        CPopUpDlg& p = ShowForLayer(PopupObjectProperty, *layer);
        p.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
        p.EditOf(EditX)->setFocus(Qt::OtherFocusReason);
        for (int i = 0; i < c.tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // A frame is expected only when a drawn button holds the keyboard; after 3 Tabs a field
        // has it instead.
        if (p.hasFocus())
        {
            EXPECT_TRUE(ShowsFocusFrame(p, AsQRect(p.ButtonRect(p.KeyboardFocus()))));
        }
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_EQ(IsOpen(), c.result == 0) << c.key << " after " << c.tabs;
        EXPECT_EQ(p.result(), c.result) << c.key << " after " << c.tabs;
        popup.reset();
    }

    // A click into a field takes the keyboard from the framed button: Enter there presses
    // nothing, and the mouse never draws a frame.
    CPopUpDlg& p = ShowForLayer(PopupObjectProperty, *layer);
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    // Unlike the Tab test, which sets focus on the popup itself, this opening is checked to give
    // the X edit the keyboard.
    ASSERT_EQ(KeyboardIn(p), "x") << "an opening popup gives its first field the keyboard";
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(KeyboardIn(p), "button 1");
    // Clicking a field must take the keyboard away from the framed OK and remove its frame, so the
    // Return that follows cannot press OK.
    QTest::mouseClick(p.EditOf(EditY), Qt::LeftButton);
    EXPECT_FALSE(ShowsFocusFrame(p, AsQRect(p.ButtonRect(SkinOk))));
    QTest::keyClick(p.EditOf(EditY), Qt::Key_Return);
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(prompts->log.isEmpty());
}
} // namespace

namespace
{
// A modal popup run over an owner window must hand activation back to the owner when it closes.
TEST_F(PopupTest, TheWindowBelowHasTheKeyboardAgainOnceThePopupCloses)
{
    QWidget owner;
    owner.show();
    owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    CPopUpDlg modal(Context(), &owner);
    modal.SetKind(PopupNotice, QStringLiteral("Title"), QStringLiteral("Done."));
    // DoModal blocks in its own event loop, so the click on OK is queued to run inside that loop
    // once the popup is active.
    QTimer::singleShot(0, &modal,
                       [&modal]
                       {
                           EXPECT_TRUE(QTest::qWaitForWindowActive(&modal));
                           ClickButton(modal, SkinOk);
                       });
    // The owner is polled for up to two seconds, since activation can arrive after DoModal
    // returns.
    EXPECT_EQ(modal.DoModal(), PopupOk);
    // Also where no window manager hands the keyboard back: its shortcuts work at once.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&owner, 2000));
}
} // namespace
