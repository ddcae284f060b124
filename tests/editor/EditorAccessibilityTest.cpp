/*
 * Drives the whole main frame, built with the standard view makers, through Qt's accessibility
 * interfaces. The tests check that assistive tools see the start screen, canvas, resource pane and
 * layer pane with the expected roles, names, states and actions in English and Korean. Each test
 * starts on the start screen. MakeTemplateWithEveryKind enters Template Design, creates a 1920 x
 * 1080 template through a scripted answer and adds one layer of each kind. Actions are run through
 * the accessible interfaces and checked against the document's layer list, and model changes are
 * checked against the events an AccessibleEventLog records. Each log is created before the
 * template is built and cleared before the step under test.
 */
#include "AccessibilitySupport.h"
#include "ScriptedPrompts.h"
#include "TestSupport.h"

#include "canvas/CLayerItemsListCtrl.h"
#include "canvas/CViewLayerWnd.h"
#include "canvas/ObjectOperations.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/CMainFrame.h"
#include "editor/Settings.h"
#include "editor/StandardViewMakers.h"
#include "model/CObjectLayerList.h"

#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// What assistive tools must hear, word for word, in each language.
struct Spoken
{
    // Compared with the value given to SetLanguage; each Spoken's text is in that language.
    std::int32_t language;
    const char* startScreen;
    // In the order the start screen lists its buttons.
    const char* modes[3];
    const char* canvas;
    const char* resource;
    // Indexed by layer kind from Wallpaper to RSS, the order in which the layers are added and
    // shown.
    const char* kinds[6];
    const char* layerWindow;
    // Layer tab first, then Sequence.
    const char* tabs[2];
    const char* opacity;
    const char* visible;
    const char* locked;
    const char* lockLayer;
    const char* deleteLayer;
    // The Image layer at (10, 20), 300 x 200.
    const char* imageDescription;
};

// These are the exact names tools must get, so a changed label or translation must change here
// too.
const Spoken kEnglish{LanguageEnglish,
                      "Start Screen",
                      {"Template Design", "Slide Creation", "Contents Edit"},
                      "Canvas",
                      "Resource",
                      {"Wallpaper", "Image", "Text", "Image+Text", "Video", "RSS"},
                      "Layer Window",
                      {"Layer", "Sequence"},
                      "Opacity",
                      "Visible",
                      "Locked",
                      "Lock Layer",
                      "Delete Layer",
                      "Image, X 10, Y 20, Width 300, Height 200"};

// Field by field in the same order as kEnglish.
const Spoken kKorean{LanguageKorean,
                     "시작 화면",
                     {"템플릿 디자인", "슬라이드 생성", "컨텐츠 편집"},
                     "캔버스",
                     "리소스",
                     {"배경이미지", "이미지", "텍스트", "이미지+텍스트", "비디오", "뉴스피드"},
                     "레이어 창",
                     {"레이어", "편집 순서"},
                     "투명도",
                     "보이기",
                     "잠김",
                     "레이어 잠금",
                     "레이어 삭제",
                     "이미지, X 10, Y 20, 가로 300, 세로 200"};

QString Text(const char* utf8)
{
    // The Korean literals are stored as UTF-8 bytes in the source, so they are decoded as UTF-8.
    return QString::fromUtf8(utf8);
}

QStringList Texts(std::initializer_list<const char*> utf8)
{
    QStringList texts;
    for (const char* text : utf8)
        texts << Text(text);
    return texts;
}

// The whole editor, as the program makes it, on its start screen.
class EditorAccessibilityTest : public EditorTest
{
protected:
    void SetUp() override
    {
        frame.reset();
        prompts.reset();
        EditorTest::SetUp();
        prompts = std::make_unique<ScriptedPrompts>();
        frame = std::make_unique<CMainFrame>(Context(), StandardViewMakers());
        frame->resize(1600, 900);
        frame->show();
        // The frame must be the active window for the focus and key tests to reach its widgets.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        frame->ShowStartScreen();
    }

    void TearDown() override
    {
        // Undo history is cleared before the frame that shows the document is destroyed.
        Context().document->ClearUndo();
        frame.reset();
        prompts.reset();
        // Later tests look parts up by their English names, so the language goes back to English.
        Context().SetLanguage(LanguageEnglish);
    }

    static CEditorContext& Context() { return GetEditorContext(); }
    // The frame's accessible interface, where every FindAccessible search starts.
    QAccessibleInterface* Root() const
    {
        return QAccessible::queryAccessibleInterface(frame.get());
    }

    // Template Design with a new template holding one layer of each kind, the Image layer at
    // (10, 20), 300 x 200.
    void MakeTemplateWithEveryKind()
    {
        frame->StartFrame()->close();
        // Lets the start screen's close take effect before the mode changes.
        QCoreApplication::processEvents();
        frame->Action(CommandTemplateDesign)->trigger();
        // The scripted answer for the New dialog; its name and size reappear as the canvas
        // description "Lobby (1920 x 1080)".
        prompts->newTemplates = {NewTemplateForm{QStringLiteral("Lobby"), 1920, 1080}};
        frame->Action(CommandNew)->trigger();
        // Kinds are added in order, so list position k holds kind k: 0 is Wallpaper and 5 is RSS.
        // The last one added, RSS, ends up selected.
        for (std::int32_t kind = KindWallpaper; kind <= KindRss; ++kind)
            AddLayerOfKind(Context(), kind);
        CObjectLayer* const image = Context().document->layers->GetAt(1);
        // Left, top, right, bottom: 310 - 10 gives width 300 and 220 - 20 gives height 200, which
        // is the spoken "X 10, Y 20, Width 300, Height 200".
        image->SetTemplateRect(Rect{10, 20, 310, 220}, DocScale(), 0);
        Context().RepaintLayerViews();
    }

    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(EditorAccessibilityTest, TheStartScreenOffersItsThreeModesByNameInEachLanguage)
{
    for (const Spoken& spoken : {kEnglish, kKorean})
    {
        Context().SetLanguage(spoken.language);
        QAccessibleInterface* const start =
            FindAccessible(Root(), QAccessible::Pane, Text(spoken.startScreen));
        ASSERT_NE(start, nullptr) << spoken.language;
        EXPECT_EQ(ChildNames(start, QAccessible::Button),
                  Texts({spoken.modes[0], spoken.modes[1], spoken.modes[2]}));
        for (int i = 0; i < 3; ++i)
        {
            QAccessibleInterface* const button = start->child(i);
            // Only Template Design is enabled here; the other two stay focusable so tools can
            // still reach and read them.
            EXPECT_EQ(button->state().disabled, i != 0) << i;
            EXPECT_TRUE(button->state().focusable) << i;
            // Only the enabled button offers a press action.
            EXPECT_EQ(ActionsOf(button).contains(QAccessibleActionInterface::pressAction()), i == 0)
                << i;
            EXPECT_TRUE(button->rect().isValid()) << i;
        }
    }

    // Pressing Template Design does what a click does: the mode, and the start screen goes.
    QAccessibleInterface* const start =
        FindAccessible(Root(), QAccessible::Pane, Text(kKorean.startScreen));
    EXPECT_TRUE(DoAction(start->child(0), QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(Context().mode, ModeTemplateDesign);
    // The start screen is deleted later, so posted delete events are sent before checking that it
    // is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame->StartFrame(), nullptr);
    EXPECT_EQ(FindAccessible(Root(), QAccessible::Pane, Text(kKorean.startScreen)), nullptr);
}

TEST_F(EditorAccessibilityTest, DesignShowsTheCanvasLayersAndPanesByNameInEachLanguage)
{
    MakeTemplateWithEveryKind();
    for (const Spoken& spoken : {kEnglish, kKorean})
    {
        Context().SetLanguage(spoken.language);
        const auto kind = [&spoken](int k)
        {
            return Text(spoken.kinds[k]);
        };
        QStringList layerNames;
        for (int k = 0; k < 6; ++k)
            layerNames << kind(k) + QStringLiteral(" 01");

        // The canvas: the layers, bottom first, with kind, position and size.
        QAccessibleInterface* const canvas =
            FindAccessible(Root(), QAccessible::Graphic, Text(spoken.canvas));
        ASSERT_NE(canvas, nullptr) << spoken.language;
        // The description is the template's name and size, the same in both languages.
        EXPECT_EQ(canvas->text(QAccessible::Description), QStringLiteral("Lobby (1920 x 1080)"));
        EXPECT_EQ(ChildNames(canvas, QAccessible::Graphic), layerNames);
        EXPECT_EQ(canvas->child(1)->text(QAccessible::Description), Text(spoken.imageDescription));
        // Canvas children go bottom first, so child 5 is RSS.
        EXPECT_TRUE(canvas->child(5)->state().selected) << "the last layer added";
        EXPECT_FALSE(canvas->child(0)->state().movable) << "a Wallpaper stays";
        EXPECT_TRUE(canvas->child(1)->state().movable);

        // The resource pane: a button per kind.
        QAccessibleInterface* const resource =
            FindAccessible(Root(), QAccessible::ToolBar, Text(spoken.resource));
        ASSERT_NE(resource, nullptr);
        EXPECT_EQ(ChildNames(resource, QAccessible::Button),
                  QStringList({kind(0), kind(1), kind(2), kind(3), kind(4), kind(5)}));

        // The layer pane: tabs, the labelled opacity box, the rows with their two check boxes,
        // the lock and delete buttons.
        QAccessibleInterface* const pane =
            FindAccessible(Root(), QAccessible::Pane, Text(spoken.layerWindow));
        ASSERT_NE(pane, nullptr);
        ASSERT_GE(pane->childCount(), 6);
        QAccessibleInterface* const tabs = pane->child(0);
        EXPECT_EQ(tabs->role(), QAccessible::PageTabList);
        EXPECT_EQ(ChildNames(tabs, QAccessible::PageTab), Texts({spoken.tabs[0], spoken.tabs[1]}));
        EXPECT_TRUE(tabs->child(0)->state().selected);
        QAccessibleInterface* const label =
            FindAccessible(pane, QAccessible::StaticText, Text(spoken.opacity));
        ASSERT_EQ(LabelledBy(label).size(), 1u);
        QAccessibleInterface* const box = LabelledBy(label).front();
        EXPECT_EQ(box->role(), QAccessible::EditableText);
        EXPECT_EQ(box->text(QAccessible::Name), Text(spoken.opacity));
        // The box's value belongs to the selected layer, RSS.
        EXPECT_EQ(box->text(QAccessible::Value), QStringLiteral("50"));

        QAccessibleInterface* const list =
            FindAccessible(pane, QAccessible::List, Text(spoken.tabs[0]));
        ASSERT_NE(list, nullptr);
        // The layer list shows the top layer first, the reverse of the canvas order.
        QStringList topFirst = layerNames;
        std::reverse(topFirst.begin(), topFirst.end());
        EXPECT_EQ(ChildNames(list, QAccessible::ListItem), topFirst);
        QAccessibleInterface* const topRow = list->child(0);
        EXPECT_TRUE(topRow->state().selected);
        EXPECT_EQ(topRow->text(QAccessible::Description), kind(5));
        EXPECT_EQ(ChildNames(topRow, QAccessible::CheckBox),
                  Texts({spoken.visible, spoken.locked}));
        EXPECT_TRUE(topRow->child(0)->state().checked);
        EXPECT_FALSE(topRow->child(1)->state().checked);
        // Row 5 is the bottom row, Wallpaper, whose lock box is disabled.
        EXPECT_TRUE(list->child(5)->child(1)->state().disabled) << "a Wallpaper is never locked";
        // The six rows come first and the scroll bar after them.
        EXPECT_EQ(list->child(6)->role(), QAccessible::ScrollBar);

        EXPECT_EQ(ChildNames(pane, QAccessible::Button),
                  Texts({spoken.lockLayer, spoken.deleteLayer}));
    }
}

TEST_F(EditorAccessibilityTest, EveryControlDoesWhatAClickOnItDoes)
{
    MakeTemplateWithEveryKind();
    CObjectLayerList& layers = *Context().document->layers;
    QAccessibleInterface* const root = Root();

    // Selecting a layer on the canvas selects it everywhere.
    QAccessibleInterface* const canvas = FindAccessible(root, QAccessible::Graphic, "Canvas");
    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    // Canvas child 2 is the Text layer.
    EXPECT_TRUE(DoAction(canvas->child(2), press));
    EXPECT_EQ(layers.GetSelected(), layers.GetAt(2));
    QAccessibleInterface* const list = FindAccessible(root, QAccessible::List, "Layer");
    // Rows are reversed: with six layers, the row from the top is 5 minus the list position, so
    // position 2 is row 3.
    EXPECT_TRUE(list->child(3)->state().selected) << "row 3 from the top is list position 2";

    // A row selects its layer; its check boxes show, hide, lock and unlock it, one step each.
    EXPECT_TRUE(DoAction(list->child(4), press));
    EXPECT_EQ(layers.GetSelected(), layers.GetAt(1));
    EXPECT_TRUE(DoAction(list->child(4)->child(0), toggle));
    // One toggle must change the value by one step, here from visible to hidden.
    EXPECT_EQ(layers.GetAt(1)->visible, 0);
    EXPECT_FALSE(list->child(4)->child(0)->state().checked);
    EXPECT_TRUE(canvas->child(1)->state().invisible);
    EXPECT_TRUE(DoAction(list->child(4)->child(1), toggle));
    EXPECT_EQ(layers.GetAt(1)->locked, 1);
    EXPECT_FALSE(canvas->child(1)->state().movable);
    // The Wallpaper's lock box offers no action at all, not just a disabled one.
    EXPECT_TRUE(ActionsOf(list->child(5)->child(1)).isEmpty()) << "a Wallpaper's lock";

    // The lock button follows the selected layer; a locked layer is unlocked by it.
    QAccessibleInterface* const lock = FindAccessible(root, QAccessible::Button, "Lock Layer");
    // Checked because the selected Image layer was locked just above.
    EXPECT_TRUE(lock->state().checked);
    EXPECT_TRUE(DoAction(lock, toggle));
    EXPECT_EQ(layers.GetAt(1)->locked, 0);
    EXPECT_FALSE(lock->state().checked);

    // The Sequence tab orders the list by sequence and names it so.
    QAccessibleInterface* const tabs = list->parent()->child(0);
    EXPECT_TRUE(DoAction(tabs->child(1), press));
    EXPECT_EQ(Context().layer_pane_tab, 1);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Sequence"));
    // In sequence order Wallpaper comes first, unlike the top-first Layer tab.
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), QStringLiteral("Wallpaper 01"));
    EXPECT_TRUE(tabs->child(1)->state().selected);

    // A resource button adds a layer; the delete button asks, then deletes the selected one.
    QAccessibleInterface* const resource = FindAccessible(root, QAccessible::ToolBar, "Resource");
    // Resource child 1 is the Image button. The new layer is the second Image and becomes
    // selected.
    EXPECT_TRUE(DoAction(resource->child(1), press));
    EXPECT_EQ(layers.GetCount(), 7);
    EXPECT_EQ(canvas->childCount(), 7);
    EXPECT_EQ(layers.GetSelected()->name, QStringLiteral("Image 02"));
    // One scripted "yes" for the delete confirmation.
    prompts->confirms = {true};
    EXPECT_TRUE(DoAction(FindAccessible(root, QAccessible::Button, "Delete Layer"), press));
    EXPECT_EQ(prompts->log.last(),
              QStringLiteral("confirm: Do you want to delete the selected Image?"));
    EXPECT_EQ(layers.GetCount(), 6);
    // Six rows again, plus the scroll bar as the seventh child.
    EXPECT_EQ(list->childCount(), 7) << "six rows and the scroll bar";
    // No layer is selected after the delete, so the delete button is disabled.
    EXPECT_TRUE(FindAccessible(root, QAccessible::Button, "Delete Layer")->state().disabled);
}

TEST_F(EditorAccessibilityTest, SelectionVisibilityAndLockAreAnnounced)
{
    // Tools listen from the start; what they hear before the change looked at is dropped.
    AccessibleEventLog log;
    MakeTemplateWithEveryKind();
    QAccessibleInterface* const list = FindAccessible(Root(), QAccessible::List, "Layer");
    ASSERT_NE(list, nullptr);
    // The row of the Image layer (fifth from the top) and its check boxes, as a tool saw them.
    QAccessibleInterface* const imageRow = list->child(4);
    // Checks the row order before the test relies on row 4 being Image.
    ASSERT_EQ(imageRow->text(QAccessible::Name), QStringLiteral("Image 01"));
    // Unique ids let the same check boxes be fetched again later, proving the objects tools hold
    // are updated rather than replaced.
    const QAccessible::Id eye = QAccessible::uniqueId(imageRow->child(0));
    const QAccessible::Id lock = QAccessible::uniqueId(imageRow->child(1));
    // Picks state changes in which the checked flag is one of the changed states.
    const auto checkedChanged = [](const QAccessible::State& changed)
    {
        return changed.checked;
    };

    log.Clear();
    CObjectLayerList& layers = *Context().document->layers;
    // RSS was selected, so both the list and the canvas must announce Image added to and RSS
    // removed from the selection.
    layers.Select(layers.GetAt(1));
    for (const QAccessible::Role role : {QAccessible::ListItem, QAccessible::Graphic})
    {
        EXPECT_TRUE(log.Has(QAccessible::SelectionAdd, QStringLiteral("Image 01"), role)) << role;
        EXPECT_TRUE(log.Has(QAccessible::SelectionRemove, QStringLiteral("RSS 01"), role)) << role;
    }

    log.Clear();
    // The accessible list's object is the rows control, whose toggles are the same ones a click
    // makes.
    auto& rows = static_cast<CLayerItemsListCtrl&>(*list->object());
    rows.ToggleVisibleOfRow(4);
    EXPECT_TRUE(
        log.HasStateChange(QStringLiteral("Visible"), QAccessible::CheckBox, checkedChanged));
    EXPECT_FALSE(QAccessible::accessibleInterface(eye)->state().checked);
    // Hiding a layer must not send a checked change for its lock box.
    EXPECT_FALSE(
        log.HasStateChange(QStringLiteral("Locked"), QAccessible::CheckBox, checkedChanged));

    log.Clear();
    rows.ToggleLockOfRow(4);
    EXPECT_TRUE(
        log.HasStateChange(QStringLiteral("Locked"), QAccessible::CheckBox, checkedChanged));
    EXPECT_TRUE(QAccessible::accessibleInterface(lock)->state().checked);

    // Undo puts both back, and says so.
    log.Clear();
    // Two undos reverse the lock, then the visibility; each check box must get exactly one state
    // change.
    Context().document->Undo();
    Context().document->Undo();
    EXPECT_TRUE(QAccessible::accessibleInterface(eye)->state().checked);
    EXPECT_FALSE(QAccessible::accessibleInterface(lock)->state().checked);
    EXPECT_EQ(
        log.Count(QAccessible::StateChanged, QStringLiteral("Visible"), QAccessible::CheckBox), 1);
    EXPECT_EQ(log.Count(QAccessible::StateChanged, QStringLiteral("Locked"), QAccessible::CheckBox),
              1);
}

TEST_F(EditorAccessibilityTest, ALanguageSwitchRenamesWhatToolsHaveSeen)
{
    // Tools listen from the start; what they hear before the change looked at is dropped.
    AccessibleEventLog log;
    MakeTemplateWithEveryKind();
    QAccessibleInterface* const root = Root();
    // Every interface is visited and asked its name, as a tool would, so each part has been seen
    // before the language changes.
    for (QAccessibleInterface* const seen : Descendants(root))
        seen->text(QAccessible::Name);

    log.Clear();
    Context().SetLanguage(LanguageKorean);
    const QString image = Text("이미지 01");
    EXPECT_TRUE(log.Has(QAccessible::NameChanged, image, QAccessible::ListItem));
    EXPECT_TRUE(log.Has(QAccessible::NameChanged, image, QAccessible::Graphic));
    EXPECT_TRUE(log.Has(QAccessible::NameChanged, Text("이미지"), QAccessible::Button));
    EXPECT_TRUE(log.Has(QAccessible::NameChanged, Text("레이어"), QAccessible::List));
    EXPECT_EQ(FindAccessible(root, QAccessible::StaticText, Text("투명도")) != nullptr, true);
    // The opacity box's own accessible name follows the language, not just its label.
    EXPECT_EQ(dynamic_cast<CViewLayerWnd*>(Context().layer_view)->OpacityBox().accessibleName(),
              Text("투명도"));
    EXPECT_TRUE(log.Has(QAccessible::NameChanged, Text("캔버스"), QAccessible::Graphic));
    EXPECT_TRUE(log.Has(QAccessible::DescriptionChanged, image, QAccessible::Graphic));
    // A row is renamed once, not once for each change it goes through.
    EXPECT_EQ(log.Count(QAccessible::NameChanged, image, QAccessible::ListItem), 1);
    // The main window names the untitled template in Korean too.
    EXPECT_EQ(root->text(QAccessible::Name), Text("제목 없음* - PaneloraEditor"));
    EXPECT_TRUE(
        log.Has(QAccessible::NameChanged, Text("제목 없음* - PaneloraEditor"), root->role()));
}

TEST_F(EditorAccessibilityTest, TheCaptionAnnouncesUnsavedChanges)
{
    // Tools listen from the start; what they hear before the change looked at is dropped.
    AccessibleEventLog log;
    MakeTemplateWithEveryKind();
    // Makes the current state the saved one, so the caption has no asterisk.
    Context().document->MarkSaved();
    QAccessibleInterface* const window = Root();
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Untitled - PaneloraEditor"));

    log.Clear();
    AddLayerOfKind(Context(), KindText);
    EXPECT_TRUE(log.Has(QAccessible::NameChanged, QStringLiteral("Untitled* - PaneloraEditor"),
                        window->role()));
    log.Clear();
    // Undo returns to the saved state, so the asterisk goes and the caption is announced again.
    Context().document->Undo();
    EXPECT_TRUE(log.Has(QAccessible::NameChanged, QStringLiteral("Untitled - PaneloraEditor"),
                        window->role()));
}

TEST_F(EditorAccessibilityTest, LayersThatComeAndGoAreAnnouncedAndAGoneOneIsNoLongerThere)
{
    // Tools listen from the start; what they hear before the change looked at is dropped.
    AccessibleEventLog log;
    MakeTemplateWithEveryKind();
    QAccessibleInterface* const canvas = FindAccessible(Root(), QAccessible::Graphic, "Canvas");
    ASSERT_EQ(canvas->childCount(), 6);
    // RSS, the last layer added, is selected and is the one DeleteSelectedObject removes.
    const QAccessible::Id rss = QAccessible::uniqueId(canvas->child(5));

    log.Clear();
    prompts->confirms = {true};
    // The scripted "yes" answers the confirmation, and 1 layer is deleted.
    ASSERT_EQ(DeleteSelectedObject(Context()), 1);
    EXPECT_EQ(canvas->childCount(), 5);
    EXPECT_EQ(
        log.Count(QAccessible::ObjectDestroyed, QStringLiteral("RSS 01"), QAccessible::Graphic), 1);
    // The deleted layer's interface must no longer be found by its id.
    EXPECT_EQ(QAccessible::accessibleInterface(rss), nullptr) << "the part went with its layer";

    log.Clear();
    Context().document->Undo();
    EXPECT_EQ(canvas->childCount(), 6);
    EXPECT_TRUE(
        log.Has(QAccessible::ObjectCreated, QStringLiteral("RSS 01"), QAccessible::Graphic));
    // Undo brings RSS back as the selected layer.
    EXPECT_TRUE(log.Has(QAccessible::SelectionAdd, QStringLiteral("RSS 01"), QAccessible::Graphic));
    EXPECT_EQ(canvas->child(5)->text(QAccessible::Name), QStringLiteral("RSS 01"));
}

TEST_F(EditorAccessibilityTest, TheLayerTheKeyboardMovesIsTheFocusedOne)
{
    // Tools listen from the start; what they hear before the change looked at is dropped.
    AccessibleEventLog log;
    MakeTemplateWithEveryKind();
    auto* const canvas = dynamic_cast<QWidget*>(Context().template_view);
    QAccessibleInterface* const graphic = QAccessible::queryAccessibleInterface(canvas);
    canvas->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(canvas->hasFocus());
    // With the canvas focused, focus is on the selected layer, RSS.
    EXPECT_EQ(graphic->focusChild(), graphic->child(5));
    EXPECT_TRUE(graphic->child(5)->state().focused);

    log.Clear();
    // Tab from the last layer wraps round to the first, Wallpaper.
    QTest::keyClick(canvas, Qt::Key_Tab);
    EXPECT_TRUE(log.Has(QAccessible::Focus, QStringLiteral("Wallpaper 01"), QAccessible::Graphic));
    EXPECT_EQ(graphic->focusChild(), graphic->child(0));
    EXPECT_FALSE(graphic->child(5)->state().focused);
}

TEST_F(EditorAccessibilityTest, APartWhoseLayerWentWhileNobodyListenedIsInvalidThenDropped)
{
    // No log exists here, so no tool is listening while the layer is deleted.
    MakeTemplateWithEveryKind();
    QAccessibleInterface* const canvas = FindAccessible(Root(), QAccessible::Graphic, "Canvas");
    const QAccessible::Id rss = QAccessible::uniqueId(canvas->child(5));
    prompts->confirms = {true};
    ASSERT_EQ(DeleteSelectedObject(Context()), 1);
    QAccessibleInterface* const gone = QAccessible::accessibleInterface(rss);
    ASSERT_NE(gone, nullptr);
    // The part stays registered but is invalid, with no name or actions to give.
    EXPECT_FALSE(gone->isValid());
    EXPECT_TRUE(gone->text(QAccessible::Name).isEmpty());
    EXPECT_TRUE(ActionsOf(gone).isEmpty());

    // Once a tool listens, the next change starts from how things are, without the gone part.
    AccessibleEventLog log;
    // The first change after a tool starts listening drops the gone part from the canvas.
    Context().document->layers->Select(Context().document->layers->GetAt(0));
    EXPECT_EQ(QAccessible::accessibleInterface(rss), nullptr);
    EXPECT_EQ(canvas->childCount(), 5);
    // The count for an empty name with no role must be zero: the drop is not announced as an
    // object destroyed.
    EXPECT_EQ(log.Count(QAccessible::ObjectDestroyed, QString(), QAccessible::NoRole), 0);
}

TEST_F(EditorAccessibilityTest, AToolThatStartsListeningHearsWhereTheKeyboardIs)
{
    QWidget* const start = frame->StartFrame()->widget();
    start->setFocus(Qt::OtherFocusReason);
    ASSERT_NE(FindAccessible(Root(), QAccessible::Pane, "Start Screen"), nullptr);
    // This first Tab, made while no log listens, moves focus onto the button before Slide
    // Creation, so the later ones land on Slide Creation and then Contents Edit.
    QTest::keyClick(start, Qt::Key_Tab); // while nobody listens

    AccessibleEventLog log;
    QTest::keyClick(start, Qt::Key_Tab);
    EXPECT_TRUE(log.Has(QAccessible::Focus, QStringLiteral("Slide Creation"), QAccessible::Button));
    log.Clear();
    QTest::keyClick(start, Qt::Key_Tab);
    EXPECT_TRUE(log.Has(QAccessible::Focus, QStringLiteral("Contents Edit"), QAccessible::Button));
    // The earlier focus is not repeated when focus moves on.
    EXPECT_FALSE(
        log.Has(QAccessible::Focus, QStringLiteral("Slide Creation"), QAccessible::Button));
}
} // namespace
