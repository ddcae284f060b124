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

// Shows or hides the pane and keeps its visible flag; a frame shown again is brought up to date.
void SetPaneShown(CEditorContext& context, Pane pane, bool show);
// Every pane shown, as a new or opened template has them.
void ShowAllPanes(CEditorContext& context);

// The View menu's pane commands: shows the pane when it is hidden or its frame was closed, hides
// it otherwise. Only in Template Design and Slide Creation.
void TogglePane(CEditorContext& context, Pane pane);

// Whether the View menu checks the pane's item.
bool IsPaneChecked(const CEditorContext& context, Pane pane);

// The Template Window's caption: the title and the template size.
class QString;
QString TemplatePaneCaption(const CEditorContext& context);
