/*
 * Tests the property popup for layers and for objects inside an image-and-text layer, driving it
 * through its edits, ratio list and buttons as a user would. Each test opens a popup through the
 * fixture's Show or ShowForLayer, types or clicks, and then reads back the edits, the dialog
 * result, AcceptedRect or TakeLayerResult, and the scripted prompt log. The helpers read and fill
 * the four edits in the fixed order X, Y, width, height, and every expected list follows that
 * order. A refusal shows up as the popup staying open with one notice in the log, so tests clear
 * the log before each attempt.
 */
#include "PopupTestSupport.h"
#include "WidgetTestSupport.h"

#include "dialogs/CImageExLayoutCtrl.h"
#include "editor/ScreenSize.h"
#include "model/CTemplateObject.h"
#include "strings/CStringRSCHelper.h"

#include <QComboBox>
#include <QLineEdit>

namespace
{
class PropertyPopupTest : public PopupTest
{
protected:
    // Reads the four edits of the popup that is open now, in the order X, Y, width, height, so the
    // result can be compared with a literal list.
    QStringList EditTexts() const
    {
        QStringList texts;
        for (int edit : {EditX, EditY, EditWidth, EditHeight})
            texts << popup->EditOf(edit)->text();
        return texts;
    }

    // Expects at least four values, one per edit, and types them in the same X, Y, width, height
    // order that EditTexts reads.
    void TypeValues(const QStringList& values)
    {
        const int edits[] = {EditX, EditY, EditWidth, EditHeight};
        for (int i = 0; i < 4; ++i)
            TypeInto(*popup->EditOf(edits[i]), values[i]);
    }

    // Objects by value: kind, template rectangle and index, in order.
    static QStringList ObjectsOf(const CObjectLayer& layer)
    {
        // Each entry is "kind:left,top,right,bottom#index"; for example a caption at 10,257 sized
        // 780 by 133 with index 1 and kind 3 reads "3:10,257,790,390#1". Comparing these strings
        // compares layers by value instead of by object identity.
        QStringList objects;
        for (const auto& object : *layer.objects)
        {
            const Rect& r = object->GetTemplateRect();
            objects << QStringLiteral("%1:%2,%3,%4,%5#%6")
                           .arg(object->GetObjectKind())
                           .arg(r.left)
                           .arg(r.top)
                           .arg(r.right)
                           .arg(r.bottom)
                           .arg(object->GetIndex());
        }
        return objects;
    }
};

TEST_F(PropertyPopupTest, TheEditsOpenWithTheLayerOrObjectRectangle)
{
    // The edits show width and height rather than right and bottom: 740 - 100 = 640 and 410 - 50 =
    // 360.
    const auto image = MakeLayer(KindImage, Rect{100, 50, 740, 410});
    ShowForLayer(PopupObjectProperty, *image);
    EXPECT_EQ(EditTexts(), (QStringList{"100", "50", "640", "360"}));

    const auto holder = MakeLayer(KindImageText, Rect{0, 0, 800, 400});
    // The second object of a fresh image-and-text layer is its caption, which sits at 10,257 and
    // is 780 by 133, as ObjectsOf later reports "10,257,790,390".
    const CBaseObject& caption = *holder->objects->GetAt(1);
    Show(PopupTemplateObjectProperty, QStringLiteral("Property (Text)"), QString(),
         [&](CPopUpDlg& d) { d.SetPropertyObject(*holder, caption); });
    EXPECT_EQ(EditTexts(), (QStringList{"10", "257", "780", "133"}));

    // Edits take digits only.
    QTest::keyClicks(popup->EditOf(EditX), QStringLiteral("a-1"));
    // The letter and the minus sign are dropped and only the 1 is appended to the caption's "10",
    // giving "101".
    EXPECT_EQ(popup->EditOf(EditX)->text(), QStringLiteral("101"));
}

TEST_F(PropertyPopupTest, LabelsArePaintedRightAlignedBesideTheirFields)
{
    const auto video = MakeLayer(KindVideo, Rect{0, 0, 1280, 720});
    CPopUpDlg& p = ShowForLayer(PopupVideoProperty, *video);
    // Labels are checked on the painted image, where ink is any pixel darker than mid grey.
    const QImage shot = p.grab().toImage();
    for (int slot : {SlotX, SlotY, SlotWidth, SlotHeight, SlotRatio})
    {
        const Rect r = p.LabelRect(slot);
        // These start reversed, so a label with no ink keeps rightmost at its left edge and fails
        // the check below.
        int leftmost = r.right;
        int rightmost = r.left;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (qGray(shot.pixel(x, y)) < 128)
                {
                    leftmost = std::min(leftmost, x);
                    rightmost = std::max(rightmost, x);
                }
        EXPECT_GT(rightmost, r.right - 6) << "slot " << slot << " ends at its field";
        if (slot == SlotX || slot == SlotY)
        {
            // Only the one-letter X and Y labels are short enough that all their ink lies within
            // 20 pixels of the field.
            EXPECT_GT(leftmost, r.right - 20) << "slot " << slot;
        }
    }
}

TEST_F(PropertyPopupTest, OkAcceptsOnlyRectanglesInsideTheTemplateAndNamesTheKindOtherwise)
{
    struct Case
    {
        QStringList values;
        std::optional<Rect> accepted;
    };
    // The template here is 1920 by 1080, so the first case ends exactly on both edges and is
    // accepted, while moving it one pixel right makes it end at 1921. The other refused cases are
    // a zero width, an empty edit, an X whose sum with the width passes the int range, and a
    // height too large for an int.
    const Case cases[] = {
        {{"1280", "720", "640", "360"}, Rect{1280, 720, 1920, 1080}},
        {{"1281", "720", "640", "360"}, std::nullopt},
        {{"0", "0", "0", "360"}, std::nullopt},
        {{"0", "", "640", "360"}, std::nullopt},
        {{"2147483647", "0", "10", "10"}, std::nullopt},
        {{"0", "0", "1920", "99999999999"}, std::nullopt},
    };
    const auto text = MakeLayer(KindText, Rect{0, 0, 100, 100});
    for (const Case& c : cases)
    {
        // Cleared for each case so that the log holds only this attempt's notice, or nothing.
        prompts->log.clear();
        ShowForLayer(PopupObjectProperty, *text);
        TypeValues(c.values);
        ClickButton(*popup, SkinOk);
        const QString values = c.values.join(u',');
        if (c.accepted)
        {
            EXPECT_EQ(popup->result(), PopupOk) << values.toStdString();
            EXPECT_EQ(popup->AcceptedRect(), *c.accepted) << values.toStdString();
            EXPECT_TRUE(prompts->log.isEmpty());
        }
        else
        {
            EXPECT_TRUE(IsOpen()) << values.toStdString();
            EXPECT_EQ(prompts->log,
                      QStringList{"notice: Please check the position and size of Text again?"});
            // After a refusal the popup stays open and keeps the typed text, so the user can
            // correct it.
            EXPECT_EQ(EditTexts(), c.values) << "what was typed stays";
        }
    }
}

TEST_F(PropertyPopupTest, AnObjectMustStayInsideItsLayer)
{
    // The layer is 800 by 400, and the edits of an object inside it are read relative to the
    // layer: 0,0,800,400 fills it exactly, and moving one pixel right or down goes past its edge.
    const auto holder = MakeLayer(KindImageText, Rect{300, 200, 1100, 600});
    const CBaseObject& picture = *holder->objects->GetAt(0);
    struct Case
    {
        QStringList values;
        bool accepted;
    };
    const Case cases[] = {
        {{"0", "0", "800", "400"}, true},
        {{"1", "0", "800", "400"}, false},
        {{"0", "1", "800", "400"}, false},
        {{"300", "200", "10", "10"}, true},
    };
    for (const Case& c : cases)
    {
        prompts->log.clear();
        Show(PopupTemplateObjectProperty, QStringLiteral("Property (Image)"), QString(),
             [&](CPopUpDlg& d) { d.SetPropertyObject(*holder, picture); });
        TypeValues(c.values);
        ClickButton(*popup, SkinOk);
        // A refused popup is still open, so its result is still 0.
        EXPECT_EQ(popup->result(), c.accepted ? PopupOk : 0) << c.values.join(u',').toStdString();
        if (!c.accepted)
        {
            EXPECT_EQ(prompts->log,
                      QStringList{"notice: Please check the position and size of Image again?"});
        }
    }
    // This is the popup from the last case: the typed 300,200 and 10 by 10 come back as left, top,
    // right, bottom.
    EXPECT_EQ(popup->AcceptedRect(), (Rect{300, 200, 310, 210}));
}

TEST_F(PropertyPopupTest, AVideoAtItsRatioOpensAndClosesUnchanged)
{
    // The frame is 1000 by 562, and 1000 × 9 / 16 = 562.5 is shown as 562, so this layer is at the
    // 16:9 ratio, the first entry of the list.
    auto video = MakeLayer(KindVideo, Rect{100, 100, 1100, 662});
    CPopUpDlg& p = ShowForLayer(PopupVideoProperty, *video);
    const QStringList ratios = {"16:9", " 4:3", " 9:16", " 3:4", "Custom"};
    ASSERT_EQ(p.RatioList()->count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(p.RatioList()->itemText(i), ratios[i]);
    EXPECT_EQ(p.RatioList()->currentIndex(), 0);
    EXPECT_EQ(EditTexts(), (QStringList{"100", "100", "1000", "562"}));
    ClickButton(p, SkinOk);
    EXPECT_EQ(p.result(), PopupOk);
    const LayerPropertyResult result = p.TakeLayerResult();
    EXPECT_EQ(result.template_rect, (Rect{100, 100, 1100, 662}));
    EXPECT_EQ(result.aspect_index, 0);
    // Only the image-and-text popup hands back an edited copy; a video hands back only its
    // rectangle and ratio.
    EXPECT_EQ(result.edited_copy, nullptr);

    // A ratio the list does not offer shows no choice, keeps 16:9 for typing and stays as it was.
    video->aspect_index = 9;
    ShowForLayer(PopupVideoProperty, *video);
    EXPECT_EQ(popup->RatioList()->currentIndex(), -1);
    EXPECT_EQ(EditTexts(), (QStringList{"100", "100", "1000", "562"}));
    TypeInto(*popup->EditOf(EditWidth), QStringLiteral("1600"));
    // Typing in the width still derives the height at 16:9: 1600 × 9 / 16 = 900.
    EXPECT_EQ(EditTexts(), (QStringList{"100", "100", "1600", "900"}));
    ClickButton(*popup, SkinOk);
    // The unlisted index survives OK even though 16:9 was used for typing.
    EXPECT_EQ(popup->TakeLayerResult().aspect_index, 9);
}

TEST_F(PropertyPopupTest, TypingAVideoSizeKeepsItsRatioWithoutTouchingTheEditTypedIn)
{
    struct Case
    {
        int aspect;
        int edit;
        const char* typed;
        QStringList expected;
        const char* why;
    };
    // Each case starts from a 160 by 90 frame and types into one edit; the other edit of the pair
    // is derived and the typed edit keeps its text. With 16:9 a width of 1000 gives a height of
    // 562, while with 9:16 a height of 1000 gives a width of 562.5 shown as 563. Custom leaves the
    // height at its old 90.
    const Case cases[] = {
        {Aspect16x9, EditWidth, "1000", {"0", "0", "1000", "562"}, "16:9"},
        {Aspect9x16, EditHeight, "1000", {"0", "0", "563", "1000"}, "9:16, 562.5 rounds up"},
        {Aspect4x3, EditWidth, "800", {"0", "0", "800", "600"}, "4:3"},
        {Aspect16x9, EditWidth, "1920", {"0", "0", "1920", "1080"}, "the whole template"},
        {Aspect16x9, EditWidth, "0800", {"0", "0", "0800", "450"}, "typed text kept as typed"},
        {AspectFree, EditWidth, "1000", {"0", "0", "1000", "90"}, "Custom keeps the height"},
    };
    for (const Case& c : cases)
    {
        // A new layer for each case, so the ratio and frame of one case do not carry into the
        // next.
        auto video = MakeLayer(KindVideo, Rect{0, 0, 160, 90});
        video->aspect_index = c.aspect;
        ShowForLayer(PopupVideoProperty, *video);
        TypeInto(*popup->EditOf(c.edit), QString::fromUtf8(c.typed));
        EXPECT_EQ(EditTexts(), c.expected) << c.why;
    }
}

TEST_F(PropertyPopupTest, AVideoPulledPastTheTemplateMovesBackOrIsRefused)
{
    // The frame starts near the bottom of the 1080-high template, at y 900.
    auto video = MakeLayer(KindVideo, Rect{0, 900, 160, 990});
    ShowForLayer(PopupVideoProperty, *video);
    TypeInto(*popup->EditOf(EditWidth), QStringLiteral("1600"));
    // 900 high from y 900 would end at 1800: the frame moves up to end on the bottom edge.
    EXPECT_EQ(EditTexts(), (QStringList{"0", "180", "1600", "900"}));
    ClickButton(*popup, SkinOk);
    EXPECT_EQ(popup->AcceptedRect(), (Rect{0, 180, 1600, 1080}));

    ShowForLayer(PopupVideoProperty, *video);
    TypeInto(*popup->EditOf(EditWidth), QStringLiteral("3840"));
    // A width of 3840 gives a height of 2160, taller than the template, so moving up to end at
    // 1080 puts the top at 1080 - 2160 = -1080; the frame still does not fit and OK refuses it.
    EXPECT_EQ(EditTexts(), (QStringList{"0", "-1080", "3840", "2160"}));
    prompts->log.clear();
    ClickButton(*popup, SkinOk);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(prompts->log,
              QStringList{"notice: Please check the position and size of Video again?"});
}

TEST_F(PropertyPopupTest, ChoosingAnotherRatioStartsFromWhatWasTyped)
{
    auto video = MakeLayer(KindVideo, Rect{0, 0, 1600, 900});
    CPopUpDlg& p = ShowForLayer(PopupVideoProperty, *video);
    // Width 800 at 16:9 gives 450; typing X afterwards moves the frame without changing its size.
    TypeInto(*p.EditOf(EditWidth), QStringLiteral("800"));
    TypeInto(*p.EditOf(EditX), QStringLiteral("40"));
    EXPECT_EQ(EditTexts(), (QStringList{"40", "0", "800", "450"}));
    // Moving down the list to 4:3 keeps the typed width of 800 and derives 800 × 3 / 4 = 600.
    QTest::keyClick(p.RatioList(), Qt::Key_Down); // 4:3
    EXPECT_EQ(p.RatioList()->currentIndex(), Aspect4x3);
    EXPECT_EQ(EditTexts(), (QStringList{"40", "0", "800", "600"}));
    // For 9:16 the height of 600 is kept and the width derived: 600 × 9 / 16 = 337.5, shown as
    // 338.
    QTest::keyClick(p.RatioList(), Qt::Key_Down); // 9:16: from the height
    EXPECT_EQ(EditTexts(), (QStringList{"40", "0", "338", "600"}));
    ClickButton(p, SkinOk);
    const LayerPropertyResult result = p.TakeLayerResult();
    // Right is X plus width: 40 + 338 = 378.
    EXPECT_EQ(result.template_rect, (Rect{40, 0, 378, 600}));
    EXPECT_EQ(result.aspect_index, Aspect9x16);
}

TEST_F(PropertyPopupTest, TheImageTextLayoutAreaFollowsTheLayerAndFitsTheScreen)
{
    struct Case
    {
        QSize screen;
        Rect layer;
        int r;
    };
    // Each case gives the screen, the layer rectangle and the expected height r of the layout
    // area; a layer of zero width gives 0. All other sizes and button places in the loop follow r
    // by fixed offsets.
    const Case cases[] = {
        {{1920, 1080}, {0, 0, 1920, 1080}, 172}, {{1920, 1080}, {0, 0, 1080, 1920}, 544},
        {{1920, 1080}, {0, 0, 200, 1080}, 751},  {{800, 600}, {0, 0, 1080, 1920}, 271},
        {{1920, 1080}, {500, 500, 500, 900}, 0},
    };
    for (const Case& c : cases)
    {
        SetScreenSizeOverride(c.screen);
        const auto layer = MakeLayer(KindImageText, c.layer);
        CPopUpDlg& p = ShowForLayer(PopupImageTextProperty, *layer);
        const int r = c.r;
        EXPECT_EQ(p.LayoutHeight(), r);
        // The dialog's width is fixed at 454 and its height is r plus 329, which the next check
        // keeps no taller than the screen.
        EXPECT_EQ(p.size(), QSize(454, r + 329));
        EXPECT_LE(p.height(), c.screen.height());
        EXPECT_EQ(p.LayoutEditor()->geometry(), QRect(120, 227, 310, r));
        // The add buttons sit 239 to 266 pixels below r and OK 290 to 317 below, so every row
        // moves down as the layout area grows.
        EXPECT_EQ(p.ButtonRect(SkinAddImage), (Rect{196, r + 239, 307, r + 266}));
        EXPECT_EQ(p.ButtonRect(SkinAddText), (Rect{319, r + 239, 430, r + 266}));
        EXPECT_EQ(p.ButtonRect(SkinOk), (Rect{110, r + 290, 221, r + 317}));
    }
}

TEST_F(PropertyPopupTest, CancelLeavesTheLayerAloneAndOkHandsBackTheEditedCopy)
{
    auto layer = MakeLayer(KindImageText, Rect{0, 0, 800, 400});
    // Recorded once, before any popup, so each closing can be compared with the untouched layer.
    const QStringList before = ObjectsOf(*layer);
    for (const int closeWith : {SkinCancel, SkinClose, SkinOk})
    {
        // Each pass opens a new popup on the same layer, so what an earlier pass did inside its
        // popup must not have reached the layer.
        CPopUpDlg& p = ShowForLayer(PopupImageTextProperty, *layer);
        ClickButton(p, SkinAddImage);
        ClickButton(p, SkinAddText);
        // Answers the one confirmation the deletion asks for.
        prompts->confirms = {true};
        // Replaces the context menu so that the right click below chooses Delete at once instead
        // of showing a menu.
        p.LayoutEditor()->runMenu = [](QMenu&, QPoint)
        {
            return CommandDeleteObject;
        };
        // A point of the first picture that no other object covers.
        const QPoint picture = p.LayoutEditor()->ToControl(QPoint(530, 264));
        QTest::mouseClick(p.LayoutEditor(), Qt::LeftButton, {}, picture);
        QTest::mouseClick(p.LayoutEditor(), Qt::RightButton, {}, picture);
        // The two default objects plus the added picture and text make four; deleting the first
        // picture leaves three.
        ASSERT_EQ(p.LayoutEditor()->EditedCopy()->objects->GetCount(), 3);
        ClickButton(p, closeWith);
        // The layer itself is unchanged whether the popup was cancelled, closed or accepted; only
        // the edited copy carries the changes.
        EXPECT_EQ(ObjectsOf(*layer), before) << closeWith;
        if (closeWith == SkinOk)
        {
            const LayerPropertyResult result = p.TakeLayerResult();
            ASSERT_NE(result.edited_copy, nullptr);
            EXPECT_EQ(
                ObjectsOf(*result.edited_copy),
                (QStringList{"3:10,257,790,390#1", "2:100,50,700,350#2", "3:10,10,790,143#3"}));
            EXPECT_EQ(result.template_rect, (Rect{0, 0, 800, 400}));
        }
        else
        {
            EXPECT_EQ(p.result(), PopupCancel);
        }
    }
}
} // namespace
