#include "SequenceCommand.h"

#include "document/TemplateDocument.h"
#include "model/CObjectLayerList.h"

#include <algorithm>

SequenceCommand::SequenceCommand(TemplateDocument& document, CObjectLayer& layer, int slot)
    : TemplateCommand(document), m_layer(&layer), m_slot(slot)
{
}

void SequenceCommand::redo()
{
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
    std::vector<std::size_t> sequence = layers.SequenceOrder();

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
    Document().ChangeStructure([this] { m_after->Restore(); });
    NoteSelectionAfter();
}

void SequenceCommand::undo()
{
    Document().ChangeStructure([this] { m_before->Restore(); });
    ShowSelectionBefore();
}
