#pragma once

#include "model/ColorRef.h"

#include <QRect>
#include <QRecursiveMutex>
#include <QWidget>

#include <optional>

class QMouseEvent;
class QPainter;
class QScrollBar;

// A list whose items its parent paints: the parent, while painting into its own off-screen
// surface, calls PaintItems, and the list draws the rows that show at its place through DrawItems.
// The list itself paints nothing but its vertical scroll bar, which is always there and disabled
// while the content fits. It owns the scroll state; the derived list supplies the content height,
// the items and what the mouse does to them.
//
// Coordinates: DrawItems draws in content coordinates (y = 0 at the top of the content); a mouse
// point is in the list's own coordinates, and content y = mouse y + ScrollPosition().
class CScrollBarItemCtrl : public QWidget
{
    Q_OBJECT

public:
    // Width of the scroll bar along the right edge.
    static constexpr int kScrollBarWidth = 17;
    // Pixels per line step of the bar's arrows and per wheel notch.
    static constexpr int kLineStep = 60;
    // Fills the content before the items are drawn: RGB(225, 225, 225).
    static constexpr COLORREF kBackground = 0xE1E1E1;

    explicit CScrollBarItemCtrl(QWidget* parent = nullptr);
    ~CScrollBarItemCtrl() override;

    // Moves the list to (x, y, width, height) of its parent and recomputes the scroll state.
    void Place(int x, int y, int width, int height);
    // Recomputes the scroll state from the placement height and the content height: while the
    // content is taller than the list the page is the list's height and the position keeps its
    // proportion when the page changes and stays within 0 ... content − page; otherwise page and
    // position are 0. Call after the content changed and before painting.
    void UpdateScroll();
    // Paints the visible strip of the content at the list's place on the parent's surface: the
    // background, then DrawItems translated by the scroll position and clipped to the list, so
    // that time and memory do not depend on how many items there are.
    void PaintItems(QPainter* parentDc);

    // Scrolls to `position`, limited to 0 ... ScrollMaximum(); the parent repaints the list's
    // strip. False when the position did not change.
    bool ScrollTo(int position);
    bool ScrollBy(int delta) { return ScrollTo(m_scrollPos + delta); }

    int ScrollPosition() const { return m_scrollPos; }
    // The largest scroll position, the same in the list and in its bar: content − page while the
    // content is taller than the list, else 0.
    int ScrollMaximum() const { return m_scrollMax; }
    int Page() const { return m_page; }
    // The list's rectangle in its parent.
    QRect Placement() const { return geometry(); }
    // The part of the list that shows items: the list less its scroll bar.
    QRect ClientRect() const;
    QScrollBar* ScrollBar() const { return m_bar; }

protected:
    // What the mouse does to the items: presses, moves, releases and double-clicks reach it with
    // the point in the list's coordinates. The base does nothing.
    virtual void OnItemMouse(QMouseEvent& event);
    // Draws the items that meet `visible` (content coordinates) on `dc`, which is translated to
    // content coordinates and clipped to the list. Runs under the lock. The base draws nothing.
    virtual void DrawItems(QPainter& dc, const QRect& visible);
    // Height of the whole content in pixels. The base takes the lock and answers 0.
    virtual int GetContentHeight();

    // Guards the derived list's item data while the items are drawn.
    QRecursiveMutex& Lock() { return m_lock; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // For derived lists that drag rows: the dragging flag and the ghost's y in the list's
    // coordinates (none until the mouse moved).
    bool m_dragging = false;
    std::optional<int> m_dragY;

private:
    void SyncScrollBar();
    void RepaintStrip();
    // The bar along the right edge, the control's height.
    void PlaceBar();

    QRecursiveMutex m_lock;
    QScrollBar* m_bar = nullptr; // owned by the list as its child
    int m_page = 0;
    int m_scrollPos = 0;
    int m_scrollMax = 0;
    // Wheel travel not yet turned into whole pixels.
    int m_wheelRemainder = 0;
};
