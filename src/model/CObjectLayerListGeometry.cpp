// Picking, moving, resizing and nudging layers on the canvas. Everything works in display
// rectangles and in 64-bit arithmetic, so coordinates from any file stay well defined.
#include "CObjectLayerList.h"
#include "ObjectKind.h"
#include "SmartGuides.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace
{
// Each corner square and edge band reaches this far to both sides of the box's corner or edge, so
// a corner square is 20 pixels across.
constexpr std::int64_t kHandleHalfSize = 10;
// The smallest width and height a resize leaves, in display pixels; it is enforced by setting the
// dragged edge this far from the opposite edge of the start box.
constexpr std::int64_t kMinimumSize = 10;

// Layers that fail this cannot be moved, resized or nudged, and HitTestHandle reports no handle
// for them.
bool IsMovable(const CObjectLayer* layer)
{
    return layer != nullptr && layer->locked == 0 && layer->kind != KindWallpaper;
}

// round(v) of the aspect-locked resize: the product or quotient is a 32-bit float, as the ratio
// factor is, then 0.5 is added and the result truncated.
std::int64_t RoundedTimes(std::int64_t value, float factor)
{
    // The product is formed in float precision and only then widened, so it rounds like the float
    // factor does; for example 45 times 2.0f gives 90.
    return RoundHalfUp(static_cast<double>(static_cast<float>(value) * factor));
}

// The inverse of RoundedTimes, used to get one side back from the other; 160 over 2.0f gives 80.
std::int64_t RoundedOver(std::int64_t value, float factor)
{
    return RoundHalfUp(static_cast<double>(static_cast<float>(value) / factor));
}

} // namespace

// Three rules in order: a press on a layer of a multi-selection keeps the selection, then a press
// inside the current layer keeps it, and otherwise the topmost layer under the point is selected
// alone.
void CObjectLayerList::SelectAt(int x, int y)
{
    // A press inside a selected layer keeps the whole selection: the group is about to be
    // dragged. Among them, the current one first, then the topmost.
    if (m_selection.size() > 1)
    {
        // The current layer is tried first, so it stays the drag target when several selected
        // layers overlap at the point.
        CObjectLayer* held = nullptr;
        if (m_selected != nullptr && m_selected->kind != KindWallpaper &&
            m_selected->display_rect.Contains(x, y))
            held = m_selected;
        // Reverse iteration visits the topmost layer first, because the list is kept bottom first.
        for (auto it = m_layers.rbegin(); held == nullptr && it != m_layers.rend(); ++it)
        {
            if (m_selection.count(it->get()) != 0 && (*it)->kind != KindWallpaper &&
                (*it)->display_rect.Contains(x, y))
                held = it->get();
        }
        // Only the drag target changes here; the selection and the listener are left untouched.
        if (held != nullptr)
        {
            m_dragTarget = held;
            return;
        }
    }
    // Taken before Select can replace m_selected.
    CObjectLayer* const selected = m_selected;
    const bool inside = selected != nullptr && selected->display_rect.Contains(x, y);
    CObjectLayer* hit = nullptr;
    // Any layer counts as a hit here, Wallpapers and locked layers included.
    for (auto it = m_layers.rbegin(); it != m_layers.rend(); ++it)
    {
        if ((*it)->display_rect.Contains(x, y))
        {
            hit = it->get();
            break;
        }
    }
    // A press on empty canvas clears both the drag target and the selection.
    if (hit == nullptr)
    {
        m_dragTarget = nullptr;
        SetSelected(nullptr);
        return;
    }
    // A click inside the selection keeps it, even where another layer lies above it.
    if (inside && hit != selected && selected->kind != KindWallpaper)
    {
        // The selected layer stays the drag target even though `hit` lies above it; a selected
        // Wallpaper does not hold the press, so the layer above it is picked.
        m_dragTarget = selected;
        return;
    }
    // Select makes `hit` the only selected layer.
    m_dragTarget = hit;
    Select(hit);
}

void CObjectLayerList::SelectBelowAt(int x, int y)
{
    // The layers at the point, topmost first; the one after the current one, round again.
    std::vector<CObjectLayer*> here;
    // Collected topmost first, the same order SelectAt searches in.
    for (auto it = m_layers.rbegin(); it != m_layers.rend(); ++it)
    {
        if ((*it)->display_rect.Contains(x, y))
            here.push_back(it->get());
    }
    // As in SelectAt, an empty point clears the drag target and the selection.
    if (here.empty())
    {
        m_dragTarget = nullptr;
        SetSelected(nullptr);
        return;
    }
    // With layers A, B, C at the point and B current, C is picked; with C current, A is picked
    // again; when the current layer is not at the point, A is picked.
    const auto current = std::find(here.begin(), here.end(), m_selected);
    CObjectLayer* const next =
        current == here.end() || current + 1 == here.end() ? here.front() : *(current + 1);
    m_dragTarget = next;
    Select(next);
}

// Corners are tested before edges, and edge bands before the inside, so the overlapping areas go
// to the earlier code. For box (100,100,200,200), (95,105) gives TopLeft, (195,150) gives Right
// although it is inside, and (210,150) gives None because the ranges are half-open.
int HitTestHandleOf(const Rect& box, std::int64_t x, std::int64_t y)
{
    const std::int64_t l = box.left, t = box.top, r = box.right, b = box.bottom;
    const std::int64_t s = kHandleHalfSize;
    const auto in =
        [x, y](std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
    {
        return x >= left && x < right && y >= top && y < bottom;
    };
    if (in(l - s, t - s, l + s, t + s))
        return HandleTopLeft;
    if (in(r - s, t - s, r + s, t + s))
        return HandleTopRight;
    if (in(l - s, b - s, l + s, b + s))
        return HandleBottomLeft;
    if (in(r - s, b - s, r + s, b + s))
        return HandleBottomRight;
    if (in(l, t - s, r, t + s))
        return HandleTop;
    if (in(r - s, t, r + s, b))
        return HandleRight;
    if (in(l, b - s, r, b + s))
        return HandleBottom;
    if (in(l - s, t, l + s, b))
        return HandleLeft;
    if (in(l, t, r, b))
        return HandleInside;
    return HandleNone;
}

// Only the current layer has handles.
int CObjectLayerList::HitTestHandle(int x, int y) const
{
    if (!IsMovable(m_selected))
        return HandleNone;
    return HitTestHandleOf(m_selected->display_rect, x, y);
}

// The moving layer is left out so that it cannot snap to its own edges.
SmartGuides CObjectLayerList::GuidesFor(const CObjectLayer* moving) const
{
    return SmartGuides(
        *this, [moving](const CObjectLayer* layer) { return layer == moving; },
        m_scale.canvas_width, m_scale.canvas_height);
}

// The delta is applied to the gesture's start box, not to the box of the last step.
Snapped CObjectLayerList::MovedBox(const Rect& start, std::int64_t dx, std::int64_t dy,
                                   const SmartGuides* guides) const
{
    // From the start of the gesture: moved, kept on the canvas, then snapped; a snap that would
    // take it off the canvas does not hold.
    const Rect moved = MovedWithin(start, dx, dy, m_scale.canvas_width, m_scale.canvas_height);
    // Without guides the result has no snap lines.
    if (guides == nullptr)
        return Snapped{moved, {}};
    Snapped snapped = guides->SnapMove(moved);
    // When the snapped box would leave the canvas, the unsnapped but canvas-kept box is used,
    // again with no lines.
    if (!InsideCanvas(snapped.rect))
        return Snapped{moved, {}};
    return snapped;
}

// Edges lying on the canvas border count as inside.
bool CObjectLayerList::InsideCanvas(const Rect& box) const
{
    return box.left >= 0 && box.top >= 0 && box.right <= m_scale.canvas_width &&
           box.bottom <= m_scale.canvas_height;
}

// The pointer delta since the last event is applied to the layer's current box, so each event
// moves it step by step. The subtraction is done in 64 bits, so no difference of two ints can
// overflow.
std::optional<Rect> CObjectLayerList::MovedDragTargetRect(int x, int y, int lastX, int lastY) const
{
    const CObjectLayer* const target = m_dragTarget;
    if (!IsMovable(target))
        return std::nullopt;
    const SmartGuides guides = GuidesFor(target);
    return MovedBox(target->display_rect, std::int64_t{x} - lastX, std::int64_t{y} - lastY, &guides)
        .rect;
}

// Only the drag target moves; the other selected layers are not moved here.
void CObjectLayerList::MoveDragTarget(int x, int y, int lastX, int lastY)
{
    const std::optional<Rect> moved = MovedDragTargetRect(x, y, lastX, lastY);
    if (!moved)
        return;
    m_dragTarget->SetDisplayRect(*moved, m_scale, 1, 0);
}

// The layer's current display rectangle serves as the start box.
std::optional<Rect> CObjectLayerList::ResizedSelectedRect(int handle, int x, int y) const
{
    if (m_selected == nullptr)
        return std::nullopt;
    const SmartGuides guides = GuidesFor(m_selected);
    const std::optional<Snapped> resized =
        ResizedBox(*m_selected, m_selected->display_rect, handle, x, y, &guides);
    if (!resized)
        return std::nullopt;
    return resized->rect;
}

// The pointer is clamped to the canvas before any edge moves. Aspect-locked Videos derive one side
// from the other; other layers move their edges freely, with News feeds kept wide and others
// snapped. The minimum size is applied last.
std::optional<Snapped> CObjectLayerList::ResizedBox(const CObjectLayer& layer, const Rect& start,
                                                    int handle, int x, int y,
                                                    const SmartGuides* guides) const
{
    const CObjectLayer* const selected = &layer;
    if (!IsMovable(selected))
        return std::nullopt;
    // Stays empty unless the free path snaps.
    std::vector<SnapLine> lines;
    // Without a handle there is nothing to resize; the template stays untouched.
    if (handle < HandleTopLeft || handle > HandleLeft)
        return std::nullopt;
    const std::int64_t cw = m_scale.canvas_width;
    const std::int64_t ch = m_scale.canvas_height;
    // A negative canvas size counts as 0, which keeps the clamp's lower bound no greater than its
    // upper bound.
    const std::int64_t px = std::clamp<std::int64_t>(x, 0, std::max<std::int64_t>(cw, 0));
    const std::int64_t py = std::clamp<std::int64_t>(y, 0, std::max<std::int64_t>(ch, 0));

    const Rect old = start;
    std::int64_t l = old.left, t = old.top, r = old.right, b = old.bottom;

    // Only a Video with a positive factor is resized aspect-locked.
    const float factor = AspectRatioFactor(selected->aspect_index);
    if (selected->kind == KindVideo && factor > 0.0f)
    {
        // Aspect-locked: the edge opposite the handle stays, the other dimension follows.
        switch (handle)
        {
        // The pointer sets the height and the width follows. When the left edge would pass 0, it
        // is pinned there and the height is derived from the width instead: with r=100, b=200,
        // py=50 and factor 2, l would be -200, so l=0 and t=150.
        case HandleTopLeft:
            t = py;
            l = r - RoundedTimes(b - t, factor);
            if (l < 0)
            {
                l = 0;
                t = b - RoundedOver(r, factor);
            }
            break;
        case HandleBottomLeft:
            b = py;
            l = r - RoundedTimes(b - t, factor);
            if (l < 0)
            {
                l = 0;
                b = t + RoundedOver(r, factor);
            }
            break;
        // The left edge stays fixed for both handles, and the right edge follows the new height.
        case HandleTopRight:
        case HandleTop:
            t = py;
            r = l + RoundedTimes(b - t, factor);
            if (r > cw)
            {
                r = cw;
                t = b - RoundedOver(r - l, factor);
            }
            break;
        case HandleBottomRight:
        case HandleBottom:
            b = py;
            r = l + RoundedTimes(b - t, factor);
            if (r > cw)
            {
                r = cw;
                b = t + RoundedOver(r - l, factor);
            }
            break;
        // Here the width drives the height, which is limited by the canvas bottom.
        case HandleRight:
            r = px;
            b = t + RoundedOver(r - l, factor);
            if (b > ch)
            {
                b = ch;
                r = l + RoundedTimes(b - t, factor);
            }
            break;
        case HandleLeft:
            l = px;
            b = t + RoundedOver(r - l, factor);
            if (b > ch)
            {
                b = ch;
                l = r - RoundedTimes(b - t, factor);
            }
            break;
        default:
            break;
        }
    }
    else
    {
        // Each edge the handle drags takes the clamped pointer coordinate.
        if (MovesLeftEdge(handle))
            l = px;
        if (MovesRightEdge(handle))
            r = px;
        if (MovesTopEdge(handle))
            t = py;
        if (MovesBottomEdge(handle))
            b = py;
        // This path never snaps. Starting from (0,0,100,40), dragging BottomRight to (60,40) gives
        // width 60, below 80, so r becomes 80 and b becomes 0+80/2=40.
        if (selected->kind == KindRss && r - l < 2 * (b - t))
        {
            // A news feed stays at least twice as wide as high.
            if (MovesLeftEdge(handle))
                l = old.right - 2 * (b - t);
            else if (MovesRightEdge(handle))
                r = old.left + 2 * (b - t);
            const std::int64_t w = r - l;
            if (MovesTopEdge(handle))
                t = old.bottom - w / 2;
            else if (MovesBottomEdge(handle))
                b = old.top + w / 2;
        }
        else if (guides != nullptr)
        {
            // Only the edges the handle drags may snap.
            Snapped snapped =
                guides->SnapEdges(MakeRect(l, t, r, b), MovesLeftEdge(handle), MovesTopEdge(handle),
                                  MovesRightEdge(handle), MovesBottomEdge(handle));
            l = snapped.rect.left;
            t = snapped.rect.top;
            r = snapped.rect.right;
            b = snapped.rect.bottom;
            lines = std::move(snapped.lines);
        }
    }

    // When the box is too narrow, it is measured from the start box's opposite edge: with left 100
    // and right 200, dragging the left edge to 195 gives l=190.
    if (r - l < kMinimumSize)
    {
        if (MovesLeftEdge(handle))
            l = old.right - kMinimumSize;
        else if (MovesRightEdge(handle))
            r = old.left + kMinimumSize;
    }
    if (b - t < kMinimumSize)
    {
        if (MovesTopEdge(handle))
            t = old.bottom - kMinimumSize;
        else if (MovesBottomEdge(handle))
            b = old.top + kMinimumSize;
    }

    return Snapped{MakeRect(l, t, r, b), std::move(lines)};
}

// The flags here differ from those of MoveDragTarget, which is what makes a resize relayout.
void CObjectLayerList::ResizeSelected(int handle, int x, int y)
{
    const std::optional<Rect> resized = ResizedSelectedRect(handle, x, y);
    if (!resized)
        return;
    m_selected->SetDisplayRect(*resized, m_scale, 0, 1);
}

std::optional<Rect> CObjectLayerList::NudgedRect(int key, int grow) const
{
    if (m_selected == nullptr)
        return std::nullopt;
    return NudgedRectOf(*m_selected, key, grow);
}

std::optional<Rect> CObjectLayerList::NudgedRectOf(const CObjectLayer& layer, int key,
                                                   int grow) const
{
    const CObjectLayer* const selected = &layer;
    if (!IsMovable(selected))
        return std::nullopt;
    // Any key other than the four arrows leaves the layer as it is.
    if (key != VK_LEFT && key != VK_UP && key != VK_RIGHT && key != VK_DOWN)
        return std::nullopt;
    const Rect& r = selected->display_rect;
    // A move shifts both edges of the axis; growing shifts only the one the arrow points at.
    std::int64_t dl = 0, dt = 0, dr = 0, db = 0;
    // The default case stands for VK_DOWN, since the check above has ruled out every other key.
    switch (key)
    {
    case VK_LEFT:
        // At the canvas edge the key does nothing. With grow only the left edge moves, so the
        // width grows by 1; without it both edges shift by 1.
        if (r.left > 0)
            dl = -1, dr = grow != 0 ? 0 : -1;
        break;
    case VK_UP:
        if (r.top > 0)
            dt = -1, db = grow != 0 ? 0 : -1;
        break;
    case VK_RIGHT:
        if (r.right < m_scale.canvas_width)
            dr = 1, dl = grow != 0 ? 0 : 1;
        break;
    default:
        if (r.bottom < m_scale.canvas_height)
            db = 1, dt = grow != 0 ? 0 : 1;
        break;
    }
    return MakeRect(r.left + dl, r.top + dt, r.right + dr, r.bottom + db);
}

// A growing nudge is stored like a resize and a plain nudge like a move.
void CObjectLayerList::Nudge(int key, int grow)
{
    const std::optional<Rect> moved = NudgedRect(key, grow);
    if (!moved)
        return;
    if (grow != 0)
        m_selected->SetDisplayRect(*moved, m_scale, 0, 1);
    else
        m_selected->SetDisplayRect(*moved, m_scale, 1, 0);
}
