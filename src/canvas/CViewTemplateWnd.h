#pragma once

#include "canvas/CanvasCommandId.h"
#include "commands/CommandIds.h"
#include "editor/EditorWindows.h"
#include "model/Rect.h"
#include "model/SmartGuides.h"
#include "render/CanvasComposer.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CEditorContext;
class CObjectLayer;
class CObjectLayerList;
class QMenu;
class TemplateDocument;

// The Template Window's view: the open template at the canvas scale. Its client area is exactly
// the canvas. The mouse selects, moves and resizes layers, the keyboard selects, nudges, deletes
// and opens properties; every change is a command on the context's undo stack (a whole drag, or a
// run of nudges of one layer, is one step). It holds no template data of its own: it follows the
// template document's signals.
class CViewTemplateWnd final : public QWidget, public IEditorView
{
    Q_OBJECT

public:
    explicit CViewTemplateWnd(CEditorContext& context, QWidget* parent = nullptr);
    ~CViewTemplateWnd() override;

    void InvalidateView() override;
    // Ends a drag where it is: the moves made so far stay one step.
    void CancelGesture() override;

    // Sizes the view to the canvas and places its frame in the main window, captioned with the
    // template's title and size.
    void LayoutCanvasFrame() override;

    CEditorContext& Context() const { return m_context; }
    // What lies under the mouse: a handle code of the selected layer (0-9).
    int HandleCode() const { return m_handle; }
    bool IsDragging() const { return m_drag.active; }
    // What the gesture going on shows over the canvas (snap lines, the band).
    const CanvasMarks& Marks() const { return m_composer.Marks(); }

    // The right-button menu, made afresh in the current language: Delete, Make Object Copy, a
    // separator and Property; each action carries its command id as data.
    std::unique_ptr<QMenu> MakeContextMenu();
    // Runs a canvas command (Delete, Property, Make Object Copy).
    void RunCommand(int id);
    // Shows a menu at a screen point and returns the chosen command id, 0 when it was dismissed.
    // Tests answer here instead of a user.
    std::function<int(QMenu& menu, QPoint screenPoint)> runMenu;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class DragKind
    {
        None,
        Move,
        Resize,
        Band,
    };

    struct Drag
    {
        bool active = false;
        DragKind kind = DragKind::None;
        QPoint press;
        QPoint last;
        bool moved = false; // the mouse left the press point
        // The layers this drag moves (the movable selected ones) or resizes, their rectangles and
        // their box when it began.
        std::vector<CObjectLayer*> layers;
        std::vector<Rect> starts;
        Rect startBox;
        // What a band adds to (Ctrl or Shift), and what Escape gives back.
        std::vector<CObjectLayer*> bandBase;
        // Made at the first step.
        std::optional<SmartGuides> guides;
        std::uint64_t gesture = 0;
    };

    void BeginDrag(QPoint point, Qt::KeyboardModifiers modifiers);
    // `withoutSnapping`: Alt is held.
    void DragTo(QPoint point, bool withoutSnapping);
    void StepLayers(QPoint point, bool withoutSnapping);
    void StepBand(QPoint point);
    const SmartGuides& Guides();
    CObjectLayer* TopmostAt(QPoint point) const;
    void EndDrag();
    // Repaints with the overlay drawn anew; the layers too when `layersChanged`.
    void InvalidateOverlay(bool layersChanged);
    // Escape: the dragged layers go back to where the drag found them, and the step disappears;
    // a band is cleared.
    void RestoreDragStart();
    void Hover(QPoint point);
    void Nudge(int key, bool grow);
    // One step giving each layer its display rectangle: a move keeps the template size exact, a
    // resize lays the layer's objects out again.
    void PushDisplayRects(const std::vector<CObjectLayer*>& layers, const std::vector<Rect>& rects,
                          bool move, CommandId id, std::uint64_t gesture);
    void ShowContextMenu(QPoint point);
    void UpdateCursor();
    TemplateDocument& Document() const;
    CObjectLayerList& Layers() const;

    CEditorContext& m_context;
    CanvasComposer m_composer;
    bool m_composeAll = true;
    // Only the selection frame or the guides changed since the last paint.
    bool m_refreshOverlay = false;
    // True while a drag step pushes its command: the step repaints only the strip it changed.
    bool m_stepping = false;
    Drag m_drag;
    int m_handle = 0;
    std::uint64_t m_gestures = 0;
    // The run of nudges going on (0: none) and its layers.
    std::uint64_t m_nudgeRun = 0;
    std::vector<CObjectLayer*> m_nudgeLayers;
};
