/*
 * Shows the template at its canvas size and turns mouse and keyboard input into layer edits.
 * Painting goes through a composer that recomposes the whole picture only when m_composeAll is set
 * and otherwise refreshes just the selection overlay. Document signals set these flags through
 * InvalidateView and InvalidateOverlay. A left press starts a Drag (move, resize, band or none),
 * each mouse move steps it, and release, Escape, a lost button or a command ends it. Each drag
 * step and arrow nudge pushes a LayerEditCommand tagged with a gesture number; a whole drag, or a
 * run of nudges on the same layers, carries one number.
 */
#include "CViewTemplateWnd.h"

#include "canvas/ArrangeOperations.h"
#include "canvas/CommandMenu.h"
#include "canvas/HandleCursor.h"
#include "canvas/ObjectOperations.h"
#include "commands/LayerEditCommand.h"
#include "dialogs/CAccessiblePaintedWidget.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/PaneOperations.h"
#include "model/CObjectLayerList.h"
#include "strings/CStringRSCHelper.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace
{
// The smallest box holding both.
Rect Union(const Rect& a, const Rect& b)
{
    // Example: {0, 0, 10, 10} and {5, -2, 20, 8} give {0, -2, 20, 10}.
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// Maps Qt's arrow keys to the VK_ codes Nudge works in. 0 means "not an arrow", which
// keyPressEvent's if reads as false.
int ArrowKeyOf(int qtKey)
{
    switch (qtKey)
    {
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    default:
        return 0;
    }
}
} // namespace

// The composer is bound to the layer list here, so the context must already hold a document with
// layers.
CViewTemplateWnd::CViewTemplateWnd(CEditorContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_composer(*context.document->layers)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // A member, so another runner can be set. ShowContextMenu treats an empty one as choosing 0.
    runMenu = RunCommandMenu;
    m_context.template_view = this;
    const TemplateDocument* document = &Document();
    // Structure and header changes recompose the whole picture.
    for (const auto changed :
         {&TemplateDocument::structureChanged, &TemplateDocument::headerChanged})
        connect(document, changed, this, &CViewTemplateWnd::InvalidateView);
    connect(document, &TemplateDocument::layerChanged, this, &CViewTemplateWnd::InvalidateView);
    // A template that changes its size (Screen Size, or its undo) takes a canvas of its new size.
    connect(document, &TemplateDocument::headerChanged, this,
            [this]
            {
                // Compared against the size fixed last. A header change that keeps the size only
                // gets the repaint from the connection above.
                if (size() != QSize(Document().canvas_width, Document().canvas_height))
                    LayoutCanvasFrame();
            });
    // A selection shows in the overlay alone.
    connect(document, &TemplateDocument::selectionChanged, this,
            [this] { InvalidateOverlay(m_composeAll); });
    LayoutCanvasFrame();
}

TemplateDocument& CViewTemplateWnd::Document() const
{
    return *m_context.document;
}

CObjectLayerList& CViewTemplateWnd::Layers() const
{
    return *m_context.document->layers;
}

CViewTemplateWnd::~CViewTemplateWnd()
{
    if (m_context.template_view == this)
        m_context.template_view = nullptr;
}

void CViewTemplateWnd::InvalidateView()
{
    // A drag step's command raises layerChanged while m_stepping is set. Skipping it here keeps
    // m_composeAll false, so the composer's cheaper drag path is used and StepLayers repaints on
    // its own.
    if (m_stepping)
        return;
    m_composeAll = true;
    update();
    CAccessiblePaintedWidget::AnnounceChanges(*this);
}

void CViewTemplateWnd::CancelGesture()
{
    if (m_drag.active)
        EndDrag();
    // The next arrow then starts a new gesture number.
    m_nudgeRun = 0;
}

void CViewTemplateWnd::LayoutCanvasFrame()
{
    // At least 1 x 1, so a zero-sized template still gives the widget a size.
    setFixedSize(std::max(Document().canvas_width, 1), std::max(Document().canvas_height, 1));
    const QString caption = TemplatePaneCaption(m_context);
    if (m_context.template_frame != nullptr)
    {
        const QSize client =
            m_context.main_frame != nullptr ? m_context.main_frame->ClientSize() : QSize();
        // Example: a 1024 x 600 client places the frame at (30, 15); a 1920 x 1080 client gives
        // (56, 27) after truncation.
        m_context.template_frame->PlacePane(
            QPoint(client.width() * 30 / 1024, client.height() * 15 / 600));
        m_context.template_frame->SetPaneCaption(caption);
    }
    else if (isWindow())
    {
        setWindowTitle(caption);
    }
    InvalidateView();
}

bool CViewTemplateWnd::event(QEvent* event)
{
    // Tab and Shift+Tab walk the layers, not the focus chain.
    if (event->type() == QEvent::KeyPress)
    {
        auto* key = static_cast<QKeyEvent*>(event);
        // Handled in event() because QWidget::event would use Tab for focus traversal before
        // keyPressEvent is called. Returning true marks the key as used.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void CViewTemplateWnd::paintEvent(QPaintEvent* event)
{
    m_composer.SetPaint(m_context.Paint());
    // A size mismatch appears after the canvas size changes. Otherwise only the overlay is
    // refreshed, and only when one was asked for.
    if (m_composeAll || m_composer.Picture().size() != size())
        m_composer.Compose(width(), height());
    else if (m_refreshOverlay)
        m_composer.RefreshOverlay();
    m_composeAll = false;
    m_refreshOverlay = false;
    QPainter painter(this);
    const QRect area = event->rect();
    // Copies just the exposed area of the composed picture, at the same coordinates.
    painter.drawImage(area.topLeft(), m_composer.Picture(), area);
}

void CViewTemplateWnd::mousePressEvent(QMouseEvent* event)
{
    // Any press ends a run of arrow nudges.
    m_nudgeRun = 0;
    if (event->button() == Qt::LeftButton)
        BeginDrag(event->position().toPoint(), event->modifiers());
}

void CViewTemplateWnd::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_drag.active)
    {
        // The button came up where this view could not see it: the drag is over.
        if (!(event->buttons() & Qt::LeftButton))
            EndDrag();
        else
            DragTo(point, (event->modifiers() & Qt::AltModifier) != 0);
        return;
    }
    Hover(point);
}

void CViewTemplateWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        if (!m_drag.active)
            return;
        // A click on one of several selected layers, without a drag, selects that one alone.
        CObjectLayer* const clicked =
            m_drag.kind == DragKind::Move && !m_drag.moved ? Layers().GetDragTarget() : nullptr;
        // EndDrag clears the drag target, so clicked is read before it.
        EndDrag();
        if (clicked != nullptr && Layers().SelectionCount() > 1)
            Layers().SetSelection({clicked}, clicked);
        return;
    }
    if (event->button() == Qt::RightButton)
        ShowContextMenu(event->position().toPoint());
}

void CViewTemplateWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_context.document)
        return;
    if (m_drag.active)
        EndDrag();
    const QPoint point = event->position().toPoint();
    // Selects what lies under the point before opening its properties. The document is checked
    // again afterwards before the layers are touched.
    Layers().SelectAt(point.x(), point.y());
    EditObjectProperties(m_context);
    if (m_context.document)
        Layers().SetDragTarget(nullptr);
}

void CViewTemplateWnd::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Arrows are handled before the document check; Nudge makes its own.
    if (const int arrow = ArrowKeyOf(key))
    {
        Nudge(arrow, (modifiers & Qt::ShiftModifier) != 0);
        return;
    }
    // Holding a modifier before the next arrow does not end a run of nudges.
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta)
        return;
    // Any other key ends the nudge run, so the next arrow starts a fresh gesture.
    m_nudgeRun = 0;
    if (!m_context.document)
        return;
    if (key == Qt::Key_Escape && m_drag.active)
    {
        // Escape puts the dragged layers or the selection back, then ends the drag.
        RestoreDragStart();
        return;
    }
    if (key == Qt::Key_A && (modifiers & Qt::ControlModifier))
    {
        Layers().SelectAll();
        return;
    }
    switch (key)
    {
    case Qt::Key_Tab:
        Layers().SelectNext(0);
        return;
    case Qt::Key_Backtab:
        Layers().SelectNext(1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter and Delete go through RunCommand so that an active drag ends first.
        RunCommand(CommandObjectProperty);
        return;
    case Qt::Key_Delete:
        RunCommand(CommandDeleteObject);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void CViewTemplateWnd::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The selected layer is what the keyboard acts on.
    CAccessiblePaintedWidget::AnnounceChangesSoon(*this);
    if (m_context.main_frame != nullptr)
        m_context.main_frame->RefreshMenuTexts();
}

void CViewTemplateWnd::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    CAccessiblePaintedWidget::AnnounceChanges(*this);
}

void CViewTemplateWnd::BeginDrag(QPoint point, Qt::KeyboardModifiers modifiers)
{
    if (!m_context.document)
        return;
    CObjectLayerList& layers = Layers();
    // A press changes the selection and starts a drag: the overlay, not the layers.
    const bool layersChanged = m_composeAll;
    m_drag = Drag{};
    m_drag.active = true;
    m_drag.press = point;
    m_drag.last = point;
    // One counter serves both drags and nudge runs, so their gesture numbers never collide.
    m_drag.gesture = ++m_gestures;
    // Set for the whole drag and cleared in EndDrag.
    layers.SetDragging(1);

    if (modifiers & (Qt::ControlModifier | Qt::ShiftModifier))
    {
        // Ctrl or Shift: the layer there joins or leaves the selection; on empty canvas or the
        // Wallpaper a band adds the layers it encloses.
        CObjectLayer* const hit = TopmostAt(point);
        if (hit != nullptr && hit->kind != KindWallpaper)
        {
            layers.ToggleSelected(hit);
            // With kind None, later moves do nothing until release.
            m_drag.kind = DragKind::None;
        }
        else
        {
            m_drag.kind = DragKind::Band;
            // The selection before the band. StepBand adds to it and Escape returns to it.
            m_drag.bandBase = layers.SelectedLayers();
        }
        m_handle = HandleNone;
        UpdateCursor();
        InvalidateOverlay(layersChanged);
        return;
    }
    // The handle under the press decides, as a hover there would have; a group has none.
    m_handle =
        layers.SelectionCount() <= 1 ? layers.HitTestHandle(point.x(), point.y()) : HandleNone;
    if (m_handle == HandleNone || m_handle == HandleInside)
    {
        if (modifiers & Qt::AltModifier)
            layers.SelectBelowAt(point.x(), point.y());
        else
            layers.SelectAt(point.x(), point.y());
        // Tested again after the selection may have changed. A press on a layer's corner that
        // selects that layer therefore starts a resize at once.
        m_handle =
            layers.SelectionCount() <= 1 ? layers.HitTestHandle(point.x(), point.y()) : HandleNone;
    }
    CObjectLayer* const target = layers.GetDragTarget();
    if (m_handle != HandleNone && m_handle != HandleInside)
    {
        m_drag.kind = DragKind::Resize;
        // A resize drags only the selected layer.
        m_drag.layers = {layers.GetSelected()};
    }
    else if (target == nullptr || target->kind == KindWallpaper)
    {
        // A press on empty canvas or on the Wallpaper followed by a drag draws a band.
        m_drag.kind = DragKind::Band;
    }
    else
    {
        m_drag.kind = DragKind::Move;
        // Locked layers and the Wallpaper stay put. A move may therefore carry none, and
        // StepLayers then does nothing.
        for (CObjectLayer* layer : layers.SelectedLayers())
        {
            if (layer->locked == 0 && layer->kind != KindWallpaper)
                m_drag.layers.push_back(layer);
        }
        m_handle = HandleInside;
    }
    // starts runs parallel to layers. startBox is the first rect, then grows to enclose every
    // start.
    for (const CObjectLayer* layer : m_drag.layers)
    {
        m_drag.starts.push_back(layer->display_rect);
        m_drag.startBox = m_drag.starts.size() == 1 ? layer->display_rect
                                                    : Union(m_drag.startBox, layer->display_rect);
    }
    UpdateCursor();
    if (!m_drag.layers.empty())
        m_composer.BeginDrag({m_drag.layers.begin(), m_drag.layers.end()});
    InvalidateOverlay(layersChanged);
}

CObjectLayer* CViewTemplateWnd::TopmostAt(QPoint point) const
{
    const CObjectLayerList& layers = Layers();
    // Searched from the last index down, so the highest layer under the point wins. The Wallpaper
    // can be found too; an empty list gives null.
    for (int i = layers.GetCount() - 1; i >= 0; --i)
    {
        if (layers.GetAt(i)->display_rect.Contains(point.x(), point.y()))
            return layers.GetAt(i);
    }
    return nullptr;
}

void CViewTemplateWnd::InvalidateOverlay(bool layersChanged)
{
    // Callers pass the flag they read before their change, so a pending full recompose is never
    // dropped.
    m_composeAll = layersChanged;
    m_refreshOverlay = true;
    update();
    // The selection is what tools hear of.
    CAccessiblePaintedWidget::AnnounceChanges(*this);
}

void CViewTemplateWnd::DragTo(QPoint point, bool withoutSnapping)
{
    // An unchanged point does nothing. A press and release without motion leaves moved false,
    // which the release handler relies on.
    if (point == m_drag.last || !m_context.document)
        return;
    m_drag.last = point;
    m_drag.moved = true;
    switch (m_drag.kind)
    {
    case DragKind::Move:
    case DragKind::Resize:
        StepLayers(point, withoutSnapping);
        break;
    case DragKind::Band:
        StepBand(point);
        break;
    case DragKind::None:
        break;
    }
    UpdateCursor();
}

const SmartGuides& CViewTemplateWnd::Guides()
{
    // Made once per gesture, at its first step: every layer that does not move, and the canvas.
    if (!m_drag.guides)
    {
        // Moving layers are left out of the guides. Built only at the first snapping step, so a
        // drag with Alt held throughout never builds them.
        std::unordered_set<const CObjectLayer*> moving(m_drag.layers.begin(), m_drag.layers.end());
        m_drag.guides.emplace(
            Layers(), [&moving](const CObjectLayer* layer) { return moving.count(layer) != 0; },
            Document().canvas_width, Document().canvas_height);
    }
    return *m_drag.guides;
}

void CViewTemplateWnd::StepLayers(QPoint point, bool withoutSnapping)
{
    if (m_drag.layers.empty())
        return;
    CObjectLayerList& layers = Layers();
    const SmartGuides* guides = withoutSnapping ? nullptr : &Guides();
    std::vector<Rect> rects;
    std::vector<SnapLine> lines;
    const bool move = m_drag.kind == DragKind::Move;
    if (move)
    {
        // Every step from the start of the drag: the group's box moved by the mouse's way since
        // the press, kept on the canvas, then snapped; each layer keeps its place in the group.
        const Snapped box =
            layers.MovedBox(m_drag.startBox, std::int64_t{point.x()} - m_drag.press.x(),
                            std::int64_t{point.y()} - m_drag.press.y(), guides);
        // The offset comes from the box after MovedBox, not from the mouse. If MovedBox leaves a
        // box that started at left 250 at 260 while the mouse went 30 right, every layer moves 10.
        const std::int64_t dx = std::int64_t{box.rect.left} - m_drag.startBox.left;
        const std::int64_t dy = std::int64_t{box.rect.top} - m_drag.startBox.top;
        for (const Rect& start : m_drag.starts)
            rects.push_back(start.Offset(dx, dy));
        lines = box.lines;
    }
    else
    {
        // A resize works from the first layer's start rect. No value means this step gives no
        // rectangle, so nothing changes.
        const std::optional<Snapped> resized = layers.ResizedBox(
            *m_drag.layers.front(), m_drag.starts.front(), m_handle, point.x(), point.y(), guides);
        if (!resized)
            return;
        rects.push_back(resized->rect);
        lines = resized->lines;
    }
    bool changed = false;
    for (std::size_t i = 0; i < rects.size(); ++i)
        changed = changed || rects[i] != m_drag.layers[i]->display_rect;
    // Compared so that a snap line appearing or vanishing without motion still repaints.
    const bool marksChanged = lines != m_composer.Marks().snapLines;
    if (!changed && !marksChanged)
        return;
    m_composer.SetMarks(CanvasMarks{std::move(lines), std::nullopt});
    if (changed)
    {
        // Raised around the push so the document signal it fires leaves InvalidateView idle.
        m_stepping = true;
        PushDisplayRects(m_drag.layers, rects, move, CommandId::DragLayer, m_drag.gesture);
        m_stepping = false;
    }
    // While the composer drags, only the region DragStep returns is repainted; otherwise
    // everything is.
    if (m_composer.IsDragging())
        update(m_composer.DragStep());
    else
        InvalidateView();
}

void CViewTemplateWnd::StepBand(QPoint point)
{
    // Normalised, so a band drawn up or to the left works the same as one drawn down and right.
    const Rect band =
        MakeRect(std::min(m_drag.press.x(), point.x()), std::min(m_drag.press.y(), point.y()),
                 std::max(m_drag.press.x(), point.x()), std::max(m_drag.press.y(), point.y()));
    // The layers wholly inside the band, added to those selected before with Ctrl or Shift.
    std::vector<CObjectLayer*> selected = m_drag.bandBase;
    for (CObjectLayer* layer : Layers().LayersInside(band))
    {
        if (std::find(selected.begin(), selected.end(), layer) == selected.end())
            selected.push_back(layer);
    }
    m_composer.SetMarks(CanvasMarks{{}, band});
    // The selection is rebuilt each step, so layers the band leaves again drop out.
    Layers().SetSelection(selected);
    InvalidateOverlay(m_composeAll);
}

void CViewTemplateWnd::EndDrag()
{
    // The drag's steps kept the layers' picture up to date: the guides and marks go with the
    // overlay.
    const bool layersChanged = m_composeAll;
    // Cleared before the composer and the layer list are reset, so no later step sees the old
    // drag.
    m_drag = Drag{};
    m_composer.EndDrag();
    m_composer.SetMarks(CanvasMarks{});
    // The document may be gone by now, so the layer list is touched only when one exists.
    if (m_context.document)
    {
        Layers().SetDragTarget(nullptr);
        Layers().SetDragging(0);
    }
    InvalidateOverlay(layersChanged);
}

void CViewTemplateWnd::RestoreDragStart()
{
    if (m_drag.kind == DragKind::Band)
    {
        // Escape clears the band: the selection is as before it.
        Layers().SetSelection(m_drag.bandBase);
    }
    else if (!m_drag.layers.empty())
    {
        bool moved = false;
        for (std::size_t i = 0; i < m_drag.layers.size(); ++i)
            moved = moved || m_drag.layers[i]->display_rect != m_drag.starts[i];
        // A command is pushed only if something moved, with the drag's own gesture number; Escape
        // on an unmoved drag adds none.
        if (moved)
            PushDisplayRects(m_drag.layers, m_drag.starts, m_drag.kind == DragKind::Move,
                             CommandId::DragLayer, m_drag.gesture);
    }
    EndDrag();
}

void CViewTemplateWnd::Hover(QPoint point)
{
    if (!m_context.document)
        return;
    const int handle = Layers().HitTestHandle(point.x(), point.y());
    // Nothing is done while no handle is under the pointer now or before, so the cursor is not set
    // on every move.
    if (handle == HandleNone && m_handle == HandleNone)
        return;
    m_handle = handle;
    UpdateCursor();
}

void CViewTemplateWnd::UpdateCursor()
{
    setCursor(CursorOfHandle(m_handle));
}

void CViewTemplateWnd::Nudge(int key, bool grow)
{
    if (!m_context.document)
        return;
    CObjectLayerList& layers = Layers();
    std::vector<CObjectLayer*> moving;
    for (CObjectLayer* layer : layers.SelectedLayers())
    {
        if (layer->locked == 0 && layer->kind != KindWallpaper)
            moving.push_back(layer);
    }
    if (moving.empty())
        return;
    std::vector<Rect> rects;
    // Shift grows rather than moves. A layer for which NudgedRectOf gives no rect keeps its own.
    if (grow)
    {
        // Each layer grows on its own, up to the border.
        for (const CObjectLayer* layer : moving)
            rects.push_back(layers.NudgedRectOf(*layer, key, 1).value_or(layer->display_rect));
    }
    else
    {
        // The group moves as one box, kept on the canvas.
        Rect box = moving.front()->display_rect;
        for (const CObjectLayer* layer : moving)
            box = Union(box, layer->display_rect);
        // Example: VK_LEFT gives (-1, 0) and VK_DOWN gives (0, 1).
        const std::int64_t dx = key == VK_LEFT ? -1 : key == VK_RIGHT ? 1 : 0;
        const std::int64_t dy = key == VK_UP ? -1 : key == VK_DOWN ? 1 : 0;
        const Rect moved = layers.MovedBox(box, dx, dy, nullptr).rect;
        for (const CObjectLayer* layer : moving)
            rects.push_back(layer->display_rect.Offset(std::int64_t{moved.left} - box.left,
                                                       std::int64_t{moved.top} - box.top));
    }
    // The same layers on consecutive arrows keep one gesture number. A new set, or a reset by
    // another key or a press, starts a new one.
    if (m_nudgeRun == 0 || m_nudgeLayers != moving)
    {
        m_nudgeRun = ++m_gestures;
        m_nudgeLayers = moving;
    }
    PushDisplayRects(moving, rects, !grow, CommandId::NudgeLayer, m_nudgeRun);
}

void CViewTemplateWnd::PushDisplayRects(const std::vector<CObjectLayer*>& layers,
                                        const std::vector<Rect>& rects, bool move, CommandId id,
                                        std::uint64_t gesture)
{
    // The scale is captured at push time and used each time the command applies.
    const CanvasScale scale = Layers().Scale();
    std::unordered_map<const CObjectLayer*, Rect> target;
    for (std::size_t i = 0; i < layers.size(); ++i)
        target[layers[i]] = rects[i];
    // Each layer gets its own target rect. A move passes (1, 0) to SetDisplayRect and a resize or
    // grow passes (0, 1).
    Document().Push(std::make_unique<LayerEditCommand>(
        Document(), layers,
        [target = std::move(target), move, scale](CObjectLayer& layer)
        { layer.SetDisplayRect(target.at(&layer), scale, move ? 1 : 0, move ? 0 : 1); },
        id, gesture));
}

std::unique_ptr<QMenu> CViewTemplateWnd::MakeContextMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    AddCommand(*menu, GetString(16), CommandDeleteObject);
    AddCommand(*menu, GetString(49), CommandMakeObjectCopy);
    menu->addSeparator();
    AddCommand(*menu, GetString(17), CommandObjectProperty);
    menu->addSeparator();
    QMenu* const arrange = menu->addMenu(GetString(121));
    for (const ArrangeCommand& command : ArrangeCommands())
    {
        // A separator goes before each command that starts a new group.
        if (StartsArrangeGroup(command.arrangement))
            arrange->addSeparator();
        AddCommand(*arrange, GetString(command.caption), command.id)
            ->setEnabled(CanArrange(m_context, command.arrangement));
    }
    return menu;
}

void CViewTemplateWnd::ShowContextMenu(QPoint point)
{
    if (!m_context.document)
        return;
    if (m_drag.active)
        EndDrag();
    // A right click first selects what lies under the point. Nothing there means no menu.
    Layers().SelectAt(point.x(), point.y());
    if (Layers().GetSelected() == nullptr)
        return;
    // Gestures in every view end before the menu runs, so none is left half done behind it.
    m_context.CancelGestures();
    const std::unique_ptr<QMenu> menu = MakeContextMenu();
    const int chosen = runMenu ? runMenu(*menu, mapToGlobal(point)) : 0;
    RunCommand(chosen);
}

void CViewTemplateWnd::RunCommand(int id)
{
    // Any command ends an active drag first.
    if (m_drag.active)
        EndDrag();
    switch (id)
    {
    case CommandDeleteObject:
        DeleteSelectedObject(m_context);
        break;
    case CommandObjectProperty:
        EditObjectProperties(m_context);
        break;
    case CommandMakeObjectCopy:
        MakeObjectCopy(m_context);
        break;
    default:
        for (const ArrangeCommand& command : ArrangeCommands())
        {
            // CanArrange is checked again because callers reach RunCommand without the menu's
            // enabled state.
            if (command.id == id && CanArrange(m_context, command.arrangement))
                Arrange(m_context, command.arrangement);
        }
        break;
    }
}
