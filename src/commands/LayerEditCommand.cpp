/*
 * Snapshots every layer when the command is built, runs the edit through the document on the first
 * redo, then snapshots again; later redos and undos only assign those snapshots back through
 * Document().EditLayer. An empty m_after is what tells a first redo from a later one, and
 * mergeWith takes only a later command that has already run.
 */
#include "LayerEditCommand.h"

#include "document/TemplateDocument.h"

LayerEditCommand::LayerEditCommand(TemplateDocument& document, CObjectLayer& layer, Edit edit,
                                   CommandId id, std::uint64_t gesture)
    : LayerEditCommand(document, std::vector<CObjectLayer*>{&layer}, std::move(edit), id, gesture)
{
}

LayerEditCommand::LayerEditCommand(TemplateDocument& document, std::vector<CObjectLayer*> layers,
                                   Edit edit, CommandId id, std::uint64_t gesture)
    : TemplateCommand(document), m_layers(std::move(layers)), m_edit(std::move(edit)), m_id(id),
      m_gesture(gesture)
{
    m_before.reserve(m_layers.size());
    // Captured here, before the stack's push runs redo, so m_before holds the layers as they were
    // before the edit.
    for (const CObjectLayer* layer : m_layers)
        m_before.push_back(LayerSnapshot::Of(*layer));
}

void LayerEditCommand::Apply(const std::vector<LayerSnapshot>& states)
{
    for (std::size_t i = 0; i < m_layers.size(); ++i)
        Document().EditLayer(*m_layers[i],
                             [&states, i](CObjectLayer& layer) { states[i].ApplyTo(layer); });
}

bool LayerEditCommand::LooksLikeBefore(const std::vector<LayerSnapshot>& states) const
{
    for (std::size_t i = 0; i < m_layers.size(); ++i)
    {
        if (!states[i].LooksLike(m_before[i]))
            return false;
    }
    return true;
}

void LayerEditCommand::redo()
{
    if (m_after.empty())
    {
        bool changed = false;
        m_after.reserve(m_layers.size());
        for (std::size_t i = 0; i < m_layers.size(); ++i)
        {
            if (m_edit)
                Document().EditLayer(*m_layers[i], m_edit);
            m_after.push_back(LayerSnapshot::Of(*m_layers[i]));
            // The full comparison, template rectangles included, decides whether anything changed.
            changed = changed || !(m_after.back() == m_before[i]);
        }
        // Only needed once; later redos assign m_after instead.
        m_edit = nullptr;
        NoteSelectionAfter();
        // An edit that changed nothing (a move stopped by the border, OK on unchanged values)
        // never becomes a step.
        if (!changed)
            setObsolete(true);
    }
    else
    {
        Apply(m_after);
        ShowSelectionAfter();
    }
}

void LayerEditCommand::undo()
{
    Apply(m_before);
    ShowSelectionBefore();
}

bool LayerEditCommand::mergeWith(const QUndoCommand* other)
{
    const auto* later = dynamic_cast<const LayerEditCommand*>(other);
    // A later command that has not run, or one on other layers, from another gesture or without an
    // id, stays a step of its own.
    if (later == nullptr || m_id == CommandId::None || later->m_id != m_id ||
        later->m_layers != m_layers || later->m_gesture != m_gesture || later->m_after.empty())
        return false;
    m_after.clear();
    // The later command's final states are copied, because the stack deletes that command once the
    // merge succeeds; m_before stays this command's own, so the merged step spans the whole
    // gesture.
    for (const LayerSnapshot& state : later->m_after)
        m_after.push_back(state.Copy());
    TakeSelectionAfterOf(*later);
    // Back where the gesture began: the step is dropped, and the layers get back their exact
    // template rectangles, which a move there and back may have rounded.
    if (LooksLikeBefore(m_after))
    {
        Apply(m_before);
        setObsolete(true);
    }
    return true;
}
