#pragma once

#include "LayerSnapshot.h"
#include "TemplateCommand.h"

#include <memory>
#include <optional>
#include <vector>

// Deletes one or several layers and renumbers the rest. The command owns the layers while they are
// out of the list; undo puts the very same layers back at their places with every layer's numbers
// as they were.
class RemoveLayerCommand final : public TemplateCommand
{
public:
    RemoveLayerCommand(TemplateDocument& document, CObjectLayer& layer);
    RemoveLayerCommand(TemplateDocument& document, std::vector<CObjectLayer*> layers);
    ~RemoveLayerCommand() override;

    void redo() override;
    void undo() override;

private:
    struct Removed
    {
        CObjectLayer* layer;
        int position = -1;
        std::unique_ptr<CObjectLayer> owned;
    };
    // Bottom first, each with its list position before the removal.
    std::vector<Removed> m_removed;
    std::optional<LayerNumbering> m_numbering;
};
