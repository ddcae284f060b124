#pragma once

#include "LayerSnapshot.h"
#include "TemplateCommand.h"

#include <optional>

// Changes the sequence of one layer (the layer pane's Sequence tab): in item_id order, the layer
// goes to `slot` (the count: the end), and every layer's item_id becomes its new position. A step
// that leaves the sequence as it was changes nothing, not even the numbering.
class SequenceCommand final : public TemplateCommand
{
public:
    SequenceCommand(TemplateDocument& document, CObjectLayer& layer, int slot);

    void redo() override;
    void undo() override;

private:
    CObjectLayer* m_layer;
    int m_slot;
    std::optional<LayerNumbering> m_before;
    std::optional<LayerNumbering> m_after;
};
