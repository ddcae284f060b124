#include "PaneOperations.h"

#include "CEditorContext.h"
#include "EditorWindows.h"

#include <QString>

namespace
{
struct PaneEntries
{
    IPaneFactory*& factory;
    IPaneFrame*& frame;
    std::int32_t& visible;
};

PaneEntries EntriesOf(CEditorContext& context, Pane pane)
{
    switch (pane)
    {
    case Pane::Template:
        return {context.template_doc_template, context.template_frame,
                context.template_pane_visible};
    case Pane::Layer:
        return {context.layer_doc_template, context.layer_frame, context.layer_pane_visible};
    default:
        return {context.resource_doc_template, context.resource_frame,
                context.resource_pane_visible};
    }
}

// Hides the pane's frame, or brings it up (making it when it is gone); true when an existing frame
// was brought up, so that the caller can refresh what it shows.
bool ShowPane(CEditorContext& context, Pane pane, bool show)
{
    PaneEntries entries = EntriesOf(context, pane);
    if (!show)
    {
        if (entries.frame != nullptr)
            entries.frame->ShowPane(false);
        return false;
    }
    if (entries.frame != nullptr)
    {
        entries.frame->BringPaneToTop();
        entries.frame->ShowPane(true);
        return true;
    }
    if (entries.factory == nullptr)
        return false;
    IPaneFrame* frame = entries.factory->CreatePaneFrame();
    // The factory may already have entered the frame while it made the view.
    entries.frame = frame;
    if (frame != nullptr)
        frame->ShowPane(true);
    return false;
}
} // namespace

QString TemplatePaneCaption(const CEditorContext& context)
{
    return QStringLiteral("%1 (%2 x %3)")
        .arg(context.template_title)
        .arg(context.template_width)
        .arg(context.template_height);
}

void ShowTemplatePane(CEditorContext& context, bool show)
{
    if (ShowPane(context, Pane::Template, show) && context.template_view != nullptr)
    {
        context.InvalidateCanvasView();
        context.template_frame->SetPaneCaption(TemplatePaneCaption(context));
    }
}

void ShowLayerPane(CEditorContext& context, bool show)
{
    if (ShowPane(context, Pane::Layer, show))
        context.InvalidateLayerView();
}

void ShowResourcePane(CEditorContext& context, bool show)
{
    ShowPane(context, Pane::Resource, show);
}

void TogglePane(CEditorContext& context, Pane pane)
{
    if (context.mode != ModeTemplateDesign && context.mode != ModeSlideCreation)
        return;
    PaneEntries entries = EntriesOf(context, pane);
    // A pane whose frame the user closed comes back on the next toggle.
    entries.visible = entries.frame == nullptr || entries.visible == 0 ? 1 : 0;
    const bool show = entries.visible != 0;
    switch (pane)
    {
    case Pane::Template:
        ShowTemplatePane(context, show);
        break;
    case Pane::Layer:
        ShowLayerPane(context, show);
        break;
    case Pane::Resource:
        ShowResourcePane(context, show);
        break;
    }
}

bool IsPaneChecked(const CEditorContext& context, Pane pane)
{
    PaneEntries entries = EntriesOf(const_cast<CEditorContext&>(context), pane);
    return context.mode != ModeContentsEdit && entries.frame != nullptr && entries.visible != 0;
}
