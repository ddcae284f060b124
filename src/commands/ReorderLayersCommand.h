#pragma once

#include "TemplateCommand.h"

#include <vector>

// Moves several layers together in the stacking order (the layer pane's Layer tab, several rows
// dragged at once): they go, keeping their order among themselves, into the gap before the layer
// now at list position `to` (the count: the top). A step that leaves the order as it was changes
// nothing.
class ReorderLayersCommand final : public TemplateCommand
{
public:
    ReorderLayersCommand(TemplateDocument& document, std::vector<CObjectLayer*> moving, int to);

    void redo() override;
    void undo() override;

private:
    std::vector<CObjectLayer*> m_moving;
    int m_to;
    std::vector<CObjectLayer*> m_before;
    std::vector<CObjectLayer*> m_after;
};
