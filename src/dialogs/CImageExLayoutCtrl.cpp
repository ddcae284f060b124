/*
 * Lets the user arrange the objects of a private layer copy inside a scaled box that the parent
 * popup paints. Mouse positions become layer display coordinates through ToObject. Hover then
 * finds the handle under the point, SelectAt picks the topmost object, and drags either move or
 * resize the selected object, repainting the popup after each change. Place must come first: until
 * it hands over a copy, every mouse handler and both Add methods return early. The context menu
 * and double-click both go through RunCommand, which checks again that the selected object still
 * belongs to the copy before deleting or editing it.
 */
#include "CImageExLayoutCtrl.h"

#include "canvas/CommandMenu.h"
#include "canvas/HandleCursor.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/Prompts.h"
#include "model/CObjectLayer.h"
#include "model/CTemplateObject.h"
#include "render/CanvasRenderer.h"
#include "render/DrawPrimitives.h"
#include "strings/CStringRSCHelper.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace
{
// The smallest width and height a resize leaves an object, where the layer has room for it.
constexpr std::int64_t kMinimumObjectSize = 10;

// value × to / from, rounded half up; 0 when there is nothing to scale from.
std::int32_t Scale(std::int64_t value, std::int64_t to, std::int64_t from)
{
    // A zero or negative source extent, such as an empty placement or a zero-width layer, maps
    // every value to 0 instead of dividing by zero.
    if (from <= 0)
        return 0;
    // Example: value 50 scaled from 100 to 200 gives 100; value 3 scaled from 2 to 1 is 1.5 and
    // rounds to 2.
    return RoundHalfUp(static_cast<double>(to) * static_cast<double>(value) /
                       static_cast<double>(from));
}

// The new position of a left or top edge dragged to `point` while the opposite edge `high` stays:
// at least the minimum size before it and not before the layer's edge, but never past it.
std::int64_t LowEdge(std::int64_t point, std::int64_t high)
{
    // Example with high 100: point 95 is capped at 90 to keep 10 units of width, and point -20 is
    // lifted to 0. With high 5 there is no room for the minimum, so the edge stays at 0 and the
    // object is 5 wide.
    return std::max(std::min(point, high - kMinimumObjectSize), std::min<std::int64_t>(0, high));
}

// The same for a right or bottom edge with the opposite edge `low` and the layer's extent `limit`.
std::int64_t HighEdge(std::int64_t point, std::int64_t low, std::int64_t limit)
{
    // Example with low 20 and limit 200: point 25 becomes 30, and point 250 becomes 200. With low
    // 195 the result is 200, never less than low, so the object is only 5 wide.
    return std::min(std::max(point, low + kMinimumObjectSize), std::max(limit, low));
}

QString TitleFor(const CBaseObject& object)
{
    // String 17 is also the Property menu entry, so the dialog title reads as that word followed
    // by the kind in parentheses.
    return GetString(17) + QStringLiteral(" (") + GetKindName(object.GetObjectKind()) + u')';
}
} // namespace

CImageExLayoutCtrl::CImageExLayoutCtrl(CEditorContext& context, QWidget* popup)
    : QWidget(popup), m_context(context)
{
    // The popup paints this area; the control itself is see-through.
    setAttribute(Qt::WA_NoSystemBackground);
    // Tracking makes moves without a button reach Hover, which keeps the cursor matched to the
    // handle under it.
    setMouseTracking(true);
    // The real menu runner by default; tests replace it to choose a command without a user.
    runMenu = RunCommandMenu;
}

CImageExLayoutCtrl::~CImageExLayoutCtrl() = default;

void CImageExLayoutCtrl::Place(const QRect& area, std::unique_ptr<CObjectLayer> copy)
{
    // The area is stored as well, because painting and coordinate scaling both use it.
    setGeometry(area);
    m_placement = area;
    m_copy = std::move(copy);
    // The old selection pointed into the previous copy, so the selection, handle and drag are all
    // reset.
    m_selected = nullptr;
    m_handle = HandleNone;
    m_dragging = false;
    InvalidatePopup();
}

std::unique_ptr<CObjectLayer> CImageExLayoutCtrl::TakeEditedCopy()
{
    // The selection points into the copy being given away. After the move m_copy is null, so the
    // mouse handlers ignore input.
    m_selected = nullptr;
    m_handle = HandleNone;
    m_dragging = false;
    return std::move(m_copy);
}

void CImageExLayoutCtrl::PaintLayout(QPainter* dc)
{
    const QRect& p = m_placement;
    // The background and frame are drawn even without a copy, which leaves an empty box.
    FillRectDC(dc, kCanvasBackground, p.x(), p.y(), p.width(), p.height(), 255);
    FrameRectDC(dc, 0, p.x(), p.y(), p.width(), p.height(), 1.0f, 255);
    if (!m_copy)
        return;
    m_copy->DrawLayerObjects(dc, p.x(), p.y(), p.width(), p.height(), m_context.Paint());
    if (m_selected == nullptr)
        return;
    const Rect& r = m_selected->GetDisplayRect();
    // Both corners go from layer coordinates to control pixels and are then offset by the
    // placement, since painting happens in the popup's coordinates.
    const QPoint topLeft = ToControl(QPoint(r.left, r.top)) + p.topLeft();
    const QPoint bottomRight = ToControl(QPoint(r.right, r.bottom)) + p.topLeft();
    FrameRectDC(dc, kSelectionFrame, topLeft.x(), topLeft.y(), bottomRight.x() - topLeft.x(),
                bottomRight.y() - topLeft.y(), 2.0f, 255);
}

QPoint CImageExLayoutCtrl::ToObject(QPoint control) const
{
    if (!m_copy)
        return {};
    // The layer's display width and height set the scale, and the control's origin maps to 0.
    // Example: with a 200-pixel-wide placement and a 400-wide layer, control x 50 becomes 100.
    const Rect& layer = m_copy->display_rect;
    return QPoint(Scale(control.x(), layer.Width(), m_placement.width()),
                  Scale(control.y(), layer.Height(), m_placement.height()));
}

QPoint CImageExLayoutCtrl::ToControl(QPoint object) const
{
    if (!m_copy)
        return {};
    const Rect& layer = m_copy->display_rect;
    return QPoint(Scale(object.x(), m_placement.width(), layer.Width()),
                  Scale(object.y(), m_placement.height(), layer.Height()));
}

int CImageExLayoutCtrl::HitTest(QPoint object) const
{
    if (m_selected == nullptr)
        return HandleNone;
    // Handles belong to the selected object's display rectangle and are tested in layer
    // coordinates.
    return HitTestHandleOf(m_selected->GetDisplayRect(), object.x(), object.y());
}

void CImageExLayoutCtrl::Hover(QPoint point)
{
    const int code = HitTest(point);
    // The only early return is for staying over nothing; in every other case the cursor is set
    // again.
    if (code == m_handle && code == HandleNone)
        return;
    setCursor(CursorOfHandle(code));
    m_handle = code;
}

void CImageExLayoutCtrl::SelectAt(QPoint point)
{
    m_selected = nullptr;
    // The topmost object wins: later objects are drawn over earlier ones.
    const CEntityList& objects = *m_copy->objects;
    // Walking backwards finds the object drawn last, which is on top.
    for (int i = objects.GetCount() - 1; i >= 0; --i)
    {
        CBaseObject* object = objects.GetAt(i);
        if (object->GetDisplayRect().Contains(point.x(), point.y()))
        {
            m_selected = object;
            return;
        }
    }
}

void CImageExLayoutCtrl::mousePressEvent(QMouseEvent* event)
{
    if (!m_copy)
        return;
    // The right button opens the menu. Buttons other than left and right are ignored.
    const QPoint point = ToObject(event->position().toPoint());
    if (event->button() == Qt::RightButton)
    {
        ShowContextMenu(point);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    // The handle under the press decides, as a hover there would have.
    Hover(point);
    // A press on nothing or inside an object reselects, which may pick a different object or none;
    // a press on a handle keeps the current selection so that the drag resizes it.
    if (m_handle == HandleNone || m_handle == HandleInside)
        SelectAt(point);
    // Hovering again makes m_handle describe the newly selected object, so a press inside an
    // unselected object starts a move of that object.
    Hover(point);
    // The starting point for move deltas.
    m_last = point;
    InvalidatePopup();
}

void CImageExLayoutCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_copy)
        return;
    const QPoint point = ToObject(event->position().toPoint());
    if (!m_dragging)
    {
        Hover(point);
        return;
    }
    // Several pixels can scale to the same layer point; such moves change nothing.
    if (point == m_last)
        return;
    if (m_selected != nullptr)
    {
        // A move applies the delta since the last point, while a resize places the dragged edges
        // at the absolute point.
        if (m_handle == HandleInside)
            MoveSelected(point, m_last);
        else
            ResizeSelected(m_handle, point);
        InvalidatePopup();
    }
    // m_last advances even with no selection, so a later move starts from the current point.
    m_last = point;
    setCursor(CursorOfHandle(m_handle));
}

void CImageExLayoutCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a left release ends a drag that is under way.
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    InvalidatePopup();
}

void CImageExLayoutCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_copy || event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    // The press before the double-click has already made the selection, and Property opens for it.
    RunCommand(CommandObjectProperty);
}

void CImageExLayoutCtrl::MoveSelected(QPoint point, QPoint last)
{
    // Kept inside the layer without changing its size.
    m_selected->SetDisplayRect(
        MovedWithin(m_selected->GetDisplayRect(), std::int64_t{point.x()} - last.x(),
                    std::int64_t{point.y()} - last.y(), m_copy->display_rect.Width(),
                    m_copy->display_rect.Height()),
        TemplateScale(), 1);
}

void CImageExLayoutCtrl::ResizeSelected(int handle, QPoint point)
{
    const std::int64_t layerWidth = m_copy->display_rect.Width();
    const std::int64_t layerHeight = m_copy->display_rect.Height();
    // The point is clamped into the layer before edges move; a negative extent counts as 0.
    // Example: a layer 400 wide with a drag to x 500 puts the right edge at 400.
    const std::int64_t x =
        std::clamp<std::int64_t>(point.x(), 0, std::max<std::int64_t>(layerWidth, 0));
    const std::int64_t y =
        std::clamp<std::int64_t>(point.y(), 0, std::max<std::int64_t>(layerHeight, 0));
    const Rect& r = m_selected->GetDisplayRect();
    std::int64_t left = r.left, top = r.top, right = r.right, bottom = r.bottom;
    if (MovesLeftEdge(handle))
        left = LowEdge(x, right);
    if (MovesRightEdge(handle))
        right = HighEdge(x, left, layerWidth);
    if (MovesTopEdge(handle))
        top = LowEdge(y, bottom);
    if (MovesBottomEdge(handle))
        bottom = HighEdge(y, top, layerHeight);
    // The new rectangle is built from the four edges, of which only those moved by the handle have
    // changed.
    m_selected->SetDisplayRect(MakeRect(left, top, right, bottom), TemplateScale(), 0);
}

void CImageExLayoutCtrl::AddImage()
{
    if (!m_copy)
        return;
    // New objects are sized from the template rectangle. Example: with w 800 and h 400 the image
    // covers (100,50) to (700,350).
    const std::int64_t w = m_copy->template_rect.Width();
    const std::int64_t h = m_copy->template_rect.Height();
    auto image = std::make_unique<CTemplateImageObject>();
    image->SetTemplateRect(MakeRect(w / 8, h / 8, w * 7 / 8, h * 7 / 8), TemplateScale());
    m_copy->AddObject(std::move(image));
    InvalidatePopup();
}

void CImageExLayoutCtrl::AddText()
{
    if (!m_copy)
        return;
    const std::int64_t w = m_copy->template_rect.Width();
    const std::int64_t h = m_copy->template_rect.Height();
    // Example: with h 300 the caption runs from y 10 to 110; with h 100 the third, 33.33, rounds
    // to 33, giving 43.
    const std::int64_t margin = CaptionSideMargin(w);
    auto text = std::make_unique<CTemplateTextObject>();
    text->SetTemplateRect(MakeRect(margin, 10, w - margin,
                                   RoundHalfUp(static_cast<double>(h) / 3.0) + std::int64_t{10}),
                          TemplateScale());
    m_copy->AddObject(std::move(text));
    InvalidatePopup();
}

std::unique_ptr<QMenu> CImageExLayoutCtrl::MakeContextMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    AddCommand(*menu, GetString(16), CommandDeleteObject);
    menu->addSeparator();
    AddCommand(*menu, GetString(17), CommandObjectProperty);
    return menu;
}

void CImageExLayoutCtrl::ShowContextMenu(QPoint point)
{
    // A right-click does nothing unless something is already selected. It then reselects under the
    // point, and if that finds nothing, RunCommand ignores the choice.
    if (m_selected == nullptr)
        return;
    m_dragging = false;
    SelectAt(point);
    Hover(point);
    InvalidatePopup();
    const std::unique_ptr<QMenu> menu = MakeContextMenu();
    // With no runner the choice is 0, which RunCommand ignores. The menu appears at the point
    // converted back to control pixels and then to the screen.
    const int chosen = runMenu ? runMenu(*menu, mapToGlobal(ToControl(point))) : 0;
    RunCommand(chosen);
}

void CImageExLayoutCtrl::RunCommand(int id)
{
    // Both commands require that the selected pointer still belongs to the copy.
    if (!HoldsSelected())
        return;
    switch (id)
    {
    case CommandDeleteObject:
        DeleteSelected();
        break;
    case CommandObjectProperty:
        EditSelected();
        break;
    default:
        break;
    }
}

bool CImageExLayoutCtrl::HoldsSelected() const
{
    if (!m_copy || m_selected == nullptr)
        return false;
    const CEntityList& objects = *m_copy->objects;
    // The check compares object pointers one by one across the copy's list.
    return std::any_of(objects.begin(), objects.end(),
                       [this](const auto& object) { return object.get() == m_selected; });
}

void CImageExLayoutCtrl::DeleteSelected()
{
    const QString question = FormatString(26, GetKindName(m_selected->GetObjectKind()));
    // The check runs again after the prompt returns, so an object that is no longer in the copy is
    // never removed.
    if (!m_context.GetPrompts().Confirm(question) || !HoldsSelected())
        return;
    m_copy->RemoveObject(m_selected);
    m_selected = nullptr;
    m_handle = HandleNone;
    // The cursor goes back to the no-handle shape, because the handles it showed are gone.
    setCursor(CursorOfHandle(m_handle));
    InvalidatePopup();
}

void CImageExLayoutCtrl::EditSelected()
{
    Rect accepted;
    // The property dialog fills `accepted`, which is then applied as the template rectangle only
    // if the user accepted and the object is still held.
    if (!m_context.GetPrompts().EditObjectProperties(TitleFor(*m_selected), *m_copy, *m_selected,
                                                     accepted) ||
        !HoldsSelected())
        return;
    m_selected->SetTemplateRect(accepted, TemplateScale());
    InvalidatePopup();
}

CanvasScale CImageExLayoutCtrl::TemplateScale() const
{
    // The scale is read from the context's document on each call.
    return m_context.document->layers->Scale();
}

void CImageExLayoutCtrl::InvalidatePopup()
{
    // The popup paints this area, so the popup is repainted; without a parent the control repaints
    // itself.
    if (QWidget* popup = parentWidget())
        popup->update();
    else
        update();
}
