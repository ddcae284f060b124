#include "SequenceCommand.h"

#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"

#include <algorithm>

SequenceCommand::SequenceCommand(CEditorContext& context, CObjectLayer& layer, int slot)
    : TemplateCommand(context), m_layer(&layer), m_slot(slot)
{
}

void SequenceCommand::redo()
{
    Context().CancelGestures();
    CObjectLayerList& layers = Layers();
    if (m_after)
    {
        m_after->Restore();
        ShowSelectionAfter();
        Context().RepaintLayerViews();
        return;
    }
    m_before = LayerNumbering::Of(layers);
    std::vector<CObjectLayer*> order = layers.SortByItemId();
    const auto from = std::find(order.begin(), order.end(), m_layer);
    if (from == order.end())
    {
        m_before->Restore();
        setObsolete(true);
        return;
    }
    const std::vector<CObjectLayer*> original = order;
    const auto at = static_cast<std::ptrdiff_t>(std::clamp(m_slot, 0, layers.GetCount()));
    const std::ptrdiff_t index = from - order.begin();
    order.insert(order.begin() + at, m_layer);
    order.erase(order.begin() + (at <= index ? index + 1 : index));
    if (order == original)
    {
        m_before->Restore();
        setObsolete(true);
        return;
    }
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i]->item_id = static_cast<std::int32_t>(i);
    m_after = LayerNumbering::Of(layers);
    NoteSelectionAfter();
    Context().RepaintLayerViews();
}

void SequenceCommand::undo()
{
    Context().CancelGestures();
    m_before->Restore();
    ShowSelectionBefore();
    Context().RepaintLayerViews();
}
