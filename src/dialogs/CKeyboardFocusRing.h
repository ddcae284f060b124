#pragma once

#include <QObject>
#include <QRect>

#include <functional>
#include <vector>

class QPainter;
class QWidget;

// A stop of the keyboard focus in a window that paints some of its controls itself: either a
// child widget that takes the focus itself, or one of the window's painted controls (by its
// index), for which the window holds the focus.
struct FocusStop
{
    QWidget* widget = nullptr;
    int painted = -1;

    friend bool operator==(const FocusStop&, const FocusStop&) = default;
};

// The keyboard's way round such a window. Tab and Shift+Tab (the window's focusNextPrevChild
// hands them to Step) go from stop to stop, wrapping at either end; Space or Enter presses the
// painted control that has the keyboard; with MoveFocus the arrow keys step as Tab and Shift+Tab
// do. The window shows which painted control has the keyboard with a focus frame (PaintFrame),
// and only once the keyboard moved there: a focus that came by a click frames nothing. Every move
// is told to assistive tools. The mouse is left alone.
class CKeyboardFocusRing final : public QObject
{
    Q_OBJECT

public:
    struct Controls
    {
        // The stops that take the focus now, in Tab order.
        std::function<std::vector<FocusStop>()> stops;
        // Where painted control `index` lies in the window.
        std::function<QRect(int index)> rectOf;
        // What a click on painted control `index` does.
        std::function<void(int index)> press;
    };
    enum class Arrows
    {
        Ignored,
        MoveFocus,
    };

    CKeyboardFocusRing(QWidget& window, Controls controls, Arrows arrows = Arrows::Ignored);

    // The painted control that has the keyboard, -1 for none (then the window, if it has the
    // focus, has it by a click, or a child widget has it).
    int Framed() const { return m_framed; }
    // Moves the keyboard to the next stop (the previous one when not `forward`); always true.
    bool Step(bool forward);
    // The focus frame, while the window has the focus and a painted control the keyboard.
    void PaintFrame(QPainter& painter) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The painted control `index` (-1: none) has the keyboard from now on.
    void Frame(int index);
    void RepaintFramed() const;

    QWidget& m_window;
    Controls m_controls;
    Arrows m_arrows;
    int m_framed = -1;
};
