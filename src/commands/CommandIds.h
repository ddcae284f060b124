#pragma once

// The ids of the commands that merge: a command merges only into the one before it with the same
// id, the same layer and the same gesture. Every other command has no id and never merges.
enum class CommandId : int
{
    None = -1,
    // The moves or the resize of one mouse drag on the canvas.
    DragLayer = 1,
    // A run of arrow-key nudges of one layer.
    NudgeLayer = 2,
};
