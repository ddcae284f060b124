#include "MoveLayerCommand.h"

#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"

MoveLayerCommand::MoveLayerCommand(CEditorContext& context, int from, int to)
    : TemplateCommand(context), m_from(from), m_to(to)
{
}

void MoveLayerCommand::redo()
{
    Context().CancelGestures();
    // The gap just above the layer is where it already stands.
    if (m_to == m_from + 1 || Layers().MoveLayer(m_from, m_to) == 0)
    {
        setObsolete(true);
        return;
    }
    ShowSelectionAfter();
    Context().RepaintLayerViews();
}

void MoveLayerCommand::undo()
{
    Context().CancelGestures();
    // The layer now stands at `landed`; the gap that puts it back at `from` lies one further on
    // when `from` is below it.
    const int landed = m_to > m_from ? m_to - 1 : m_to;
    Layers().MoveLayer(landed, m_from > landed ? m_from + 1 : m_from);
    ShowSelectionBefore();
    Context().RepaintLayerViews();
}
