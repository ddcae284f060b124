#pragma once

#include "TemplateCommand.h"

// Changes the stacking order of one layer (the layer pane's Layer tab): the layer at list
// position `from` goes into the gap before the layer now at `to` (the count: the top).
class MoveLayerCommand final : public TemplateCommand
{
public:
    MoveLayerCommand(TemplateDocument& document, int from, int to);

    void redo() override;
    void undo() override;

private:
    int m_from;
    int m_to;
};
