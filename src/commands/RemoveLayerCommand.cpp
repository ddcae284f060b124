#include "RemoveLayerCommand.h"

#include "document/TemplateDocument.h"
#include "model/CObjectLayerList.h"

RemoveLayerCommand::RemoveLayerCommand(TemplateDocument& document, CObjectLayer& layer)
    : TemplateCommand(document), m_layer(&layer)
{
}

RemoveLayerCommand::~RemoveLayerCommand() = default;

void RemoveLayerCommand::redo()
{
    CObjectLayerList& layers = Layers();
    const bool first = !m_numbering;
    if (first)
        m_numbering = LayerNumbering::Of(layers);
    m_position = layers.IndexOf(m_layer);
    if (m_position < 0)
    {
        setObsolete(true); // nothing to delete
        return;
    }
    Document().ChangeStructure(
        [this, &layers]
        {
            m_owned = layers.Detach(m_layer);
            layers.Renumber();
        });
    if (first)
        NoteSelectionAfter();
    else
        ShowSelectionAfter();
}

void RemoveLayerCommand::undo()
{
    if (!m_owned)
        return;
    Document().ChangeStructure(
        [this]
        {
            Layers().InsertAt(m_position, std::move(m_owned));
            m_numbering->Restore();
        });
    ShowSelectionBefore();
}
