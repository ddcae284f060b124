/*
 * A scrolling list whose items the parent draws. UpdateScroll derives the page, the position and
 * the maximum from the list's height and GetContentHeight, and SyncScrollBar copies them into a
 * child QScrollBar with its signals blocked. The user moves the view with the bar (valueChanged)
 * or the wheel (ScrollBy); both reach ScrollTo, which clamps the position and asks the parent to
 * repaint the item strip. The parent's paint then calls PaintItems, which translates the painter
 * by the scroll position and runs the derived DrawItems under the recursive lock.
 */
#include "CScrollBarItemCtrl.h"

#include "render/DrawPrimitives.h"

#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>
#include <cstdint>

namespace
{
// One notch of a common mouse wheel.
constexpr int kWheelNotch = 120;
} // namespace

CScrollBarItemCtrl::CScrollBarItemCtrl(QWidget* parent) : QWidget(parent)
{
    // Each arrow click on the bar moves kLineStep pixels.
    m_bar = new QScrollBar(Qt::Vertical, this);
    m_bar->setSingleStep(kLineStep);
    PlaceBar();
    // Because SyncScrollBar blocks the bar's signals, only the user's own changes come back here,
    // so setting the value from code never loops.
    connect(m_bar, &QScrollBar::valueChanged, this, [this](int value) { ScrollTo(value); });
    // At construction the state is all zero, so the bar starts with range 0 to 0, a page step of 1
    // and is disabled.
    SyncScrollBar();
}

CScrollBarItemCtrl::~CScrollBarItemCtrl() = default;

void CScrollBarItemCtrl::Place(int x, int y, int width, int height)
{
    // Negative sizes are clamped to 0, so an empty placement leaves the list with no page and no
    // scrolling.
    setGeometry(x, y, std::max(width, 0), std::max(height, 0));
    UpdateScroll();
}

void CScrollBarItemCtrl::UpdateScroll()
{
    const int visible = height();
    const int content = GetContentHeight();
    if (visible < content)
    {
        // Keeps the view in the same proportion when the page changes. For example, position 300
        // with an old page of 200 becomes 600 at a new height of 400, and is then clamped to the
        // new maximum. The 64-bit product guards against int overflow.
        if (m_page > 0 && m_scrollPos > 0)
            m_scrollPos =
                static_cast<int>(std::int64_t{m_scrollPos} * visible / std::int64_t{m_page});
        m_page = visible;
        // For example, 1000 pixels of content in a 400-pixel list give a maximum of 600.
        m_scrollMax = content - visible;
        m_scrollPos = std::clamp(m_scrollPos, 0, m_scrollMax);
    }
    else
    {
        m_page = 0;
        m_scrollPos = 0;
        m_scrollMax = 0;
    }
    SyncScrollBar();
}

void CScrollBarItemCtrl::SyncScrollBar()
{
    // Only what changed: the parent calls this from its paint, and a bar that repaints for
    // nothing would have the parent paint again.
    const QSignalBlocker quiet(m_bar);
    if (m_bar->minimum() != 0 || m_bar->maximum() != m_scrollMax)
        m_bar->setRange(0, m_scrollMax);
    // The bar gets a page step of at least 1 even though m_page is 0 while the content fits.
    if (m_bar->pageStep() != std::max(m_page, 1))
        m_bar->setPageStep(std::max(m_page, 1));
    if (m_bar->value() != m_scrollPos)
        m_bar->setValue(m_scrollPos);
    if (m_bar->isEnabled() != (m_scrollMax > 0))
        m_bar->setEnabled(m_scrollMax > 0);
}

bool CScrollBarItemCtrl::ScrollTo(int position)
{
    const int limited = std::clamp(position, 0, m_scrollMax);
    // A position that is unchanged after clamping still resyncs the bar but does not repaint the
    // strip.
    if (limited == m_scrollPos)
    {
        SyncScrollBar();
        return false;
    }
    m_scrollPos = limited;
    SyncScrollBar();
    RepaintStrip();
    return true;
}

void CScrollBarItemCtrl::PlaceBar()
{
    // The bar sits against the right edge; its x is clamped to 0 when the list is narrower than
    // the bar.
    m_bar->setGeometry(std::max(width() - kScrollBarWidth, 0), 0, kScrollBarWidth, height());
}

void CScrollBarItemCtrl::RepaintStrip()
{
    QWidget* const parent = parentWidget();
    if (parent == nullptr)
        return;
    // Only scrolling calls this, so the bar is there and repaints itself.
    QRect strip = geometry();
    // The strip is in the parent's coordinates because update is called on the parent.
    strip.setWidth(std::max(strip.width() - kScrollBarWidth, 0));
    parent->update(strip);
}

QRect CScrollBarItemCtrl::ClientRect() const
{
    return QRect(0, 0, std::max(width() - kScrollBarWidth, 0), height());
}

void CScrollBarItemCtrl::PaintItems(QPainter* parentDc)
{
    const QRect place = geometry();
    if (parentDc == nullptr || place.isEmpty())
        return;
    parentDc->save();
    // IntersectClip keeps any clip the parent already set, so the list never paints outside it.
    parentDc->setClipRect(place, Qt::IntersectClip);
    FillRectDC(parentDc, kBackground, place.x(), place.y(), place.width(), place.height(), 255);
    // After this shift, content y = m_scrollPos lands at the list's top. With the list at parent y
    // 50 and position 120, content y 120 is drawn at parent y 50, and the visible rectangle starts
    // at 120.
    parentDc->translate(place.x(), place.y() - m_scrollPos);
    {
        // The mutex is recursive, so DrawItems may take Lock() again itself.
        const QMutexLocker locker(&m_lock);
        DrawItems(*parentDc, QRect(0, m_scrollPos, place.width(), place.height()));
    }
    parentDc->restore();
}

void CScrollBarItemCtrl::OnItemMouse(QMouseEvent& event)
{
    (void)event;
}

void CScrollBarItemCtrl::DrawItems(QPainter& dc, const QRect& visible)
{
    (void)dc;
    (void)visible;
}

int CScrollBarItemCtrl::GetContentHeight()
{
    const QMutexLocker locker(&m_lock);
    return 0;
}

void CScrollBarItemCtrl::mousePressEvent(QMouseEvent* event)
{
    OnItemMouse(*event);
}

void CScrollBarItemCtrl::mouseMoveEvent(QMouseEvent* event)
{
    OnItemMouse(*event);
}

void CScrollBarItemCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    OnItemMouse(*event);
}

void CScrollBarItemCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    OnItemMouse(*event);
}

void CScrollBarItemCtrl::wheelEvent(QWheelEvent* event)
{
    // A notch scrolls one line; finer wheels and touch pads scroll by their share of it.
    m_wheelRemainder -= event->angleDelta().y() * kLineStep;
    const int pixels = m_wheelRemainder / kWheelNotch;
    m_wheelRemainder -= pixels * kWheelNotch;
    // The pixels count as used even when ScrollTo clamps them at either end.
    ScrollBy(pixels);
    event->accept();
}

void CScrollBarItemCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only the bar follows the new size; the scroll state is recomputed through Place or
    // UpdateScroll.
    PlaceBar();
}
