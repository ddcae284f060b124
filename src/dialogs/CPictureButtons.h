#pragma once

#include "model/Rect.h"

#include <QPoint>
#include <QRegion>

#include <vector>

// The look of a picture button.
enum PictureButtonState : int
{
    ButtonNormal = 0,
    ButtonHover = 1,
    ButtonPressed = 2,
};

// The states of a window's picture buttons under the mouse, as all the editor's picture buttons
// behave: the button under the mouse shows hover and every other one normal; a left press presses
// the button under it and holds the mouse; the button is clicked only when the release comes over
// that same button; the mouse leaving the window returns every button to normal unless a press
// holds it. A button whose rectangle is empty never reacts. Every event returns the set of buttons
// whose state changed (bit 1 << button), so that only those are repainted.
class CPictureButtons
{
public:
    explicit CPictureButtons(int count);

    int Count() const { return static_cast<int>(m_rects.size()); }
    void SetRect(int button, const Rect& rect);
    const Rect& RectOf(int button) const { return m_rects.at(static_cast<std::size_t>(button)); }
    int StateOf(int button) const { return m_states.at(static_cast<std::size_t>(button)); }
    // True between a press on a button and the release.
    bool Holding() const { return m_pressed >= 0; }

    // The first button whose rectangle contains the point, or -1.
    int HitTest(QPoint point) const;
    // The area of the buttons whose bits are set, to repaint after a change.
    QRegion RegionOf(unsigned changedButtons) const;

    unsigned Move(QPoint point);
    unsigned Press(QPoint point);
    // For windows whose held press shows only on its own button: the pressed button shows pressed
    // exactly while the mouse is over it, every other button normal.
    unsigned Drag(QPoint point);
    // `clicked` is the button pressed before when the release is over it, else -1.
    unsigned Release(QPoint point, int& clicked);
    unsigned Leave();
    // The press (if any) is forgotten and every button is normal: the window lost the mouse.
    unsigned Cancel();

private:
    unsigned SetStates(int hit, int state);

    std::vector<Rect> m_rects;
    std::vector<int> m_states;
    int m_pressed = -1;
};
