#include "TestSupport.h"
#include "dialogs/PopupTestSupport.h"

#include "canvas/CPaneloraEditorView.h"
#include "canvas/CViewTemplateWnd.h"
#include "dialogs/CPopupPrompts.h"
#include "dialogs/CViewResourceWnd.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/CMainFrame.h"
#include "editor/DataFolders.h"
#include "editor/Settings.h"
#include "editor/StandardViewMakers.h"
#include "model/CObjectLayerList.h"
#include "templatefile/TemplateFile.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// A key as the keyboard gives it: to the widget that has the focus, else to the active window,
// once what the last key started has been handled.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QCoreApplication::processEvents();
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr)
        target = QApplication::activeWindow();
    ASSERT_NE(target, nullptr) << "nothing takes the keyboard";
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

void Type(const QString& text)
{
    Press(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// The editor as the program makes it, with its real popups and file dialogs, used with the
// keyboard alone.
class KeyboardOnlyTest : public EditorTest
{
protected:
    void SetUp() override
    {
        frame.reset();
        prompts.reset();
        EditorTest::SetUp();
        QDir(GetDataRoot()).removeRecursively();
        PrepareDataFolders();
        prompts = std::make_unique<CPopupPrompts>(Context());
        Context().SetPrompts(prompts.get());
        frame = std::make_unique<CMainFrame>(Context(), StandardViewMakers());
        frame->resize(1600, 900);
        frame->ShowStartScreen();
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }

    void TearDown() override
    {
        Context().SetPrompts(nullptr);
        Context().document->ClearUndo();
        frame.reset();
        prompts.reset();
    }

    static CEditorContext& Context() { return GetEditorContext(); }

    // F6 until the keyboard is in the pane whose view is `view`.
    static void ReachPane(QWidget* view)
    {
        for (int i = 0; i < 4 && QApplication::focusWidget() != view; ++i)
            Press(Qt::Key_F6);
        ASSERT_EQ(QApplication::focusWidget(), view);
    }

    std::unique_ptr<CPopupPrompts> prompts;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(KeyboardOnlyTest, ATemplateOfEveryKindIsMadePlacedAndSavedWithTheKeyboardAlone)
{
    // The start screen: Tab reaches Template Design, Space chooses it.
    auto* start = qobject_cast<CPaneloraEditorView*>(QApplication::focusWidget());
    ASSERT_NE(start, nullptr);
    Press(Qt::Key_Tab);
    EXPECT_EQ(start->KeyboardFocus(), 0);
    Press(Qt::Key_Space);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Context().mode, ModeTemplateDesign);
    ASSERT_EQ(frame->StartFrame(), nullptr);

    // New: the name is typed, Tab leads past the ratio to OK, Space presses it.
    {
        ModalDriver driver({[](QWidget& modal)
                            {
                                auto& form = static_cast<CPopUpDlg&>(modal);
                                ASSERT_EQ(QApplication::focusWidget(), form.EditOf(EditName));
                                Type(QStringLiteral("Keyboard lobby"));
                                Press(Qt::Key_Tab);
                                EXPECT_EQ(QApplication::focusWidget(),
                                          static_cast<QWidget*>(form.RatioList()));
                                Press(Qt::Key_Tab);
                                EXPECT_EQ(form.KeyboardFocus(), SkinOk);
                                Press(Qt::Key_Space);
                            }});
        Press(Qt::Key_N, Qt::ControlModifier);
        EXPECT_TRUE(driver.AllActed());
        EXPECT_EQ(driver.Unanswered(), 0);
    }
    ASSERT_EQ(Context().document->template_title, QStringLiteral("Keyboard lobby"));

    // The resource pane: Tab walks its buttons, Space adds a layer of each kind.
    auto* resources = dynamic_cast<CViewResourceWnd*>(Context().resource_view);
    ASSERT_NE(resources, nullptr);
    ReachPane(resources);
    for (int button = 0; button < CViewResourceWnd::kButtonCount; ++button)
    {
        Press(Qt::Key_Tab);
        EXPECT_EQ(resources->KeyboardFocus(), button);
        Press(Qt::Key_Space);
    }
    CObjectLayerList& layers = *Context().document->layers;
    ASSERT_EQ(layers.GetCount(), 6);
    for (std::int32_t kind = KindWallpaper; kind <= KindRss; ++kind)
        EXPECT_EQ(layers.CountKind(kind), 1) << kind;

    // The canvas: Tab walks to the Image layer, Enter opens its properties; X and Y are typed
    // and Enter on the framed OK accepts them.
    auto* canvas = dynamic_cast<CViewTemplateWnd*>(Context().template_view);
    ReachPane(canvas);
    while (layers.GetSelected() == nullptr || layers.GetSelected()->kind != KindImage)
        Press(Qt::Key_Tab);
    const Rect before = layers.GetSelected()->template_rect;
    {
        ModalDriver driver({[](QWidget& modal)
                            {
                                auto& property = static_cast<CPopUpDlg&>(modal);
                                EXPECT_EQ(property.Kind(), PopupObjectProperty);
                                ASSERT_EQ(QApplication::focusWidget(), property.EditOf(EditX));
                                Type(QStringLiteral("100"));
                                Press(Qt::Key_Tab);
                                Type(QStringLiteral("200"));
                                for (int i = 0; i < 3; ++i)
                                    Press(Qt::Key_Tab);
                                EXPECT_EQ(property.KeyboardFocus(), SkinOk);
                                Press(Qt::Key_Return);
                            }});
        Press(Qt::Key_Return);
        EXPECT_TRUE(driver.AllActed());
        EXPECT_EQ(driver.Unanswered(), 0);
    }
    const Rect placed = before.Offset(100 - before.left, 200 - before.top);
    EXPECT_EQ(layers.GetSelected()->template_rect, placed);

    // Save: the file dialog takes a typed name and Enter.
    {
        ModalDriver driver({[](QWidget& modal)
                            {
                                ASSERT_NE(qobject_cast<QFileDialog*>(&modal), nullptr);
                                ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()),
                                          nullptr);
                                Type(QStringLiteral("kb-lobby"));
                                Press(Qt::Key_Return);
                            }});
        Press(Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(driver.AllActed());
        EXPECT_EQ(driver.Unanswered(), 0);
    }
    const QString saved = Context().document->template_path;
    EXPECT_EQ(QFileInfo(saved).fileName(), QStringLiteral("kb-lobby.tmplt"));
    EXPECT_EQ(Context().document->modified(), 0);

    // What was saved is what was made.
    ASSERT_TRUE(OpenTemplateFile(Doc(), saved));
    ASSERT_EQ(layers.GetCount(), 6);
    for (std::int32_t kind = KindWallpaper; kind <= KindRss; ++kind)
        EXPECT_EQ(layers.CountKind(kind), 1) << kind;
    for (const auto& layer : layers)
    {
        if (layer->kind == KindImage)
        {
            EXPECT_EQ(layer->template_rect, placed);
        }
    }
}
} // namespace
