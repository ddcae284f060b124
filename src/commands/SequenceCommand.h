#pragma once

#include "LayerSnapshot.h"
#include "TemplateCommand.h"

#include <optional>
#include <vector>

// Changes the sequence of one or several layers (the layer pane's Sequence tab): in item_id order,
// the layers go together, keeping their order among themselves, to `slot` (the count: the end),
// and every layer's item_id becomes its new position. A step that leaves the sequence as it was
// changes nothing, not even the numbering.
class SequenceCommand final : public TemplateCommand
{
public:
    SequenceCommand(TemplateDocument& document, CObjectLayer& layer, int slot);
    SequenceCommand(TemplateDocument& document, std::vector<CObjectLayer*> layers, int slot);

    void redo() override;
    void undo() override;

private:
    std::vector<CObjectLayer*> m_layers;
    int m_slot;
    std::optional<LayerNumbering> m_before;
    std::optional<LayerNumbering> m_after;
};
