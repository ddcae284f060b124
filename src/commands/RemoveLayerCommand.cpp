/*
 * On its first redo the command records every layer's numbers and the list positions of the layers
 * to delete, then detaches those from the top down and renumbers the rest. Undo inserts them back
 * from the bottom up and restores the recorded numbers. Whether m_numbering is set tells a first
 * redo from a later one.
 */
#include "RemoveLayerCommand.h"

#include "document/TemplateDocument.h"
#include "model/CObjectLayerList.h"

#include <algorithm>

RemoveLayerCommand::RemoveLayerCommand(TemplateDocument& document, CObjectLayer& layer)
    : RemoveLayerCommand(document, std::vector<CObjectLayer*>{&layer})
{
}

RemoveLayerCommand::RemoveLayerCommand(TemplateDocument& document,
                                       std::vector<CObjectLayer*> layers)
    : TemplateCommand(document)
{
    for (CObjectLayer* layer : layers)
        m_removed.push_back(Removed{layer, -1, nullptr});
}

RemoveLayerCommand::~RemoveLayerCommand() = default;

void RemoveLayerCommand::redo()
{
    CObjectLayerList& layers = Layers();
    const bool first = !m_numbering;
    if (first)
    {
        m_numbering = LayerNumbering::Of(layers);
        for (Removed& removed : m_removed)
            removed.position = layers.IndexOf(removed.layer);
        // Layers not in the list are nothing to delete.
        std::erase_if(m_removed, [](const Removed& removed) { return removed.position < 0; });
        // Sorted by position, e.g. 2 and 5: detaching from the back (5, then 2) keeps position 2
        // valid, and inserting from the front (2, then 5) puts the second layer back above the
        // first.
        std::sort(m_removed.begin(), m_removed.end(),
                  [](const Removed& a, const Removed& b) { return a.position < b.position; });
        if (m_removed.empty())
        {
            setObsolete(true);
            return;
        }
    }
    Document().ChangeStructure(
        [this, &layers]
        {
            for (auto it = m_removed.rbegin(); it != m_removed.rend(); ++it)
                it->owned = layers.Detach(it->layer);
            layers.Renumber();
        });
    if (first)
        NoteSelectionAfter();
    else
        ShowSelectionAfter();
}

void RemoveLayerCommand::undo()
{
    // Nothing to put back when the step was dropped with no layer to remove.
    if (m_removed.empty() || !m_removed.front().owned)
        return;
    Document().ChangeStructure(
        [this]
        {
            // Bottom first: each goes back where it stood among the layers below it.
            for (Removed& removed : m_removed)
                Layers().InsertAt(removed.position, std::move(removed.owned));
            m_numbering->Restore();
        });
    ShowSelectionBefore();
}
