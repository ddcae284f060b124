#pragma once

// The command ids of the object menus and keys of the canvas and of the Image+Text layout editor,
// and of the Arrange menu the canvas shares with the main window.
enum CanvasCommandId : int
{
    CommandDeleteObject = 32780,
    CommandObjectProperty = 32782,
    CommandMakeObjectCopy = 32785,
    CommandAlignLeft = 32800,
    CommandAlignCentre = 32801,
    CommandAlignRight = 32802,
    CommandAlignTop = 32803,
    CommandAlignMiddle = 32804,
    CommandAlignBottom = 32805,
    CommandDistributeHorizontally = 32806,
    CommandDistributeVertically = 32807,
    CommandSameWidth = 32808,
    CommandSameHeight = 32809,
};
