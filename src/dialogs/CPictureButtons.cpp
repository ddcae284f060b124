/*
 * Tracks the normal, hover and pressed looks of a fixed set of rectangular picture buttons, driven
 * by a window's mouse events. Each event finds the button under the point with HitTest, then
 * SetStates rewrites every button's state and returns a bit mask of the buttons whose look
 * changed; RegionOf turns that mask into the area to repaint. m_pressed links Press to Drag and
 * Release, so a click counts only when the release lands on the button that was pressed.
 */
#include "CPictureButtons.h"

// Every button starts with a default-constructed Rect and state 0, which is ButtonNormal, until
// SetRect places it.
CPictureButtons::CPictureButtons(int count)
    : m_rects(static_cast<std::size_t>(count)), m_states(static_cast<std::size_t>(count))
{
}

void CPictureButtons::SetRect(int button, const Rect& rect)
{
    // at() throws std::out_of_range for a button outside 0 to count - 1.
    m_rects.at(static_cast<std::size_t>(button)) = rect;
}

int CPictureButtons::HitTest(QPoint point) const
{
    // Buttons are tried in index order, so where rectangles overlap the lowest index wins.
    for (int button = 0; button < Count(); ++button)
    {
        if (RectOf(button).Contains(point.x(), point.y()))
            return button;
    }
    return -1;
}

QRegion CPictureButtons::RegionOf(unsigned changedButtons) const
{
    QRegion region;
    for (int button = 0; button < Count(); ++button)
    {
        // Bit i selects button i: a mask of 0b101 repaints buttons 0 and 2.
        if ((changedButtons & (1u << button)) != 0)
            region += AsQRect(RectOf(button));
    }
    return region;
}

unsigned CPictureButtons::SetStates(int hit, int state)
{
    unsigned changed = 0;
    for (int button = 0; button < Count(); ++button)
    {
        // A hit of -1 matches no button, so every button goes to normal.
        const int now = button == hit ? state : ButtonNormal;
        int& current = m_states[static_cast<std::size_t>(button)];
        const Rect& rect = RectOf(button);
        // The new state is stored even for an empty rectangle, but such a button never sets its
        // bit and so is never repainted.
        if (current != now && rect.Width() > 0 && rect.Height() > 0)
            changed |= 1u << button;
        current = now;
    }
    return changed;
}

unsigned CPictureButtons::Move(QPoint point)
{
    return SetStates(HitTest(point), ButtonHover);
}

unsigned CPictureButtons::Press(QPoint point)
{
    const int hit = HitTest(point);
    m_pressed = hit;
    return SetStates(hit, ButtonPressed);
}

unsigned CPictureButtons::Drag(QPoint point)
{
    const int hit = HitTest(point);
    // While the mouse is off the pressed button, every button shows normal, including the one now
    // under the mouse.
    return SetStates(hit == m_pressed ? hit : -1, ButtonPressed);
}

unsigned CPictureButtons::Release(QPoint point, int& clicked)
{
    const int hit = HitTest(point);
    // Press on button 2 and release over button 3: clicked is -1 and button 3 turns to hover.
    clicked = hit >= 0 && hit == m_pressed ? hit : -1;
    m_pressed = -1;
    return SetStates(hit, ButtonHover);
}

unsigned CPictureButtons::Leave()
{
    // While a press is held the states stay as they are and nothing is repainted; Release or
    // Cancel ends the hold.
    if (Holding())
        return 0;
    return SetStates(-1, ButtonNormal);
}

unsigned CPictureButtons::Cancel()
{
    m_pressed = -1;
    return SetStates(-1, ButtonNormal);
}
