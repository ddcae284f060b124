/*
 * Tests the layout area of the Image+Text popup, CImageExLayoutCtrl, which maps control pixels to
 * the layer's display coordinates, hit-tests handles, selects, moves and resizes objects within
 * the layer, adds objects, and runs a context menu. The fixture opens the popup for a layer it
 * owns in `layer` and reaches the area through popup->LayoutEditor(). Every check reads the edited
 * copy, never `layer` itself. Gestures are written in display coordinates and converted with
 * ToControl before they are sent, so expected values stay in canvas units. The menu is replaced
 * through runMenu, and the answers to confirmations and object-property popups come from
 * `prompts`.
 */
#include "PopupTestSupport.h"
#include "WidgetTestSupport.h"

#include "dialogs/CImageExLayoutCtrl.h"
#include "document/TemplateDocument.h"
#include "model/CTemplateObject.h"
#include "strings/CStringRSCHelper.h"

#include <QMenu>

namespace
{
// The Image+Text popup of a layer, with its layout area under test.
class LayoutCtrlTest : public PopupTest
{
protected:
    // The popup of a layer with that template rectangle and, unless told otherwise, its two
    // default objects: the picture over the whole layer and the caption over its lower third.
    CImageExLayoutCtrl& Open(const Rect& templateRect)
    {
        layer = std::make_unique<CObjectLayer>();
        layer->kind = KindImageText;
        // The template rectangle is set before AddDefaultObjects, so the default picture and
        // caption are sized from this layer.
        layer->SetTemplateRect(templateRect, DocScale(), 0);
        layer->AddDefaultObjects(DocScale());
        ShowForLayer(PopupImageTextProperty, *layer);
        return Ctrl();
    }

    // A layer shown nearly one to one (310 x 172 on the canvas, 310 x 170 here) holding one
    // picture at (100, 60, 300, 160) on the canvas.
    CImageExLayoutCtrl& OpenWithOnePicture()
    {
        layer = std::make_unique<CObjectLayer>();
        layer->kind = KindImageText;
        // At the document scale 465 x 258 template pixels become 310 x 172 on the canvas, the same
        // shape as the control.
        layer->SetTemplateRect(Rect{0, 0, 465, 258}, DocScale(), 0);
        auto picture = std::make_unique<CTemplateImageObject>();
        picture->SetDisplayRect(Rect{100, 60, 300, 160}, DocScale(), 0);
        layer->AddObject(std::move(picture));
        ShowForLayer(PopupImageTextProperty, *layer);
        return Ctrl();
    }

    CImageExLayoutCtrl& Ctrl() const { return *popup->LayoutEditor(); }
    // EditedCopy is what the area changes, so every object lookup goes through it. List positions
    // follow drawing order, with later objects drawn on top.
    const CObjectLayer& Copy() const { return *Ctrl().EditedCopy(); }
    CBaseObject* ObjectAt(int position) const { return Copy().objects->GetAt(position); }

    // Mouse gestures in the layer's display coordinates.
    void Press(QPoint object, Qt::MouseButton button = Qt::LeftButton)
    {
        // Converts a display point to control pixels before sending it; for a 1920 x 1080 layer,
        // (640, 360) becomes (155, 86).
        QTest::mousePress(&Ctrl(), button, {}, Ctrl().ToControl(object));
    }
    void MoveTo(QPoint object) { QTest::mouseMove(&Ctrl(), Ctrl().ToControl(object)); }
    void Release(QPoint object)
    {
        QTest::mouseRelease(&Ctrl(), Qt::LeftButton, {}, Ctrl().ToControl(object));
    }
    void RightClick(QPoint object)
    {
        QTest::mouseClick(&Ctrl(), Qt::RightButton, {}, Ctrl().ToControl(object));
    }
    void Click(QPoint object)
    {
        Press(object);
        Release(object);
    }
    void Drag(QPoint from, QPoint to)
    {
        // Moving to the grip first lets the hover find the handle under it before the press, as a
        // real pointer would.
        MoveTo(from);
        Press(from);
        MoveTo(to);
        Release(to);
    }

    std::unique_ptr<CObjectLayer> layer;
};

TEST_F(LayoutCtrlTest, MousePointsScaleIntoTheLayersDisplayCoordinates)
{
    // A 1920 x 1080 layer is 1280 x 720 on the canvas and 310 x 172 here.
    CImageExLayoutCtrl& ctrl = Open(Rect{0, 0, 1920, 1080});
    ASSERT_EQ(ctrl.size(), QSize(310, 172));
    // 1280 / 310 and 720 / 172 scale the control point: 155 x 1280 / 310 = 640 and 86 x 720 / 172
    // = 360. The far corner maps to the far corner.
    EXPECT_EQ(ctrl.ToObject(QPoint(155, 86)), QPoint(640, 360));
    EXPECT_EQ(ctrl.ToObject(QPoint(310, 172)), QPoint(1280, 720));
    EXPECT_EQ(ctrl.ToControl(QPoint(640, 360)), QPoint(155, 86));
}

TEST_F(LayoutCtrlTest, AClickPicksTheTopmostObjectUnderIt)
{
    // 800 x 400 template pixels: 533 x 267 on the canvas; the caption is (7, 171, 527, 260).
    Open(Rect{0, 0, 800, 400});
    struct Case
    {
        QPoint at;
        int expected; // list position, -1 for none
    };
    // The caption is listed after the picture and so is drawn over it; a point inside both picks
    // the caption. Each click changes the selection from the one before.
    const Case cases[] = {
        {{200, 200}, 1}, // the caption, drawn over the picture
        {{200, 100}, 0}, // the picture alone
        {{500, 50}, 0},
        {{200, 200}, 1},
    };
    for (const Case& c : cases)
    {
        Click(c.at);
        EXPECT_EQ(Ctrl().SelectedObject(), c.expected < 0 ? nullptr : ObjectAt(c.expected))
            << c.at.x() << ", " << c.at.y();
    }
}

TEST_F(LayoutCtrlTest, HoverFindsTheHandlesOfTheSelectedObjectAndSetsTheirCursors)
{
    CImageExLayoutCtrl& ctrl = OpenWithOnePicture();
    // Handles exist only on a selected object, so the picture is selected first.
    Click(QPoint(200, 110));
    ASSERT_EQ(ctrl.SelectedObject(), ObjectAt(0));
    struct Case
    {
        QPoint at;
        int handle;
        Qt::CursorShape cursor;
    };
    const Case cases[] = {
        {{98, 58}, HandleTopLeft, Qt::SizeFDiagCursor},
        {{302, 58}, HandleTopRight, Qt::SizeBDiagCursor},
        {{98, 162}, HandleBottomLeft, Qt::SizeBDiagCursor},
        {{302, 162}, HandleBottomRight, Qt::SizeFDiagCursor},
        {{200, 55}, HandleTop, Qt::SizeVerCursor},
        {{305, 110}, HandleRight, Qt::SizeHorCursor},
        {{200, 165}, HandleBottom, Qt::SizeVerCursor},
        {{95, 110}, HandleLeft, Qt::SizeHorCursor},
        {{200, 110}, HandleInside, Qt::SizeAllCursor},
        {{20, 20}, HandleNone, Qt::ArrowCursor},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ctrl.HitTest(c.at), c.handle) << c.at.x() << ", " << c.at.y();
        MoveTo(c.at);
        // After the move, the stored handle must equal the hit test at the point after a round
        // trip through whole control pixels, not at the exact point.
        EXPECT_EQ(ctrl.HandleCode(), ctrl.HitTest(ctrl.ToObject(ctrl.ToControl(c.at))));
        EXPECT_EQ(ctrl.cursor().shape(), c.cursor) << c.at.x() << ", " << c.at.y();
    }
    // The margin is 10 either side of an edge, half-open.
    EXPECT_EQ(ctrl.HitTest(QPoint(100, 50)), HandleTopLeft);
    // (100, 50) is 10 above the top edge at 60 and still counts. (110, 50) is 10 right of the left
    // edge, past the corner, so it falls on the top edge. (200, 49) is 11 above, and (310, 110) is
    // exactly 10 right of the right edge at 300, so both are outside.
    EXPECT_EQ(ctrl.HitTest(QPoint(110, 50)), HandleTop);
    EXPECT_EQ(ctrl.HitTest(QPoint(200, 49)), HandleNone);
    EXPECT_EQ(ctrl.HitTest(QPoint(310, 110)), HandleNone);
}

TEST_F(LayoutCtrlTest, AMoveStaysInsideTheLayerWithItsSizeKept)
{
    // 800 x 400 template pixels: 533 x 267 on the canvas.
    Open(Rect{0, 0, 800, 400});
    CBaseObject* caption = ObjectAt(1);
    const Rect before = caption->GetDisplayRect();
    const Rect templateBefore = caption->GetTemplateRect();
    struct Case
    {
        QPoint by;
        const char* edge;
        std::function<bool(const Rect&)> onEdge;
    };
    // Each shift of 900 overshoots the 533 x 267 layer, so the move must stop at that edge.
    const Case cases[] = {
        {{900, 0},
         "right",
         [](const Rect& r)
         {
             return r.right == 533;
         }},
        {{-900, 0},
         "left",
         [](const Rect& r)
         {
             return r.left == 0;
         }},
        {{0, -900},
         "top",
         [](const Rect& r)
         {
             return r.top == 0;
         }},
        {{0, 900},
         "bottom",
         [](const Rect& r)
         {
             return r.bottom == 267;
         }},
    };
    for (const Case& c : cases)
    {
        const Rect& r = caption->GetDisplayRect();
        // The grip is taken again from the current rectangle, because each case starts where the
        // previous drag left the caption.
        const QPoint grip((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        Drag(grip, grip + c.by);
        EXPECT_TRUE(c.onEdge(caption->GetDisplayRect())) << c.edge;
        EXPECT_EQ(caption->GetDisplayRect().Width(), before.Width()) << c.edge;
        EXPECT_EQ(caption->GetDisplayRect().Height(), before.Height()) << c.edge;
        // The template rectangle must keep its size too, so clamping must not distort the stored
        // object.
        EXPECT_EQ(caption->GetTemplateRect().Width(), templateBefore.Width()) << c.edge;
        EXPECT_EQ(caption->GetTemplateRect().Height(), templateBefore.Height()) << c.edge;
    }
}

TEST_F(LayoutCtrlTest, AResizeKeepsTheOppositeEdgesAndTenPixelsAtLeast)
{
    struct Case
    {
        QPoint grip;
        QPoint to;
        Rect expected;
        const char* why;
    };
    // The object is (100, 60, 300, 160) in a 310 x 172 layer.
    const Case cases[] = {
        {{300, 110}, {250, 110}, {100, 60, 250, 160}, "right edge in"},
        {{300, 110}, {900, 110}, {100, 60, 310, 160}, "right edge held by the layer"},
        {{300, 110}, {20, 110}, {100, 60, 110, 160}, "right edge past the left one"},
        {{100, 110}, {295, 110}, {290, 60, 300, 160}, "left edge past the right one"},
        {{200, 160}, {200, 10}, {100, 60, 300, 70}, "bottom edge past the top one"},
        {{200, 60}, {200, -50}, {100, 0, 300, 160}, "top edge held by the layer"},
        {{100, 60}, {305, 170}, {290, 150, 300, 160}, "top-left corner past the other"},
        {{300, 160}, {-20, -20}, {100, 60, 110, 70}, "bottom-right corner past the other"},
    };
    for (const Case& c : cases)
    {
        // Each case reopens the popup, so it starts from the same picture at (100, 60, 300, 160).
        CImageExLayoutCtrl& ctrl = OpenWithOnePicture();
        Click(QPoint(200, 110));
        ASSERT_EQ(ctrl.SelectedObject(), ObjectAt(0));
        // Mouse points land on whole control pixels; the grip is found where the mouse lands.
        Drag(c.grip, c.to);
        const Rect r = ObjectAt(0)->GetDisplayRect();
        const Rect& e = c.expected;
        // Mouse points land on whole control pixels, so each edge may differ by one. For example,
        // dragging the right edge to 20 stops at 110, the left edge plus the 10-pixel minimum.
        EXPECT_NEAR(r.left, e.left, 1) << c.why;
        EXPECT_NEAR(r.top, e.top, 1) << c.why;
        EXPECT_NEAR(r.right, e.right, 1) << c.why;
        EXPECT_NEAR(r.bottom, e.bottom, 1) << c.why;
        EXPECT_GE(r.Width(), 10) << c.why;
        EXPECT_GE(r.Height(), 10) << c.why;
        const Rect t = ObjectAt(0)->GetTemplateRect();
        // However far an edge is dragged, the stored template rectangle must not be inverted.
        EXPECT_LE(t.left, t.right) << c.why;
        EXPECT_LE(t.top, t.bottom) << c.why;
    }
}

TEST_F(LayoutCtrlTest, ADragThatSelectsNothingChangesNothing)
{
    CImageExLayoutCtrl& ctrl = OpenWithOnePicture();
    Click(QPoint(200, 110));
    // A press on empty space drops the selection; dragging on from there moves nothing.
    Drag(QPoint(20, 20), QPoint(250, 150));
    EXPECT_EQ(ctrl.SelectedObject(), nullptr);
    EXPECT_EQ(ObjectAt(0)->GetDisplayRect(), (Rect{100, 60, 300, 160}));
    EXPECT_EQ(ctrl.HandleCode(), HandleNone);
}

TEST_F(LayoutCtrlTest, AddImageAndAddTextPlaceNewObjectsByTheLayersSize)
{
    CPopUpDlg* shown = nullptr;
    Open(Rect{0, 0, 800, 400});
    shown = popup.get();
    // Clicks the skin buttons of the popup, not the area's methods.
    ClickButton(*shown, SkinAddImage);
    ClickButton(*shown, SkinAddText);
    ASSERT_EQ(Copy().objects->GetCount(), 4);
    EXPECT_EQ(ObjectAt(2)->GetObjectKind(), KindImage);
    // For 800 x 400, the picture is expected at 600 x 300, centred with 100 and 50 to either side.
    // The text is expected 10 inside the left, top and right edges and 133 high. The new objects
    // take indexes 2 and 3 after the two defaults, nothing is selected, and the popup stays open.
    EXPECT_EQ(ObjectAt(2)->GetTemplateRect(), (Rect{100, 50, 700, 350}));
    EXPECT_EQ(ObjectAt(2)->GetIndex(), 2);
    EXPECT_EQ(ObjectAt(3)->GetObjectKind(), KindText);
    EXPECT_EQ(ObjectAt(3)->GetTemplateRect(), (Rect{10, 10, 790, 143}));
    EXPECT_EQ(ObjectAt(3)->GetIndex(), 3);
    EXPECT_EQ(Ctrl().SelectedObject(), nullptr);
    EXPECT_TRUE(shown->isVisible());
}

TEST_F(LayoutCtrlTest, AddTextOnANarrowLayerNeverMakesAnInvertedBox)
{
    // With a 10-pixel margin on each side a 20-wide layer leaves no room, and narrower layers
    // would invert the box, so the text must stay within 0 and the width.
    for (const int width : {20, 12, 3, 1})
    {
        Open(Rect{0, 0, width, 400});
        Ctrl().AddText();
        const Rect r = ObjectAt(Copy().objects->GetCount() - 1)->GetTemplateRect();
        EXPECT_GE(r.right, r.left) << "width " << width;
        EXPECT_GE(r.left, 0) << "width " << width;
        EXPECT_LE(r.right, width) << "width " << width;
    }
}

TEST_F(LayoutCtrlTest, TheMenuIsMadeInTheCurrentLanguage)
{
    Open(Rect{0, 0, 800, 400});
    // Each language id is paired with the texts its menu must show.
    for (const auto& [language, del, property] :
         {std::tuple{101, "Delete", "Property"}, std::tuple{100, "삭제", "속성"}})
    {
        CStringRSCHelper::Instance().SetLanguage(language);
        const std::unique_ptr<QMenu> menu = Ctrl().MakeContextMenu();
        const QList<QAction*> actions = menu->actions();
        // The menu must hold Delete, a separator and Property, each command carried in its
        // action's data.
        ASSERT_EQ(actions.size(), 3);
        EXPECT_EQ(actions[0]->text(), QString::fromUtf8(del));
        EXPECT_EQ(actions[0]->data().toInt(), CommandDeleteObject);
        EXPECT_TRUE(actions[1]->isSeparator());
        EXPECT_EQ(actions[2]->text(), QString::fromUtf8(property));
        EXPECT_EQ(actions[2]->data().toInt(), CommandObjectProperty);
    }
}

TEST_F(LayoutCtrlTest, DeleteAsksFirstAndForgetsTheObjectAndItsHandle)
{
    CImageExLayoutCtrl& ctrl = Open(Rect{0, 0, 800, 400});
    int menus = 0;
    // Stands in for showing the menu: counts each run and always answers Delete.
    ctrl.runMenu = [&menus](QMenu&, QPoint)
    {
        ++menus;
        return CommandDeleteObject;
    };
    Click(QPoint(200, 200));
    ASSERT_EQ(ctrl.SelectedObject(), ObjectAt(1));

    // The first confirmation is refused, so the caption stays and only the prompt is logged.
    prompts->confirms = {false};
    RightClick(QPoint(200, 200));
    EXPECT_EQ(Copy().objects->GetCount(), 2);
    EXPECT_EQ(prompts->log, QStringList{"confirm: Do you want to delete the selected Text?"});

    prompts->confirms = {true};
    RightClick(QPoint(200, 200));
    EXPECT_EQ(menus, 2);
    ASSERT_EQ(Copy().objects->GetCount(), 1);
    EXPECT_EQ(ObjectAt(0)->GetObjectKind(), KindImage);
    EXPECT_EQ(ctrl.SelectedObject(), nullptr);
    // Deleting also clears the selection and the handle, so the move that follows cannot drag a
    // deleted object.
    EXPECT_EQ(ctrl.HandleCode(), HandleNone);
    // A drag right after it moves nothing.
    const Rect picture = ObjectAt(0)->GetDisplayRect();
    MoveTo(QPoint(200, 200));
    EXPECT_EQ(ObjectAt(0)->GetDisplayRect(), picture);
}

TEST_F(LayoutCtrlTest, ARightClickOnEmptySpaceClearsTheSelectionAndItsCommandsDoNothing)
{
    CImageExLayoutCtrl& ctrl = OpenWithOnePicture();
    int menus = 0;
    ctrl.runMenu = [&menus](QMenu&, QPoint)
    {
        ++menus;
        return CommandDeleteObject;
    };
    // Without a selection no menu opens.
    RightClick(QPoint(20, 20));
    // A right click on empty space with nothing selected opens no menu.
    EXPECT_EQ(menus, 0);

    Click(QPoint(200, 110));
    prompts->confirms = {true};
    RightClick(QPoint(20, 20));
    // With a selection the menu still runs once, but the click clears the selection first. Delete
    // then removes nothing and asks nothing.
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(ctrl.SelectedObject(), nullptr);
    EXPECT_EQ(Copy().objects->GetCount(), 1);
    EXPECT_TRUE(prompts->log.isEmpty());
}

TEST_F(LayoutCtrlTest, PropertyOpensTheObjectsPopupAndTakesItsRectangle)
{
    CImageExLayoutCtrl& ctrl = Open(Rect{0, 0, 800, 400});
    // Answers in order: the first property popup is cancelled and the second returns this
    // rectangle.
    prompts->objectProperties = {std::nullopt, Rect{20, 30, 220, 130}};
    Click(QPoint(200, 200));
    QTest::mouseDClick(&ctrl, Qt::LeftButton, {}, ctrl.ToControl(QPoint(200, 200)));
    EXPECT_EQ(prompts->log, QStringList{"object properties: Property (Text)"});
    // The cancelled popup leaves the caption's rectangle as the default made for 800 x 400.
    EXPECT_EQ(ObjectAt(1)->GetTemplateRect(), (Rect{10, 257, 790, 390}));

    ctrl.runMenu = [](QMenu&, QPoint)
    {
        return CommandObjectProperty;
    };
    RightClick(QPoint(200, 200));
    EXPECT_EQ(ObjectAt(1)->GetTemplateRect(), (Rect{20, 30, 220, 130}));
    // The display rectangle is derived from the returned template rectangle through the document's
    // scale.
    EXPECT_EQ(ObjectAt(1)->GetDisplayRect(),
              GetEditorContext().document->layers->Scale().ToDisplayRect(Rect{20, 30, 220, 130}));
}

TEST_F(LayoutCtrlTest, TheAreaShowsTheObjectsAndFramesTheSelection)
{
    CImageExLayoutCtrl& ctrl = OpenWithOnePicture();
    const QPoint origin = ctrl.geometry().topLeft();
    const QPoint inside = origin + ctrl.ToControl(QPoint(200, 110));
    const QPoint edge = origin + ctrl.ToControl(QPoint(100, 110));
    // Grey background inside, with a black pixel at the area's origin.
    EXPECT_EQ(PixelOf(*popup, origin + QPoint(20, 20)), QColor(225, 225, 225));
    EXPECT_EQ(PixelOf(*popup, origin), QColor(0, 0, 0));
    // The picture's colour at the layer opacity over the grey.
    const QColor fill = PixelOf(*popup, inside);
    EXPECT_GT(fill.green(), fill.blue() + 60);
    // Before the click, the picture's edge does not show the selection frame colour; after the
    // click it does.
    EXPECT_NE(PixelOf(*popup, edge), QColor(0, 0, 175));

    Click(QPoint(200, 110));
    EXPECT_EQ(PixelOf(*popup, edge), QColor(0, 0, 175));
}

TEST_F(LayoutCtrlTest, WithoutALayerCopyTheAreaIgnoresTheMouseAndTheAddButtons)
{
    // A layout area with no layer copy: clicks, add calls and Delete must all be ignored, with no
    // drag started and no prompt raised.
    CImageExLayoutCtrl ctrl(GetEditorContext(), nullptr);
    ctrl.Place(QRect(0, 0, 310, 172), nullptr);
    ctrl.show();
    QTest::mouseClick(&ctrl, Qt::LeftButton, {}, QPoint(100, 100));
    ctrl.AddImage();
    ctrl.AddText();
    ctrl.RunCommand(CommandDeleteObject);
    EXPECT_EQ(ctrl.EditedCopy(), nullptr);
    EXPECT_FALSE(ctrl.IsDragging());
    EXPECT_TRUE(prompts->log.isEmpty());
}
} // namespace
