#include "ScriptedPrompts.h"
#include "TestSupport.h"
#include "WidgetTestSupport.h"

#include "canvas/CViewTemplateWnd.h"
#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"

#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// A canvas of 1280 x 720 (a 1920 x 1080 template on a 1920 x 1080 screen) in a window of its own.
class CanvasViewTest : public EditorTest
{
protected:
    void SetUp() override
    {
        view.reset();
        prompts.reset();
        EditorTest::SetUp();
        prompts = std::make_unique<ScriptedPrompts>();
        view = std::make_unique<CViewTemplateWnd>(Context());
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    void TearDown() override
    {
        view.reset();
        prompts.reset();
    }

    static CEditorContext& Context() { return GetEditorContext(); }
    static CObjectLayerList& Layers() { return *Context().layers; }

    static CObjectLayer* Add(std::int32_t kind, const Rect& display)
    {
        auto layer = std::make_unique<CObjectLayer>();
        layer->kind = kind;
        layer->SetDisplayRect(display, 0, 0);
        layer->SetName(MakeLayerName(kind, Layers().NextNumber(kind)));
        CObjectLayer* added = Layers().Append(std::move(layer));
        Context().InvalidateCanvasView();
        return added;
    }

    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<CViewTemplateWnd> view;
};

TEST_F(CanvasViewTest, TheClientAreaIsExactlyTheCanvas)
{
    EXPECT_EQ(view->size(), QSize(1280, 720));
    EXPECT_EQ(Context().template_view, view.get());
    view.reset();
    EXPECT_EQ(Context().template_view, nullptr);
}
} // namespace
