/*
 * Sets one int field, visible or locked as the flag chooses, to one value on every layer, and
 * keeps each layer's old value to put back on undo. Field returns a reference to that member, so
 * the same assignment serves both directions.
 */
#include "LayerFlagCommand.h"

#include "document/TemplateDocument.h"
#include "model/CObjectLayer.h"

#include <algorithm>

LayerFlagCommand::LayerFlagCommand(TemplateDocument& document, CObjectLayer& layer, Flag flag,
                                   std::int32_t value)
    : LayerFlagCommand(document, std::vector<CObjectLayer*>{&layer}, flag, value)
{
}

LayerFlagCommand::LayerFlagCommand(TemplateDocument& document, std::vector<CObjectLayer*> layers,
                                   Flag flag, std::int32_t value)
    : TemplateCommand(document), m_layers(std::move(layers)), m_flag(flag), m_after(value)
{
    for (CObjectLayer* layer : m_layers)
        m_before.push_back(Field(*layer));
}

std::int32_t& LayerFlagCommand::Field(CObjectLayer& layer) const
{
    return m_flag == Flag::Visible ? layer.visible : layer.locked;
}

void LayerFlagCommand::redo()
{
    // When every layer already has the value, the step is dropped. With one of three layers
    // unlocked, locking sets all three, and undo gives each its own old value back.
    if (std::all_of(m_before.begin(), m_before.end(),
                    [this](std::int32_t before) { return before == m_after; }))
    {
        setObsolete(true);
        return;
    }
    for (CObjectLayer* layer : m_layers)
        Document().EditLayer(*layer, [this](CObjectLayer& edited) { Field(edited) = m_after; });
    ShowSelectionAfter();
}

void LayerFlagCommand::undo()
{
    for (std::size_t i = 0; i < m_layers.size(); ++i)
        Document().EditLayer(*m_layers[i],
                             [this, i](CObjectLayer& edited) { Field(edited) = m_before[i]; });
    ShowSelectionBefore();
}
