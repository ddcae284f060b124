/*
 * Fills an EditorViewMakers with one pair per view: make builds the widget under the given parent
 * with the editor context, and initialUpdate runs on that widget afterwards. Each initialUpdate
 * casts straight to the type its own make built, so the two lambdas of a pair must stay matched.
 */
#include "StandardViewMakers.h"

#include "canvas/CPaneloraEditorView.h"
#include "canvas/CViewLayerWnd.h"
#include "canvas/CViewTemplateWnd.h"
#include "dialogs/CViewResourceWnd.h"

EditorViewMakers StandardViewMakers()
{
    EditorViewMakers makers;
    makers.start.make = [](CEditorContext& context, QWidget* parent) -> QWidget*
    {
        auto* view = new CPaneloraEditorView(context, parent);
        // Template Design closes the start screen.
        QObject::connect(view, &CPaneloraEditorView::templateDesignChosen, parent, &QWidget::close);
        return view;
    };
    makers.start.initialUpdate = [](QWidget& view)
    {
        auto& start = static_cast<CPaneloraEditorView&>(view);
        // The start screen lays itself out for its parent's size when it has a parent, else for
        // its own.
        start.OnInitialUpdate(start.parentWidget() != nullptr ? start.parentWidget()->size()
                                                              : start.size());
    };
    makers.canvas.make = [](CEditorContext& context, QWidget* parent) -> QWidget*
    {
        return new CViewTemplateWnd(context, parent);
    };
    makers.canvas.initialUpdate = [](QWidget& view)
    {
        // The canvas's first update is the same fitting of itself and its frame that follows a
        // canvas size change.
        static_cast<CViewTemplateWnd&>(view).LayoutCanvasFrame();
    };
    makers.layers.make = [](CEditorContext& context, QWidget* parent) -> QWidget*
    {
        return new CViewLayerWnd(context, parent);
    };
    makers.layers.initialUpdate = [](QWidget& view)
    {
        static_cast<CViewLayerWnd&>(view).OnInitialUpdate();
    };
    makers.resources.make = [](CEditorContext& context, QWidget* parent) -> QWidget*
    {
        return new CViewResourceWnd(context, parent);
    };
    makers.resources.initialUpdate = [](QWidget& view)
    {
        static_cast<CViewResourceWnd&>(view).OnInitialUpdate();
    };
    return makers;
}
