/*
 * Owns a template's layers in order, tracks which layers are selected and which one is current,
 * and reports to an optional listener. Changes to the vector call AboutToChange before and Changed
 * after, and selection changes send SelectionChanged. item_id and z_order are numbers stored on
 * each layer; SortByItemId rewrites them without moving any layer. The current layer is always
 * kept inside the selection set. Removing a layer also clears it from the selection and from the
 * drag target, so neither keeps a pointer to a layer outside the list.
 */
#include "CObjectLayerList.h"

#include "DecimalText.h"
#include "ObjectKind.h"

#include <algorithm>
#include <unordered_map>

IMPLEMENT_DYNCREATE(CObjectLayerList, CObject)

std::int32_t NameNumber(const QString& name)
{
    // The number is parsed from the text after the last blank, so "Text 12" reads "12"; a name
    // with no blank counts as 0.
    const qsizetype blank = name.lastIndexOf(u' ');
    if (blank < 0)
        return 0;
    return ParseDecimalInt(QStringView(name).mid(blank + 1));
}

QString MakeLayerName(std::int32_t kind, std::int32_t number)
{
    // The number is padded to at least two digits: 3 gives the kind's name followed by " 03", 123
    // gives " 123".
    return QStringLiteral("%1 %2").arg(GetKindName(kind)).arg(number, 2, 10, QLatin1Char('0'));
}

CObjectLayerList::~CObjectLayerList()
{
    // Clearing through RemoveAll lets the listener hear about the emptying before the list is
    // destroyed.
    RemoveAll();
}

void CObjectLayerList::Serialize(CArchive& archive)
{
    // Only the layers are passed to the archive; the selection and the scale are not.
    for (const auto& layer : m_layers)
        layer->Serialize(archive);
}

CObjectLayer* CObjectLayerList::GetAt(int position) const
{
    if (position < 0 || position >= GetCount())
        return nullptr;
    return m_layers[static_cast<std::size_t>(position)].get();
}

int CObjectLayerList::IndexOf(const CObjectLayer* layer) const
{
    const auto found = std::find_if(m_layers.begin(), m_layers.end(),
                                    [layer](const auto& held) { return held.get() == layer; });
    return found == m_layers.end() ? -1 : static_cast<int>(found - m_layers.begin());
}

void CObjectLayerList::AboutToChange() const
{
    if (m_listener != nullptr)
        m_listener->LayersAboutToChange();
}

void CObjectLayerList::Changed() const
{
    if (m_listener != nullptr)
        m_listener->LayersChanged();
}

void CObjectLayerList::SelectionChanged() const
{
    if (m_listener != nullptr)
        m_listener->SelectionChanged();
}

void CObjectLayerList::RemoveAll()
{
    AboutToChange();
    // Whether anything was selected is read before clearing, so SelectionChanged is sent only when
    // a selection actually disappeared.
    const bool selected = m_selected != nullptr || !m_selection.empty();
    m_layers.clear();
    // The drag state is reset as well, because every layer it could refer to is gone.
    m_dragTarget = nullptr;
    m_selected = nullptr;
    m_selection.clear();
    m_dragging = 0;
    Changed();
    if (selected)
        SelectionChanged();
}

void CObjectLayerList::Swap(CObjectLayerList& other)
{
    // The listeners themselves are not swapped. Each list keeps its own listener, which then
    // reports the other list's layers, selection and scale. Both lists announce before either is
    // touched, and both send SelectionChanged afterwards.
    AboutToChange();
    other.AboutToChange();
    std::swap(m_dragTarget, other.m_dragTarget);
    std::swap(m_selected, other.m_selected);
    std::swap(m_selection, other.m_selection);
    std::swap(m_dragging, other.m_dragging);
    std::swap(m_scale, other.m_scale);
    m_layers.swap(other.m_layers);
    Changed();
    other.Changed();
    for (const CObjectLayerList* list : {this, &other})
    {
        if (list->m_listener != nullptr)
            list->m_listener->SelectionChanged();
    }
}

CObjectLayer* CObjectLayerList::InsertByZOrder(std::unique_ptr<CObjectLayer> layer)
{
    AboutToChange();
    CObjectLayer* const inserted = layer.get();
    // The layer goes before the first layer with a greater z-order, so it lands after any equal
    // ones: inserting z 2 into 1, 2, 3 gives 1, 2, new 2, 3.
    const auto before =
        std::find_if(m_layers.begin(), m_layers.end(),
                     [inserted](const auto& held) { return held->z_order > inserted->z_order; });
    m_layers.insert(before, std::move(layer));
    Changed();
    return inserted;
}

void CObjectLayerList::InsertAllByZOrder(std::vector<std::unique_ptr<CObjectLayer>> layers)
{
    AboutToChange();
    // Inserting one by one puts each new layer into the run of new layers just before the first
    // layer already in the list whose z-order is greater (its anchor), and keeps each run sorted,
    // equal z-orders in reading order. So: find every anchor through the running maximum of the
    // list's z-orders, then sort the new layers stably by (anchor, z-order) and merge.
    std::vector<std::int32_t> runningMax;
    // The running maximum never decreases, which upper_bound needs. Existing z-orders 1, 5, 3 give
    // maxima 1, 5, 5; a new z 4 gets anchor 1 (before the 5), and a new z 6 gets anchor 3 (the
    // end).
    runningMax.reserve(m_layers.size());
    for (const auto& layer : m_layers)
        runningMax.push_back(runningMax.empty() ? layer->z_order
                                                : std::max(runningMax.back(), layer->z_order));
    struct Pending
    {
        std::size_t anchor;
        std::unique_ptr<CObjectLayer> layer;
    };
    std::vector<Pending> pending;
    pending.reserve(layers.size());
    for (auto& layer : layers)
    {
        const auto anchor = std::upper_bound(runningMax.begin(), runningMax.end(), layer->z_order);
        pending.push_back(
            {static_cast<std::size_t>(anchor - runningMax.begin()), std::move(layer)});
    }
    // The stable sort keeps new layers with the same anchor and z-order in the order given, just
    // as inserting one by one puts each later equal layer after the earlier one.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const Pending& a, const Pending& b) {
                         return a.anchor != b.anchor ? a.anchor < b.anchor
                                                     : a.layer->z_order < b.layer->z_order;
                     });
    std::vector<std::unique_ptr<CObjectLayer>> merged;
    merged.reserve(m_layers.size() + pending.size());
    auto next = pending.begin();
    // The loop runs one step past the last layer so that new layers anchored at the end are placed
    // after every existing layer.
    for (std::size_t i = 0; i <= m_layers.size(); ++i)
    {
        for (; next != pending.end() && next->anchor == i; ++next)
            merged.push_back(std::move(next->layer));
        if (i < m_layers.size())
            merged.push_back(std::move(m_layers[i]));
    }
    m_layers = std::move(merged);
    Changed();
}

CObjectLayer* CObjectLayerList::Append(std::unique_ptr<CObjectLayer> layer)
{
    AboutToChange();
    // The layer is numbered by the count before it, which overwrites any item_id it arrived with;
    // z_order plays no part here.
    layer->item_id = GetCount();
    m_layers.push_back(std::move(layer));
    Changed();
    return m_layers.back().get();
}

int CObjectLayerList::DeleteLayer(CObjectLayer* layer)
{
    // Nothing is renumbered when the layer was not in the list.
    if (!Detach(layer))
        return 0;
    // Renumbering closes the gap in item_id left by the removal and rewrites z_order from the new
    // positions.
    Renumber();
    return 1;
}

std::unique_ptr<CObjectLayer> CObjectLayerList::Detach(const CObjectLayer* layer)
{
    // A drag must never go on with a layer that left the list.
    if (m_dragTarget == layer)
        m_dragTarget = nullptr;
    const int position = IndexOf(layer);
    // A layer outside the list still stops being the current one, so no stale current pointer is
    // left behind.
    if (position < 0)
    {
        if (m_selected == layer)
            SetSelected(nullptr);
        return nullptr;
    }
    AboutToChange();
    // Removing the current layer clears the whole selection; removing another selected layer only
    // drops it from the set and leaves the current layer in place.
    if (m_selected == layer)
        SetSelected(nullptr);
    else if (m_selection.erase(layer) != 0)
        SelectionChanged();
    // Ownership passes to the caller; the result is null only when the layer was not found.
    std::unique_ptr<CObjectLayer> taken = std::move(m_layers[static_cast<std::size_t>(position)]);
    m_layers.erase(m_layers.begin() + position);
    Changed();
    return taken;
}

CObjectLayer* CObjectLayerList::InsertAt(int position, std::unique_ptr<CObjectLayer> layer)
{
    AboutToChange();
    CObjectLayer* const inserted = layer.get();
    // Out-of-range positions are clamped: -3 inserts first and 99 appends. Unlike Append, the
    // layer's item_id is left as it is.
    const int at = std::clamp(position, 0, GetCount());
    m_layers.insert(m_layers.begin() + at, std::move(layer));
    Changed();
    return inserted;
}

void CObjectLayerList::SetSelected(CObjectLayer* layer)
{
    // No notice is sent when that layer is already current and the only one selected, or, for
    // null, when nothing is selected.
    const bool alone = layer != nullptr ? m_selection.size() == 1 && m_selection.count(layer) != 0
                                        : m_selection.empty();
    if (m_selected == layer && alone)
        return;
    m_selected = layer;
    // Selecting one layer drops any multi-selection.
    m_selection.clear();
    if (layer != nullptr)
        m_selection.insert(layer);
    SelectionChanged();
}

std::vector<CObjectLayer*> CObjectLayerList::SelectedLayers() const
{
    std::vector<CObjectLayer*> selected;
    if (m_selection.empty())
        return selected;
    selected.reserve(m_selection.size());
    // The walk goes through the list rather than the set, so the layers come back in list order
    // whatever order they were selected in.
    for (const auto& layer : m_layers)
    {
        if (m_selection.count(layer.get()) != 0)
            selected.push_back(layer.get());
    }
    return selected;
}

LayerSelection CObjectLayerList::Selection() const
{
    return LayerSelection{m_selected, SelectedLayers()};
}

void CObjectLayerList::RestoreSelection(const LayerSelection& selection)
{
    // Layers that have left the list since the selection was taken are filtered out before it is
    // applied.
    std::unordered_set<const CObjectLayer*> present;
    present.reserve(m_layers.size());
    for (const auto& layer : m_layers)
        present.insert(layer.get());
    std::vector<CObjectLayer*> kept;
    for (CObjectLayer* layer : selection.layers)
    {
        if (present.count(layer) != 0)
            kept.push_back(layer);
    }
    CObjectLayer* const current =
        present.count(selection.current) != 0 ? selection.current : nullptr;
    if (current != nullptr && std::find(kept.begin(), kept.end(), current) == kept.end())
        kept.push_back(current);
    // The saved current layer wins if it is still present; otherwise the last surviving selected
    // layer becomes current.
    SetSelection(kept, current != nullptr ? current : (kept.empty() ? nullptr : kept.back()));
}

void CObjectLayerList::SetSelection(const std::vector<CObjectLayer*>& layers, CObjectLayer* current)
{
    std::unordered_set<const CObjectLayer*> selection(layers.begin(), layers.end());
    // Null entries are dropped. A null current falls back to the last layer given, and the current
    // layer is added to the set if it was missing.
    selection.erase(nullptr);
    if (current == nullptr && !layers.empty())
        current = layers.back();
    if (current != nullptr)
        selection.insert(current);
    // An unchanged selection sends no notice.
    if (current == m_selected && selection == m_selection)
        return;
    m_selected = current;
    m_selection = std::move(selection);
    SelectionChanged();
}

void CObjectLayerList::ToggleSelected(CObjectLayer* layer)
{
    if (layer == nullptr || IndexOf(layer) < 0)
        return;
    // Adding a layer makes it current; removing a layer that is not current leaves the current one
    // as it was.
    if (m_selection.erase(layer) == 0)
    {
        m_selection.insert(layer);
        m_selected = layer;
    }
    else if (m_selected == layer)
    {
        // The topmost layer still selected becomes the current one.
        m_selected = nullptr;
        for (auto it = m_layers.rbegin(); it != m_layers.rend(); ++it)
        {
            if (m_selection.count(it->get()) != 0)
            {
                m_selected = it->get();
                break;
            }
        }
    }
    SelectionChanged();
}

void CObjectLayerList::SelectAll()
{
    std::vector<CObjectLayer*> all;
    all.reserve(m_layers.size());
    for (const auto& layer : m_layers)
    {
        // Wallpaper layers are left out; the last remaining layer in list order becomes current,
        // and with none left the selection is cleared.
        if (layer->kind != KindWallpaper)
            all.push_back(layer.get());
    }
    SetSelection(all);
}

std::vector<CObjectLayer*> CObjectLayerList::LayersInside(const Rect& box) const
{
    std::vector<CObjectLayer*> inside;
    for (const auto& layer : m_layers)
    {
        const Rect& r = layer->display_rect;
        // Only layers wholly inside the box count, edges included; a layer crossing an edge is
        // left out, as are wallpaper layers.
        if (layer->kind != KindWallpaper && r.left >= box.left && r.top >= box.top &&
            r.right <= box.right && r.bottom <= box.bottom)
            inside.push_back(layer.get());
    }
    return inside;
}

void CObjectLayerList::Select(CObjectLayer* layer)
{
    SetSelected(layer);
}

void CObjectLayerList::SelectIndex(int position)
{
    // -1 clears the selection, and so does any other out-of-range position, because GetAt returns
    // none for it.
    Select(position == -1 ? nullptr : GetAt(position));
}

void CObjectLayerList::SelectNext(int backwards)
{
    if (m_layers.empty())
        return;
    const int count = GetCount();
    // With no current layer the first layer is chosen in either direction; otherwise the step
    // wraps, so backwards from the first goes to the last and forward from the last goes to the
    // first.
    const int current = m_selected != nullptr ? IndexOf(m_selected) : -1;
    int next = 0;
    if (current >= 0)
    {
        next = backwards != 0 ? current - 1 : current + 1;
        if (next < 0 || next >= count)
            next = backwards != 0 ? count - 1 : 0;
    }
    Select(GetAt(next));
}

int CObjectLayerList::MoveLayer(int from, int to)
{
    if (from < 0 || to < 0 || from == to)
        return 0;
    const int count = GetCount();
    // `to` may equal the count, which is the gap after the last layer.
    if (from >= count || to > count)
        return 0;
    AboutToChange();
    std::unique_ptr<CObjectLayer> moving = std::move(m_layers[static_cast<std::size_t>(from)]);
    m_layers.erase(m_layers.begin() + from);
    // `to` names a gap of the list before the removal.
    const int insertAt = to > from ? to - 1 : to;
    // Moving from 1 to 3 in A, B, C, D removes B, giving A, C, D, then inserts it at 2, giving A,
    // C, B, D.
    m_layers.insert(m_layers.begin() + insertAt, std::move(moving));
    Changed();
    return 1;
}

void CObjectLayerList::Reorder(const std::vector<CObjectLayer*>& order)
{
    // The order must hold exactly as many entries as the list; any other size leaves the list
    // untouched and sends no notices.
    if (order.size() != m_layers.size())
        return;
    AboutToChange();
    std::unordered_map<const CObjectLayer*, std::size_t> position;
    position.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        position[order[i]] = i;
    std::sort(m_layers.begin(), m_layers.end(),
              [&position](const auto& a, const auto& b)
              { return position[a.get()] < position[b.get()]; });
    Changed();
}

std::vector<std::size_t> CObjectLayerList::SequenceOrder() const
{
    // Sorted as (item_id, position) pairs, so that the sort never has to reach into the layers.
    std::vector<std::pair<std::int32_t, std::size_t>> keyed;
    keyed.reserve(m_layers.size());
    for (std::size_t i = 0; i < m_layers.size(); ++i)
        keyed.emplace_back(m_layers[i]->item_id, i);
    const auto byId = [](const auto& a, const auto& b)
    {
        return a.first < b.first;
    };
    // An already sorted list skips the sort, and the stable sort keeps list order among equal
    // item_ids.
    if (!std::is_sorted(keyed.begin(), keyed.end(), byId))
        std::stable_sort(keyed.begin(), keyed.end(), byId);
    std::vector<std::size_t> order;
    order.reserve(keyed.size());
    for (const auto& entry : keyed)
        order.push_back(entry.second);
    return order;
}

std::vector<CObjectLayer*> CObjectLayerList::SortByItemId()
{
    std::vector<CObjectLayer*> order;
    order.reserve(m_layers.size());
    for (const std::size_t position : SequenceOrder())
    {
        CObjectLayer* const layer = m_layers[position].get();
        // item_id becomes the rank in item_id order and z_order the list position: A (id 5) then B
        // (id 2) gives B id 0 with z 1, and A id 1 with z 0.
        layer->item_id = static_cast<std::int32_t>(order.size());
        layer->z_order = static_cast<std::int32_t>(position);
        order.push_back(layer);
    }
    // The layers come back ordered by their new item_id, while the vector itself stays in its old
    // order.
    return order;
}

void CObjectLayerList::Renumber()
{
    SortByItemId();
}

int CObjectLayerList::CountKind(std::int32_t kind) const
{
    return static_cast<int>(std::count_if(m_layers.begin(), m_layers.end(),
                                          [kind](const auto& layer)
                                          { return layer->kind == kind; }));
}

std::int32_t CObjectLayerList::NextNumber(std::int32_t kind) const
{
    std::int32_t highest = 0;
    for (const auto& layer : m_layers)
    {
        // Only names of layers of that kind count. The result is one past the highest number
        // found, or 1 when there is none, and it stops at the int32 maximum.
        if (layer->kind == kind)
            highest = std::max(highest, NameNumber(layer->name));
    }
    return SaturateToInt32(std::int64_t{highest} + 1);
}

void CObjectLayerList::RenameForLanguage()
{
    for (const auto& layer : m_layers)
    {
        const qsizetype blank = layer->name.lastIndexOf(u' ');
        // The kind's name replaces everything before the last blank and the number part is kept; a
        // name without a blank is left unchanged.
        if (blank >= 0)
            layer->name = GetKindName(layer->kind) + layer->name.mid(blank);
    }
}

int CObjectLayerList::HasFullScreenVideo() const
{
    // Only a video layer whose template rectangle exactly equals the whole template counts; one
    // that is a pixel off does not.
    const Rect whole{0, 0, m_scale.template_width, m_scale.template_height};
    return std::any_of(m_layers.begin(), m_layers.end(),
                       [&whole](const auto& layer)
                       { return layer->kind == KindVideo && layer->template_rect == whole; })
               ? 1
               : 0;
}
