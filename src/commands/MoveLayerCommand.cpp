#include "MoveLayerCommand.h"

#include "document/TemplateDocument.h"
#include "model/CObjectLayerList.h"

MoveLayerCommand::MoveLayerCommand(TemplateDocument& document, int from, int to)
    : TemplateCommand(document), m_from(from), m_to(to)
{
}

void MoveLayerCommand::redo()
{
    // The gap just above the layer is where it already stands.
    if (m_to == m_from + 1 || Layers().MoveLayer(m_from, m_to) == 0)
    {
        setObsolete(true);
        return;
    }
    ShowSelectionAfter();
}

void MoveLayerCommand::undo()
{
    // The layer now stands at `landed`; the gap that puts it back at `from` lies one further on
    // when `from` is below it.
    const int landed = m_to > m_from ? m_to - 1 : m_to;
    Layers().MoveLayer(landed, m_from > landed ? m_from + 1 : m_from);
    ShowSelectionBefore();
}
