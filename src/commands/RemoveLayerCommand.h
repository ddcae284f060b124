#pragma once

#include "LayerSnapshot.h"
#include "TemplateCommand.h"

#include <memory>
#include <optional>

// Deletes one layer and renumbers the rest. The command owns the layer while it is out of the
// list; undo puts the very same layer back at its place with every layer's numbers as they were.
class RemoveLayerCommand final : public TemplateCommand
{
public:
    RemoveLayerCommand(TemplateDocument& document, CObjectLayer& layer);
    ~RemoveLayerCommand() override;

    void redo() override;
    void undo() override;

private:
    CObjectLayer* m_layer;
    std::unique_ptr<CObjectLayer> m_owned;
    int m_position = -1;
    std::optional<LayerNumbering> m_numbering;
};
