#include "RemoveLayerCommand.h"

#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"

RemoveLayerCommand::RemoveLayerCommand(CEditorContext& context, CObjectLayer& layer)
    : TemplateCommand(context), m_layer(&layer)
{
}

RemoveLayerCommand::~RemoveLayerCommand() = default;

void RemoveLayerCommand::redo()
{
    Context().CancelGestures();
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
    m_owned = layers.Detach(m_layer);
    layers.Renumber();
    if (first)
        NoteSelectionAfter();
    else
        ShowSelectionAfter();
    Context().RepaintLayerViews();
}

void RemoveLayerCommand::undo()
{
    Context().CancelGestures();
    if (!m_owned)
        return;
    Layers().InsertAt(m_position, std::move(m_owned));
    m_numbering->Restore();
    ShowSelectionBefore();
    Context().RepaintLayerViews();
}
