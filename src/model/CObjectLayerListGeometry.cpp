// Picking, moving, resizing and nudging layers on the canvas. Everything works in display
// rectangles and in 64-bit arithmetic, so coordinates from any file stay well defined.
#include "CObjectLayerList.h"
#include "ObjectKind.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace
{
constexpr std::int64_t kHandleHalfSize = 10;
constexpr std::int64_t kSnapDistance = 5;
constexpr std::int64_t kMinimumSize = 10;

bool IsMovable(const CObjectLayer* layer)
{
    return layer != nullptr && layer->locked == 0 && layer->kind != KindWallpaper;
}

bool IsNear(std::int64_t distance)
{
    return std::llabs(distance) <= kSnapDistance;
}

// round(v) of the aspect-locked resize: the product or quotient is a 32-bit float, as the ratio
// factor is, then 0.5 is added and the result truncated.
std::int64_t RoundedTimes(std::int64_t value, float factor)
{
    return RoundHalfUp(static_cast<double>(static_cast<float>(value) * factor));
}

std::int64_t RoundedOver(std::int64_t value, float factor)
{
    return RoundHalfUp(static_cast<double>(static_cast<float>(value) / factor));
}

// How far the first other layer in list order, whose low or high edge on the axis lies within the
// snap distance of one of `edges`, pulls them; 0 when none does. Moves and resizes snap alike: a
// move offers both edges of the box, a resize the edge it drags.
template <typename Low, typename High>
std::int64_t SnapOffset(const CObjectLayerList& list, const CObjectLayer* moving,
                        std::initializer_list<std::int64_t> edges, Low low, High high)
{
    for (const auto& other : list)
    {
        if (other.get() == moving)
            continue;
        const Rect& o = other->display_rect;
        for (const std::int64_t edge : edges)
        {
            for (const std::int64_t distance : {low(o) - edge, high(o) - edge})
            {
                if (IsNear(distance))
                    return distance;
            }
        }
    }
    return 0;
}

std::int64_t LeftOf(const Rect& o)
{
    return o.left;
}
std::int64_t RightOf(const Rect& o)
{
    return o.right;
}
std::int64_t TopOf(const Rect& o)
{
    return o.top;
}
std::int64_t BottomOf(const Rect& o)
{
    return o.bottom;
}
} // namespace

void CObjectLayerList::SelectAt(int x, int y)
{
    CObjectLayer* const selected = m_selected;
    const bool inside = selected != nullptr && selected->display_rect.Contains(x, y);
    CObjectLayer* hit = nullptr;
    for (auto it = m_layers.rbegin(); it != m_layers.rend(); ++it)
    {
        if ((*it)->display_rect.Contains(x, y))
        {
            hit = it->get();
            break;
        }
    }
    if (hit == nullptr)
    {
        m_dragTarget = nullptr;
        SetSelected(nullptr);
        return;
    }
    // A click inside the selection keeps it, even where another layer lies above it.
    if (inside && hit != selected && selected->kind != KindWallpaper)
    {
        m_dragTarget = selected;
        return;
    }
    m_dragTarget = hit;
    Select(hit);
}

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

int CObjectLayerList::HitTestHandle(int x, int y) const
{
    if (!IsMovable(m_selected))
        return HandleNone;
    return HitTestHandleOf(m_selected->display_rect, x, y);
}

Rect CObjectLayerList::SnapRect(const Rect& rect, const CObjectLayer* moving) const
{
    // One pass per axis: the first other layer in list order that comes within reach decides.
    const std::int64_t dx = SnapOffset(*this, moving, {rect.left, rect.right}, LeftOf, RightOf);
    const Rect horizontal = rect.Offset(dx, 0);
    const std::int64_t dy =
        SnapOffset(*this, moving, {horizontal.top, horizontal.bottom}, TopOf, BottomOf);
    return horizontal.Offset(0, dy);
}

std::optional<Rect> CObjectLayerList::MovedDragTargetRect(int x, int y, int lastX, int lastY) const
{
    const CObjectLayer* const target = m_dragTarget;
    if (!IsMovable(target))
        return std::nullopt;
    // Keep the box on the canvas without changing its size.
    return SnapRect(MovedWithin(target->display_rect, std::int64_t{x} - lastX,
                                std::int64_t{y} - lastY, m_scale.canvas_width,
                                m_scale.canvas_height),
                    target);
}

void CObjectLayerList::MoveDragTarget(int x, int y, int lastX, int lastY)
{
    const std::optional<Rect> moved = MovedDragTargetRect(x, y, lastX, lastY);
    if (!moved)
        return;
    m_dragTarget->SetDisplayRect(*moved, m_scale, 1, 0);
}

void CObjectLayerList::SnapEdges(int handle, std::int64_t& l, std::int64_t& t, std::int64_t& r,
                                 std::int64_t& b) const
{
    if (MovesLeftEdge(handle))
        l += SnapOffset(*this, m_selected, {l}, LeftOf, RightOf);
    else if (MovesRightEdge(handle))
        r += SnapOffset(*this, m_selected, {r}, LeftOf, RightOf);
    if (MovesTopEdge(handle))
        t += SnapOffset(*this, m_selected, {t}, TopOf, BottomOf);
    else if (MovesBottomEdge(handle))
        b += SnapOffset(*this, m_selected, {b}, TopOf, BottomOf);
}

std::optional<Rect> CObjectLayerList::ResizedSelectedRect(int handle, int x, int y) const
{
    const CObjectLayer* const selected = m_selected;
    if (!IsMovable(selected))
        return std::nullopt;
    // Without a handle there is nothing to resize; the template stays untouched.
    if (handle < HandleTopLeft || handle > HandleLeft)
        return std::nullopt;
    const std::int64_t cw = m_scale.canvas_width;
    const std::int64_t ch = m_scale.canvas_height;
    const std::int64_t px = std::clamp<std::int64_t>(x, 0, std::max<std::int64_t>(cw, 0));
    const std::int64_t py = std::clamp<std::int64_t>(y, 0, std::max<std::int64_t>(ch, 0));

    const Rect old = selected->display_rect;
    std::int64_t l = old.left, t = old.top, r = old.right, b = old.bottom;

    const float factor = AspectRatioFactor(selected->aspect_index);
    if (selected->kind == KindVideo && factor > 0.0f)
    {
        // Aspect-locked: the edge opposite the handle stays, the other dimension follows.
        switch (handle)
        {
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
        if (MovesLeftEdge(handle))
            l = px;
        if (MovesRightEdge(handle))
            r = px;
        if (MovesTopEdge(handle))
            t = py;
        if (MovesBottomEdge(handle))
            b = py;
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
        else
        {
            SnapEdges(handle, l, t, r, b);
        }
    }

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

    return MakeRect(l, t, r, b);
}

void CObjectLayerList::ResizeSelected(int handle, int x, int y)
{
    const std::optional<Rect> resized = ResizedSelectedRect(handle, x, y);
    if (!resized)
        return;
    m_selected->SetDisplayRect(*resized, m_scale, 0, 1);
}

std::optional<Rect> CObjectLayerList::NudgedRect(int key, int grow) const
{
    const CObjectLayer* const selected = m_selected;
    if (!IsMovable(selected))
        return std::nullopt;
    if (key != VK_LEFT && key != VK_UP && key != VK_RIGHT && key != VK_DOWN)
        return std::nullopt;
    const Rect& r = selected->display_rect;
    // A move shifts both edges of the axis; growing shifts only the one the arrow points at.
    std::int64_t dl = 0, dt = 0, dr = 0, db = 0;
    switch (key)
    {
    case VK_LEFT:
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
