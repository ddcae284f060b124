/*
 * The first redo works out the whole list order after the move, from the list as it stands, and
 * keeps it together with the order before. Every later redo and undo only hands one of the two
 * orders to Reorder.
 */
#include "ReorderLayersCommand.h"

#include "document/TemplateDocument.h"
#include "model/CObjectLayerList.h"

#include <algorithm>
#include <unordered_set>

ReorderLayersCommand::ReorderLayersCommand(TemplateDocument& document,
                                           std::vector<CObjectLayer*> moving, int to)
    : TemplateCommand(document), m_moving(std::move(moving)), m_to(to)
{
}

void ReorderLayersCommand::redo()
{
    CObjectLayerList& layers = Layers();
    if (m_after.empty())
    {
        const std::unordered_set<const CObjectLayer*> moving(m_moving.begin(), m_moving.end());
        std::vector<CObjectLayer*> kept;
        std::vector<CObjectLayer*> carried;
        std::size_t insertAt = 0;
        int position = 0;
        for (const auto& layer : layers)
        {
            m_before.push_back(layer.get());
            if (moving.count(layer.get()) != 0)
            {
                carried.push_back(layer.get());
            }
            else
            {
                kept.push_back(layer.get());
                // insertAt counts the kept layers below position m_to. E.g. layers A B C D, with B
                // and D moving and m_to 3: A and C lie below 3, so the order becomes A C B D.
                if (position < m_to)
                    insertAt = kept.size();
            }
            ++position;
        }
        m_after = kept;
        m_after.insert(m_after.begin() + static_cast<std::ptrdiff_t>(insertAt), carried.begin(),
                       carried.end());
        if (carried.empty() || m_after == m_before)
        {
            setObsolete(true);
            return;
        }
    }
    layers.Reorder(m_after);
    ShowSelectionAfter();
}

void ReorderLayersCommand::undo()
{
    Layers().Reorder(m_before);
    ShowSelectionBefore();
}
