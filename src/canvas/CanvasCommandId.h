#pragma once

// The command ids of the object menus and keys of the canvas and of the Image+Text layout editor.
enum CanvasCommandId : int
{
    CommandDeleteObject = 32780,
    CommandObjectProperty = 32782,
    CommandMakeObjectCopy = 32785,
};
