#include "PaneOperations.h"

#include "CEditorContext.h"
#include "EditorWindows.h"
#include "document/TemplateDocument.h"
#include "templatefile/FilePath.h"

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
    // A title of any length is kept whole but shown bounded: eliding millions of characters in
    // a caption would stall the window.
    return QStringLiteral("%1 (%2 x %3)")
        .arg(BoundedForDisplay(context.document->template_title))
        .arg(context.document->template_width)
        .arg(context.document->template_height);
}

void SetPaneShown(CEditorContext& context, Pane pane, bool show)
{
    EntriesOf(context, pane).visible = show ? 1 : 0;
    if (!ShowPane(context, pane, show))
        return;
    // A frame that was there already shows what it held: bring it up to date.
    switch (pane)
    {
    case Pane::Template:
        if (context.template_view != nullptr)
        {
            context.InvalidateCanvasView();
            context.template_frame->SetPaneCaption(TemplatePaneCaption(context));
        }
        break;
    case Pane::Layer:
        context.InvalidateLayerView();
        break;
    case Pane::Resource:
        break;
    }
}

void ShowAllPanes(CEditorContext& context)
{
    for (const Pane pane : {Pane::Template, Pane::Layer, Pane::Resource})
        SetPaneShown(context, pane, true);
}

void TogglePane(CEditorContext& context, Pane pane)
{
    if (context.mode != ModeTemplateDesign && context.mode != ModeSlideCreation)
        return;
    const PaneEntries entries = EntriesOf(context, pane);
    // A pane whose frame the user closed comes back on the next toggle.
    SetPaneShown(context, pane, entries.frame == nullptr || entries.visible == 0);
}

bool IsPaneChecked(const CEditorContext& context, Pane pane)
{
    PaneEntries entries = EntriesOf(const_cast<CEditorContext&>(context), pane);
    return context.mode != ModeContentsEdit && entries.frame != nullptr && entries.visible != 0;
}
