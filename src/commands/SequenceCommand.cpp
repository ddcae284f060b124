#include "SequenceCommand.h"

#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"

#include <algorithm>

SequenceCommand::SequenceCommand(CEditorContext& context, CObjectLayer& layer, int slot)
    : TemplateCommand(context), m_layer(&layer), m_slot(slot)
{
}

void SequenceCommand::redo()
{
    Context().CancelGestures();
    if (m_after)
    {
        m_after->Restore();
        ShowSelectionAfter();
        Context().RepaintLayerViews();
        return;
    }
    // Each layer is read once and written once: with many layers the time goes to reaching them.
    const CObjectLayerList& layers = Layers();
    const std::size_t count = static_cast<std::size_t>(layers.GetCount());
    std::vector<CObjectLayer*> listed;
    std::vector<std::int32_t> oldIds;
    std::vector<std::int32_t> oldZOrders;
    listed.reserve(count);
    oldIds.reserve(count);
    oldZOrders.reserve(count);
    for (const auto& layer : layers)
    {
        listed.push_back(layer.get());
        oldIds.push_back(layer->item_id);
        oldZOrders.push_back(layer->z_order);
    }
    // The sequence: list positions by item_id, equal ids in list order.
    std::vector<std::size_t> sequence(count);
    for (std::size_t i = 0; i < count; ++i)
        sequence[i] = i;
    const auto byId = [&oldIds](std::size_t a, std::size_t b)
    {
        return oldIds[a] < oldIds[b];
    };
    if (!std::is_sorted(sequence.begin(), sequence.end(), byId))
        std::stable_sort(sequence.begin(), sequence.end(), byId);

    const auto moving =
        static_cast<std::size_t>(std::find(listed.begin(), listed.end(), m_layer) - listed.begin());
    const auto from = std::find(sequence.begin(), sequence.end(), moving);
    const std::size_t slot = static_cast<std::size_t>(std::clamp(m_slot, 0, layers.GetCount()));
    const auto index = static_cast<std::size_t>(from - sequence.begin());
    // The slot just before or just after the layer is where it already stands.
    if (moving == count || slot == index || slot == index + 1)
    {
        setObsolete(true);
        return;
    }
    sequence.erase(from);
    sequence.insert(sequence.begin() + static_cast<std::ptrdiff_t>(slot > index ? slot - 1 : slot),
                    moving);

    // As normalising does: item_ids run along the sequence and z-orders along the list.
    std::vector<std::int32_t> newIds(count);
    std::vector<std::int32_t> newZOrders(count);
    for (std::size_t position = 0; position < count; ++position)
    {
        newIds[sequence[position]] = static_cast<std::int32_t>(position);
        newZOrders[position] = static_cast<std::int32_t>(position);
    }
    m_before = LayerNumbering::From(listed, std::move(oldIds), std::move(oldZOrders));
    m_after = LayerNumbering::From(std::move(listed), std::move(newIds), std::move(newZOrders));
    m_after->Restore();
    NoteSelectionAfter();
    Context().RepaintLayerViews();
}

void SequenceCommand::undo()
{
    Context().CancelGestures();
    m_before->Restore();
    ShowSelectionBefore();
    Context().RepaintLayerViews();
}
