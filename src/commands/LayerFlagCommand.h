#pragma once

#include "TemplateCommand.h"

#include <cstdint>

// Shows or hides a layer, or locks or unlocks it (the layer pane's eye and lock).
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

    void redo() override;
    void undo() override;

private:
    std::int32_t& Field() const;

    CObjectLayer& m_layer;
    Flag m_flag;
    std::int32_t m_before;
    std::int32_t m_after;
};
