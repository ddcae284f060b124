#pragma once

class CEditorContext;

// The three panes of Template Design: the Template Window (the canvas), the Layer Window and the
// Resource Window. Showing a pane whose frame is gone makes it anew through the pane's factory.
enum class Pane
{
    Template,
    Layer,
    Resource,
};

void ShowTemplatePane(CEditorContext& context, bool show);
void ShowLayerPane(CEditorContext& context, bool show);
void ShowResourcePane(CEditorContext& context, bool show);

// The View menu's pane commands: shows the pane when it is hidden or its frame was closed, hides
// it otherwise. Only in Template Design and Slide Creation.
void TogglePane(CEditorContext& context, Pane pane);

// Whether the View menu checks the pane's item.
bool IsPaneChecked(const CEditorContext& context, Pane pane);

// The Template Window's caption: the title and the template size.
class QString;
QString TemplatePaneCaption(const CEditorContext& context);
