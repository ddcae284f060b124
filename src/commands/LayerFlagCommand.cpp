#include "LayerFlagCommand.h"

#include "editor/CEditorContext.h"
#include "model/CObjectLayer.h"

LayerFlagCommand::LayerFlagCommand(CEditorContext& context, CObjectLayer& layer, Flag flag,
                                   std::int32_t value)
    : TemplateCommand(context), m_layer(layer), m_flag(flag), m_before(Field()), m_after(value)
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
    Field() = m_after;
    ShowSelectionAfter();
    Context().RepaintLayerViews();
}

void LayerFlagCommand::undo()
{
    Field() = m_before;
    ShowSelectionBefore();
    Context().RepaintLayerViews();
}
