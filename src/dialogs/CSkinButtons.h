#pragma once

#include "model/Rect.h"

#include <QPoint>

#include <array>

// The popup's picture buttons.
enum SkinButton : int
{
    SkinClose = 0,
    SkinOk = 1,
    SkinCancel = 2,
    SkinAddImage = 3,
    SkinAddText = 4,
    // The save question's Don't Save.
    SkinDontSave = 5,
    SkinButtonCount = 6,
};

// The look of a picture button.
enum SkinButtonState : int
{
    SkinStateNormal = 0,
    SkinStateHover = 1,
    SkinStatePressed = 2,
};

// The states of the popup's picture buttons under the mouse. A button whose rectangle is empty
// never reacts. A left press on a button presses it and captures the mouse; the button is clicked
// only when the release comes over that same button. Every event returns the set of buttons whose
// state changed (bit 1 << button), so that only those are repainted.
class CSkinButtons
{
public:
    void SetRect(int button, const Rect& rect);
    const Rect& RectOf(int button) const { return m_rects.at(button); }
    int StateOf(int button) const { return m_states.at(button); }

    // The first button whose rectangle contains the point, or -1.
    int HitTest(QPoint point) const;

    // The mouse moved: the button under it shows hover, every other one is normal.
    unsigned Move(QPoint point);
    // The left button went down: the button under it (if any) is pressed and holds the mouse.
    unsigned Press(QPoint point);
    // The left button came up: `clicked` is the button pressed before, if the release is over it,
    // else -1. The mouse is free again; the button under it shows hover.
    unsigned Release(QPoint point, int& clicked);
    // The mouse left the window without a press going on: every button is normal.
    unsigned Leave();

private:
    unsigned SetStates(int hit, int state);

    std::array<Rect, SkinButtonCount> m_rects{};
    std::array<int, SkinButtonCount> m_states{};
    bool m_captured = false;
    int m_pressed = -1;
};
