/*
 * Tracks which picture button the mouse is over or pressing, and reports which buttons changed
 * look. Move, Press, Release and Leave each hit-test the point and update the capture fields, then
 * go through SetStates, which gives the hit button the requested state and puts every other button
 * back to normal.
 */
#include "CSkinButtons.h"

void CSkinButtons::SetRect(int button, const Rect& rect)
{
    m_rects.at(button) = rect;
}

int CSkinButtons::HitTest(QPoint point) const
{
    for (int button = 0; button < SkinButtonCount; ++button)
    {
        if (m_rects[button].Contains(point.x(), point.y()))
            return button;
    }
    return -1;
}

unsigned CSkinButtons::SetStates(int hit, int state)
{
    unsigned changed = 0;
    for (int button = 0; button < SkinButtonCount; ++button)
    {
        const int now = button == hit ? state : SkinStateNormal;
        // A button with an empty rectangle still takes the new state but never sets its bit, so it
        // is never repainted.
        if (m_states[button] != now && m_rects[button].Width() > 0 && m_rects[button].Height() > 0)
            changed |= 1u << button;
        m_states[button] = now;
    }
    return changed;
}

unsigned CSkinButtons::Move(QPoint point)
{
    return SetStates(HitTest(point), SkinStateHover);
}

unsigned CSkinButtons::Press(QPoint point)
{
    const int hit = HitTest(point);
    if (hit >= 0)
    {
        m_pressed = hit;
        m_captured = true;
    }
    return SetStates(hit, SkinStatePressed);
}

unsigned CSkinButtons::Release(QPoint point, int& clicked)
{
    m_captured = false;
    const int hit = HitTest(point);
    clicked = hit >= 0 && hit == m_pressed ? hit : -1;
    m_pressed = -1;
    return SetStates(hit, SkinStateHover);
}

unsigned CSkinButtons::Leave()
{
    if (m_captured)
        return 0;
    return SetStates(-1, SkinStateNormal);
}
