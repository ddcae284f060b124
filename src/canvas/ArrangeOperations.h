#pragma once

#include <vector>

class CEditorContext;

// The Arrange menu's commands on the selected layers, computed exactly in template pixels.
enum class Arrangement
{
    AlignLeft,
    AlignCentre,
    AlignRight,
    AlignTop,
    AlignMiddle,
    AlignBottom,
    DistributeHorizontally,
    DistributeVertically,
    SameWidth,
    SameHeight,
};

// Whether the command can act now: aligning and matching sizes need a selection, distributing
// three selected layers or more (Wallpapers do not count).
bool CanArrange(const CEditorContext& context, Arrangement arrangement);

// Aligns the selected layers with the box around them (one layer alone: with the template),
// spaces them with equal gaps between neighbours (the outermost ones stay where they are), or
// gives them the width or height of the current layer. Locked layers and Wallpapers do not move;
// a Video keeps its ratio and a news feed stays at least twice as wide as high; a result that would
// leave the template is pushed back inside, shrunk where it is larger. One step; nothing is pushed
// when nothing would change.
void Arrange(CEditorContext& context, Arrangement arrangement);

// One Arrange menu item: its command id and caption string id.
struct ArrangeCommand
{
    int id;
    Arrangement arrangement;
    int caption;
};

// The Arrange menu's items in menu order, shared by the full menu and the canvas's menu.
const std::vector<ArrangeCommand>& ArrangeCommands();

// Whether a separator goes before that item: between aligning, distributing and sizing.
bool StartsArrangeGroup(Arrangement arrangement);
