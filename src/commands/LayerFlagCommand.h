#pragma once

#include "TemplateCommand.h"

#include <cstdint>
#include <vector>

// Shows or hides layers, or locks or unlocks them (the layer pane's eye and lock, of one row or of
// the selection).
class LayerFlagCommand final : public TemplateCommand
{
public:
    enum class Flag
    {
        Visible,
        Locked,
    };

    LayerFlagCommand(TemplateDocument& document, CObjectLayer& layer, Flag flag,
                     std::int32_t value);
    LayerFlagCommand(TemplateDocument& document, std::vector<CObjectLayer*> layers, Flag flag,
                     std::int32_t value);

    void redo() override;
    void undo() override;

private:
    std::int32_t& Field(CObjectLayer& layer) const;

    std::vector<CObjectLayer*> m_layers;
    Flag m_flag;
    std::vector<std::int32_t> m_before;
    std::int32_t m_after;
};
