/*
 * Lets the keyboard move through a window's painted controls and its real child widgets as one
 * ring. The controls' stops() lists each stop as either a child widget or a painted index.
 * m_framed is the painted control shown with a focus frame while the window itself has focus, and
 * -1 when there is none. An event filter on the window frames the first (or, on Backtab, the last)
 * painted stop when tabbed into, presses the framed control on Space or Enter, and steps with the
 * arrows when Arrows::MoveFocus is set. The window's paint code must call PaintFrame for the frame
 * to show.
 */
#include "CKeyboardFocusRing.h"

#include "CAccessiblePaintedWidget.h"
#include "KeyboardFocus.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace
{
// The stop after `current` (before it when not `forward`), wrapping around at either end; from a
// stop that is none of them, the first (the last). None when there is no stop.
FocusStop NextStop(const std::vector<FocusStop>& stops, const FocusStop& current, bool forward)
{
    if (stops.empty())
        return FocusStop{};
    const auto found = std::find(stops.begin(), stops.end(), current);
    if (found == stops.end())
        return forward ? stops.front() : stops.back();
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    const std::ptrdiff_t at = found - stops.begin();
    // Example with 4 stops: going back from index 0 gives (0 + 3) % 4 = 3, the last stop; going
    // forward from 3 gives 4 % 4 = 0.
    return stops[static_cast<std::size_t>((at + (forward ? 1 : count - 1)) % count)];
}
} // namespace

CKeyboardFocusRing::CKeyboardFocusRing(QWidget& window, Controls controls, Arrows arrows)
    : m_window(window), m_controls(std::move(controls)), m_arrows(arrows)
{
    m_window.installEventFilter(this);
}

bool CKeyboardFocusRing::Step(bool forward)
{
    const std::vector<FocusStop> stops = m_controls.stops();
    FocusStop current;
    if (m_window.hasFocus())
    {
        // While the window itself has focus, the current stop is the framed painted control.
        current.painted = m_framed;
    }
    else if (const QWidget* const focused = m_window.focusWidget())
    {
        for (const FocusStop& stop : stops)
        {
            // Each stop whose widget is or contains the focused widget is matched, and the last
            // such stop in the list wins.
            if (stop.widget != nullptr &&
                (stop.widget == focused || stop.widget->isAncestorOf(focused)))
                current = stop;
        }
    }
    const FocusStop next = NextStop(stops, current, forward);
    const Qt::FocusReason reason = forward ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    if (next.widget != nullptr)
    {
        // The frame is cleared before the child takes focus, so no painted control stays framed.
        Frame(-1);
        next.widget->setFocus(reason);
        return true;
    }
    // A painted stop is framed, and focus is drawn back to the window only if it is elsewhere.
    Frame(next.painted);
    if (!m_window.hasFocus())
        m_window.setFocus(reason);
    // A step is always reported as handled, so the arrow key is consumed.
    return true;
}

void CKeyboardFocusRing::PaintFrame(QPainter& painter) const
{
    // The frame shows only while the window itself has focus. m_framed survives focus leaving, so
    // the same control is framed again when focus returns.
    if (m_window.hasFocus() && m_framed >= 0)
        DrawFocusFrame(painter, m_controls.rectOf(m_framed));
}

void CKeyboardFocusRing::Frame(int index)
{
    // The old rectangle is repainted before the index changes and the new one after, so both the
    // removed and the added frame get redrawn.
    RepaintFramed();
    m_framed = index;
    RepaintFramed();
    CAccessiblePaintedWidget::AnnounceChanges(m_window);
}

void CKeyboardFocusRing::RepaintFramed() const
{
    if (m_framed >= 0)
        m_window.update(m_controls.rectOf(m_framed));
}

bool CKeyboardFocusRing::eventFilter(QObject* watched, QEvent* event)
{
    // Only events on the window are handled; everything else passes on.
    if (watched != &m_window)
        return false;
    switch (event->type())
    {
    case QEvent::FocusIn:
    {
        // Tabbed into from outside: the first (or last) painted control takes the keyboard. A
        // dialog being shown tells itself of a Tab focus it does not have: that frames nothing.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (m_framed < 0 && m_window.hasFocus() && IsKeyboardFocusReason(reason))
        {
            std::vector<FocusStop> stops = m_controls.stops();
            if (reason == Qt::BacktabFocusReason)
                std::reverse(stops.begin(), stops.end());
            const auto painted =
                std::find_if(stops.begin(), stops.end(),
                             [](const FocusStop& stop) { return stop.widget == nullptr; });
            if (painted != stops.end())
                m_framed = painted->painted;
        }
        RepaintFramed();
        CAccessiblePaintedWidget::AnnounceChangesSoon(m_window);
        return false;
    }
    case QEvent::FocusOut:
        // The repaint removes the frame, since PaintFrame draws nothing without focus; m_framed
        // itself is kept.
        RepaintFramed();
        CAccessiblePaintedWidget::AnnounceChanges(m_window);
        return false;
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    const auto* const key = static_cast<QKeyEvent*>(event);
    // Keys with Control, Alt or Meta pass through unhandled.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key->key())
    {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The key passes through when a child widget has focus or nothing is framed.
        if (!m_window.hasFocus() || m_framed < 0)
            return false;
        // Last: the press may close the window.
        m_controls.press(m_framed);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (m_arrows != Arrows::MoveFocus)
            return false;
        // Right and Down step forward, Left and Up step back; without MoveFocus, arrows pass
        // through.
        return Step(key->key() == Qt::Key_Right || key->key() == Qt::Key_Down);
    default:
        return false;
    }
}
