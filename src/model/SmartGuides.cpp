/*
 * Builds the snap candidates of one gesture once and answers each snap query against them. The
 * constructor walks the layers in list order and adds a left, centre and right column, and a top,
 * middle and bottom row, for every layer that stays put and then for the canvas. It then sorts
 * both lists by position and order. Nearest binary-searches that sorted list, so Sort must run
 * before any query. SnapMove shifts the whole box by the best match on each axis. SnapEdges moves
 * one edge per axis. Both widen the resulting lines with Reach.
 */
#include "SmartGuides.h"

#include "CObjectLayerList.h"

#include <algorithm>
#include <cstdlib>

namespace
{
std::int64_t Centre(std::int64_t low, std::int64_t high)
{
    // Halving truncates, so Centre(10, 15) is 12.
    return low + (high - low) / 2;
}
} // namespace

SmartGuides::SmartGuides(const CObjectLayerList& layers,
                         const std::function<bool(const CObjectLayer*)>& moves,
                         std::int32_t canvasWidth, std::int32_t canvasHeight)
{
    // Three candidates per layer plus three for the canvas; the reservation counts every layer,
    // moving or not.
    m_columns.reserve(static_cast<std::size_t>(layers.GetCount()) * 3 + 3);
    m_rows.reserve(static_cast<std::size_t>(layers.GetCount()) * 3 + 3);
    std::int32_t order = 0;
    for (const auto& layer : layers)
    {
        if (!moves(layer.get()))
            Add(layer->display_rect, order);
        // The order advances for moving layers too, so each candidate's order is its layer's list
        // position.
        ++order;
    }
    // The canvas takes the layer count as its order, so it comes after every layer, and it is
    // always a candidate.
    Add(Rect{0, 0, canvasWidth, canvasHeight}, order);
    Sort();
}

void SmartGuides::Add(const Rect& box, std::int32_t order)
{
    for (const std::int64_t x :
         {std::int64_t{box.left}, Centre(box.left, box.right), std::int64_t{box.right}})
        m_columns.push_back({SaturateToInt32(x), order, box.top, box.bottom});
    for (const std::int64_t y :
         {std::int64_t{box.top}, Centre(box.top, box.bottom), std::int64_t{box.bottom}})
        m_rows.push_back({SaturateToInt32(y), order, box.left, box.right});
}

void SmartGuides::Sort()
{
    const auto byPlace = [](const Candidate& a, const Candidate& b)
    {
        return a.at != b.at ? a.at < b.at : a.order < b.order;
    };
    std::sort(m_columns.begin(), m_columns.end(), byPlace);
    std::sort(m_rows.begin(), m_rows.end(), byPlace);
}

std::optional<SmartGuides::Match> SmartGuides::Nearest(const std::vector<Candidate>& candidates,
                                                       std::int64_t at)
{
    std::optional<Match> best;
    // The loop visits only candidates within kSnapDistance of at. Example: at 100, among 94, 97,
    // 104 and 106, it visits 97 and 104 and keeps 97, which is three away.
    auto it = std::lower_bound(candidates.begin(), candidates.end(), at - kSnapDistance,
                               [](const Candidate& c, std::int64_t value) { return c.at < value; });
    for (; it != candidates.end() && it->at <= at + kSnapDistance; ++it)
    {
        // The distance is candidate minus query, so adding it to the box lands the box on the
        // candidate.
        const Match match{it->at - at, &*it};
        if (Better(match, best))
            best = match;
    }
    return best;
}

bool SmartGuides::Better(const Match& a, const std::optional<Match>& b)
{
    if (!b)
        return true;
    const std::int64_t da = std::llabs(a.distance);
    const std::int64_t db = std::llabs(b->distance);
    // Equal absolute distances, such as -3 against +3, go to the lower order.
    return da != db ? da < db : a.candidate->order < b->candidate->order;
}

namespace
{
// Each line reaches across both boxes: the candidate's and the snapped one.
void Reach(Snapped& snapped)
{
    for (SnapLine& line : snapped.lines)
    {
        // A vertical line stretches to the snapped box's top and bottom, a horizontal one to its
        // left and right.
        line.from = std::min(line.from, line.vertical ? snapped.rect.top : snapped.rect.left);
        line.to = std::max(line.to, line.vertical ? snapped.rect.bottom : snapped.rect.right);
    }
}
} // namespace

Snapped SmartGuides::SnapMove(const Rect& box) const
{
    Snapped result{box, {}};
    // One axis at a time: the nearest of the box's three lines to any candidate decides.
    const auto snapAxis = [](const std::vector<Candidate>& candidates, std::int64_t low,
                             std::int64_t high) -> std::optional<Match>
    {
        std::optional<Match> best;
        // Whichever of the box's three lines matches best sets the single shift applied to the
        // whole box on this axis.
        for (const std::int64_t at : {low, Centre(low, high), high})
        {
            const std::optional<Match> near = Nearest(candidates, at);
            if (near && Better(*near, best))
                best = near;
        }
        return best;
    };
    if (const std::optional<Match> x = snapAxis(m_columns, box.left, box.right))
    {
        result.rect = result.rect.Offset(x->distance, 0);
        result.lines.push_back({true, x->candidate->at, x->candidate->from, x->candidate->to});
    }
    if (const std::optional<Match> y = snapAxis(m_rows, box.top, box.bottom))
    {
        result.rect = result.rect.Offset(0, y->distance);
        result.lines.push_back({false, y->candidate->at, y->candidate->from, y->candidate->to});
    }
    Reach(result);
    return result;
}

Snapped SmartGuides::SnapEdges(const Rect& box, bool left, bool top, bool right, bool bottom) const
{
    Snapped result{box, {}};
    std::int64_t l = box.left, t = box.top, r = box.right, b = box.bottom;
    const auto snapEdge =
        [&result](const std::vector<Candidate>& candidates, std::int64_t& edge, bool vertical)
    {
        const std::optional<Match> near = Nearest(candidates, edge);
        if (!near)
            return;
        edge += near->distance;
        result.lines.push_back(
            {vertical, near->candidate->at, near->candidate->from, near->candidate->to});
    };
    // When both edges of an axis are flagged, only the left (or top) one snaps.
    if (left)
        snapEdge(m_columns, l, true);
    else if (right)
        snapEdge(m_columns, r, true);
    if (top)
        snapEdge(m_rows, t, false);
    else if (bottom)
        snapEdge(m_rows, b, false);
    // Only snapped edges move, so the snap changes the box's size; MakeRect saturates each edge.
    result.rect = MakeRect(l, t, r, b);
    Reach(result);
    return result;
}
