#include "CViewTemplateWnd.h"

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

namespace
{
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

CViewTemplateWnd::CViewTemplateWnd(CEditorContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_composer(*context.document->layers)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    runMenu = RunCommandMenu;
    m_context.template_view = this;
    const TemplateDocument* document = &Document();
    for (const auto changed :
         {&TemplateDocument::structureChanged, &TemplateDocument::headerChanged})
        connect(document, changed, this, &CViewTemplateWnd::InvalidateView);
    connect(document, &TemplateDocument::layerChanged, this, &CViewTemplateWnd::InvalidateView);
    // A template that changes its size (Screen Size, or its undo) takes a canvas of its new size.
    connect(document, &TemplateDocument::headerChanged, this,
            [this]
            {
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
    m_nudgeRun = 0;
}

void CViewTemplateWnd::LayoutCanvasFrame()
{
    setFixedSize(std::max(Document().canvas_width, 1), std::max(Document().canvas_height, 1));
    const QString caption = TemplatePaneCaption(m_context);
    if (m_context.template_frame != nullptr)
    {
        const QSize client =
            m_context.main_frame != nullptr ? m_context.main_frame->ClientSize() : QSize();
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
    if (m_composeAll || m_composer.Picture().size() != size())
        m_composer.Compose(width(), height());
    else if (m_refreshOverlay)
        m_composer.RefreshOverlay();
    m_composeAll = false;
    m_refreshOverlay = false;
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), m_composer.Picture(), area);
}

void CViewTemplateWnd::mousePressEvent(QMouseEvent* event)
{
    m_nudgeRun = 0;
    if (event->button() == Qt::LeftButton)
        BeginDrag(event->position().toPoint());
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
            DragTo(point);
        return;
    }
    Hover(point);
}

void CViewTemplateWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        if (m_drag.active)
            EndDrag();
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
    Layers().SelectAt(point.x(), point.y());
    EditObjectProperties(m_context);
    if (m_context.document)
        Layers().SetDragTarget(nullptr);
}

void CViewTemplateWnd::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (const int arrow = ArrowKeyOf(key))
    {
        Nudge(arrow, (modifiers & Qt::ShiftModifier) != 0);
        return;
    }
    // Holding a modifier before the next arrow does not end a run of nudges.
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta)
        return;
    m_nudgeRun = 0;
    if (!m_context.document)
        return;
    if (key == Qt::Key_Escape && m_drag.active)
    {
        RestoreDragStart();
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

void CViewTemplateWnd::BeginDrag(QPoint point)
{
    if (!m_context.document)
        return;
    CObjectLayerList& layers = Layers();
    // A press changes the selection and starts a drag: the overlay, not the layers.
    const bool layersChanged = m_composeAll;
    // The handle under the press decides, as a hover there would have.
    m_handle = layers.HitTestHandle(point.x(), point.y());
    if (m_handle == HandleNone || m_handle == HandleInside)
        layers.SelectAt(point.x(), point.y());
    m_handle = layers.HitTestHandle(point.x(), point.y());
    UpdateCursor();

    m_drag = Drag{};
    m_drag.active = true;
    m_drag.last = point;
    m_drag.gesture = ++m_gestures;
    if (m_handle == HandleInside)
        m_drag.layer = layers.GetDragTarget();
    else if (m_handle != HandleNone)
        m_drag.layer = layers.GetSelected();
    layers.SetDragging(1);
    if (m_drag.layer != nullptr)
    {
        m_drag.start = m_drag.layer->display_rect;
        m_composer.BeginDrag(*m_drag.layer);
    }
    InvalidateOverlay(layersChanged);
}

void CViewTemplateWnd::InvalidateOverlay(bool layersChanged)
{
    m_composeAll = layersChanged;
    m_refreshOverlay = true;
    update();
    // The selection is what tools hear of.
    CAccessiblePaintedWidget::AnnounceChanges(*this);
}

void CViewTemplateWnd::DragTo(QPoint point)
{
    if (point == m_drag.last || !m_context.document)
        return;
    CObjectLayerList& layers = Layers();
    CObjectLayer* const layer = m_drag.layer;
    if (layer != nullptr)
    {
        const bool move = m_handle == HandleInside;
        const std::optional<Rect> rect =
            move
                ? layers.MovedDragTargetRect(point.x(), point.y(), m_drag.last.x(), m_drag.last.y())
                : layers.ResizedSelectedRect(m_handle, point.x(), point.y());
        if (rect && *rect != layer->display_rect)
        {
            m_stepping = true;
            PushDisplayRect(*layer, *rect, move, CommandId::DragLayer, m_drag.gesture);
            m_stepping = false;
            if (m_composer.IsDragging())
                update(m_composer.DragStep());
            else
                InvalidateView();
        }
    }
    m_drag.last = point;
    UpdateCursor();
}

void CViewTemplateWnd::EndDrag()
{
    // The drag's steps kept the layers' picture up to date: the guides go with the overlay.
    const bool layersChanged = m_composeAll;
    m_drag = Drag{};
    m_composer.EndDrag();
    if (m_context.document)
    {
        Layers().SetDragTarget(nullptr);
        Layers().SetDragging(0);
    }
    InvalidateOverlay(layersChanged);
}

void CViewTemplateWnd::RestoreDragStart()
{
    CObjectLayer* const layer = m_drag.layer;
    if (layer != nullptr && layer->display_rect != m_drag.start)
    {
        PushDisplayRect(*layer, m_drag.start, m_handle == HandleInside, CommandId::DragLayer,
                        m_drag.gesture);
    }
    EndDrag();
}

void CViewTemplateWnd::Hover(QPoint point)
{
    if (!m_context.document)
        return;
    const int handle = Layers().HitTestHandle(point.x(), point.y());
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
    CObjectLayer* const layer = Layers().GetSelected();
    const std::optional<Rect> rect = Layers().NudgedRect(key, grow ? 1 : 0);
    if (layer == nullptr || !rect)
        return;
    if (m_nudgeRun == 0 || m_nudgeLayer != layer)
    {
        m_nudgeRun = ++m_gestures;
        m_nudgeLayer = layer;
    }
    PushDisplayRect(*layer, *rect, !grow, CommandId::NudgeLayer, m_nudgeRun);
}

void CViewTemplateWnd::PushDisplayRect(CObjectLayer& layer, const Rect& rect, bool move,
                                       CommandId id, std::uint64_t gesture)
{
    const CanvasScale scale = Layers().Scale();
    Document().Push(std::make_unique<LayerEditCommand>(
        Document(), layer,
        [rect, move, scale](CObjectLayer& target)
        { target.SetDisplayRect(rect, scale, move ? 1 : 0, move ? 0 : 1); },
        id, gesture));
}

std::unique_ptr<QMenu> CViewTemplateWnd::MakeContextMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    AddCommand(*menu, GetString(16), CommandDeleteObject);
    AddCommand(*menu, GetString(49), CommandMakeObjectCopy);
    menu->addSeparator();
    AddCommand(*menu, GetString(17), CommandObjectProperty);
    return menu;
}

void CViewTemplateWnd::ShowContextMenu(QPoint point)
{
    if (!m_context.document)
        return;
    if (m_drag.active)
        EndDrag();
    Layers().SelectAt(point.x(), point.y());
    if (Layers().GetSelected() == nullptr)
        return;
    m_context.CancelGestures();
    const std::unique_ptr<QMenu> menu = MakeContextMenu();
    const int chosen = runMenu ? runMenu(*menu, mapToGlobal(point)) : 0;
    RunCommand(chosen);
}

void CViewTemplateWnd::RunCommand(int id)
{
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
        break;
    }
}
