/*
 * Moves a set of layers to a slot in the item_id sequence as one undoable step. The first redo
 * works out both numberings, the old and the new. Later redos, and every undo, only restore one of
 * them inside ChangeStructure and put back the matching selection. A move that changes nothing
 * marks the command obsolete.
 */
#include "SequenceCommand.h"

#include "document/TemplateDocument.h"
#include "model/CObjectLayerList.h"

#include <algorithm>
#include <unordered_set>

SequenceCommand::SequenceCommand(TemplateDocument& document, CObjectLayer& layer, int slot)
    : SequenceCommand(document, std::vector<CObjectLayer*>{&layer}, slot)
{
}

SequenceCommand::SequenceCommand(TemplateDocument& document, std::vector<CObjectLayer*> layers,
                                 int slot)
    : TemplateCommand(document), m_layers(std::move(layers)), m_slot(slot)
{
}

void SequenceCommand::redo()
{
    // Set only by a first redo that changed the sequence: replay it, with the selection noted
    // then.
    if (m_after)
    {
        Document().ChangeStructure([this] { m_after->Restore(); });
        ShowSelectionAfter();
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
    // List indices, in sequence order.
    std::vector<std::size_t> sequence = layers.SequenceOrder();

    // The moving layers leave the sequence and go back in together at the slot, which counts
    // the positions before the move.
    const std::unordered_set<const CObjectLayer*> moving(m_layers.begin(), m_layers.end());
    // Clamped to 0..count; for example, a slot past the end becomes count, the end.
    const std::size_t slot = static_cast<std::size_t>(std::clamp(m_slot, 0, layers.GetCount()));
    std::vector<std::size_t> kept;
    std::vector<std::size_t> carried;
    std::size_t insertAt = 0;
    for (std::size_t position = 0; position < sequence.size(); ++position)
    {
        const std::size_t at = sequence[position];
        if (moving.count(layers.GetAt(static_cast<int>(at))) != 0)
        {
            carried.push_back(at);
        }
        else
        {
            kept.push_back(at);
            // insertAt counts the kept layers before the slot. With sequence A,B,C,D, B moving and
            // slot 3, A and C set it to 1 and then 2, and D does not, so the result is A,C,B,D.
            if (position < slot)
                insertAt = kept.size();
        }
    }
    std::vector<std::size_t> moved = kept;
    moved.insert(moved.begin() + static_cast<std::ptrdiff_t>(insertAt), carried.begin(),
                 carried.end());
    // Either no listed layer is moving, or the move lands where it started: for example, moving B
    // to slot 1 or 2 gives A,B,C,D again.
    if (carried.empty() || moved == sequence)
    {
        setObsolete(true);
        return;
    }
    sequence = std::move(moved);

    // As normalising does: item_ids run along the sequence and z-orders along the list.
    std::vector<std::int32_t> newIds(count);
    std::vector<std::int32_t> newZOrders(count);
    for (std::size_t position = 0; position < count; ++position)
    {
        // With A,C,B,D at list indices 0,2,1,3, the layer at index 2 gets item_id 1.
        newIds[sequence[position]] = static_cast<std::int32_t>(position);
        newZOrders[position] = static_cast<std::int32_t>(position);
    }
    m_before = LayerNumbering::From(listed, std::move(oldIds), std::move(oldZOrders));
    m_after = LayerNumbering::From(std::move(listed), std::move(newIds), std::move(newZOrders));
    Document().ChangeStructure([this] { m_after->Restore(); });
    NoteSelectionAfter();
}

void SequenceCommand::undo()
{
    Document().ChangeStructure([this] { m_before->Restore(); });
    ShowSelectionBefore();
}
