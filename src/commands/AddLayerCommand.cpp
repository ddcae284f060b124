#include "AddLayerCommand.h"

#include "document/TemplateDocument.h"
#include "model/CObjectLayerList.h"

AddLayerCommand::AddLayerCommand(TemplateDocument& document, std::unique_ptr<CObjectLayer> layer,
                                 StyleTypeChange styleChange)
    : TemplateCommand(document), m_layer(layer.get()), m_owned(std::move(layer)),
      m_styleChange(styleChange)
{
}

AddLayerCommand::~AddLayerCommand() = default;

void AddLayerCommand::redo()
{
    if (m_styleChange.source != nullptr)
        m_styleChange.source->style_type = m_styleChange.after;
    // Numbered after the layers already there, on top.
    Layers().Append(std::move(m_owned));
    Layers().Select(m_layer);
    NoteSelectionAfter();
}

void AddLayerCommand::undo()
{
    m_owned = Layers().Detach(m_layer);
    if (m_styleChange.source != nullptr)
        m_styleChange.source->style_type = m_styleChange.before;
    ShowSelectionBefore();
}
