#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

// What the editor core asks of its windows. Windows implement these and enter themselves in the
// editor context while they live; the core never sees a widget.

// A pane's view: repaints itself completely, without erasing first.
class IEditorView
{
public:
    virtual ~IEditorView() = default;
    virtual void InvalidateView() = 0;
    // Ends whatever mouse gesture the view is in the middle of (a drag on the canvas, a row drag
    // in the layer pane) without changing the template further. Called before the layer list
    // changes under the view and before any popup opens.
    virtual void CancelGesture() {}
    // The canvas: fits itself and its frame to a new canvas size and captions the frame.
    virtual void LayoutCanvasFrame() {}
};

// A pane's frame window.
class IPaneFrame
{
public:
    virtual ~IPaneFrame() = default;
    virtual void SetPaneCaption(const QString& caption) = 0;
    virtual void ShowPane(bool show) { (void)show; }
    virtual void BringPaneToTop() {}
    // Moves the frame to `position` in the main window's client area and fits it around its view.
    virtual void PlacePane(QPoint position) { (void)position; }
};

// Makes a pane's frame (with its view) when the pane is first shown.
class IPaneFactory
{
public:
    virtual ~IPaneFactory() = default;
    virtual IPaneFrame* CreatePaneFrame() = 0;
};

// The main frame: owns the menu bar whose captions follow the language.
class IMainFrame
{
public:
    virtual ~IMainFrame() = default;
    virtual void RefreshMenuTexts() = 0;
    // The template's file, title or modified state changed: the window caption follows.
    virtual void TemplateStateChanged() {}
    // The size of the client area in which the panes are placed.
    virtual QSize ClientSize() const { return QSize(); }
};
