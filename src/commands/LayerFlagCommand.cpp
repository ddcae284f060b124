#include "LayerFlagCommand.h"

#include "document/TemplateDocument.h"
#include "model/CObjectLayer.h"

LayerFlagCommand::LayerFlagCommand(TemplateDocument& document, CObjectLayer& layer, Flag flag,
                                   std::int32_t value)
    : TemplateCommand(document), m_layer(layer), m_flag(flag), m_before(Field()), m_after(value)
{
}

std::int32_t& LayerFlagCommand::Field() const
{
    return m_flag == Flag::Visible ? m_layer.visible : m_layer.locked;
}

void LayerFlagCommand::redo()
{
    if (m_before == m_after)
    {
        setObsolete(true);
        return;
    }
    Document().EditLayer(m_layer, [this](CObjectLayer&) { Field() = m_after; });
    ShowSelectionAfter();
}

void LayerFlagCommand::undo()
{
    Document().EditLayer(m_layer, [this](CObjectLayer&) { Field() = m_before; });
    ShowSelectionBefore();
}
