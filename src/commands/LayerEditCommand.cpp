#include "LayerEditCommand.h"

#include "document/TemplateDocument.h"

LayerEditCommand::LayerEditCommand(TemplateDocument& document, CObjectLayer& layer, Edit edit,
                                   CommandId id, std::uint64_t gesture)
    : TemplateCommand(document), m_layer(layer), m_edit(std::move(edit)), m_id(id),
      m_gesture(gesture), m_before(LayerSnapshot::Of(layer))
{
}

void LayerEditCommand::redo()
{
    if (!m_after)
    {
        if (m_edit)
            Document().EditLayer(m_layer, m_edit);
        m_edit = nullptr;
        m_after = LayerSnapshot::Of(m_layer);
        NoteSelectionAfter();
        // An edit that changed nothing (a move stopped by the border, OK on unchanged values)
        // never becomes a step.
        if (*m_after == m_before)
            setObsolete(true);
    }
    else
    {
        Document().EditLayer(m_layer, [this](CObjectLayer& layer) { m_after->ApplyTo(layer); });
        ShowSelectionAfter();
    }
}

void LayerEditCommand::undo()
{
    Document().EditLayer(m_layer, [this](CObjectLayer& layer) { m_before.ApplyTo(layer); });
    ShowSelectionBefore();
}

bool LayerEditCommand::mergeWith(const QUndoCommand* other)
{
    const auto* later = dynamic_cast<const LayerEditCommand*>(other);
    if (later == nullptr || m_id == CommandId::None || later->m_id != m_id ||
        &later->m_layer != &m_layer || later->m_gesture != m_gesture || !later->m_after)
        return false;
    m_after = later->m_after->Copy();
    TakeSelectionAfterOf(*later);
    // Back where the gesture began: the step is dropped, and the layer gets back its exact
    // template rectangle, which a move there and back may have rounded.
    if (m_after->LooksLike(m_before))
    {
        Document().EditLayer(m_layer, [this](CObjectLayer& layer) { m_before.ApplyTo(layer); });
        setObsolete(true);
    }
    return true;
}
