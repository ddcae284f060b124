/*
 * Implements the pane sub-window: on construction it stores itself in the context slot it was
 * given, and on an accepted close or on destruction it clears that slot, but only while the slot
 * still points at it. A newer frame in the same slot is therefore never cleared.
 */
#include "CPaneFrame.h"

#include <QCloseEvent>
#include <QMdiArea>

CPaneFrame::CPaneFrame(IPaneFrame*& entry, IMainFrame* mainFrame) : m_entry(entry)
{
    // Closing the frame deletes it, so every new show request needs a new frame.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_entry = this;
    if (mainFrame != nullptr)
        mainFrame->RefreshMenuTexts();
}

CPaneFrame::~CPaneFrame()
{
    if (m_entry == this)
        m_entry = nullptr;
}

void CPaneFrame::closeEvent(QCloseEvent* event)
{
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted() && m_entry == this)
        m_entry = nullptr;
}

bool CPaneFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == widget() && mdiArea() != nullptr &&
        mdiArea()->activeSubWindow() != this)
        mdiArea()->setActiveSubWindow(this);
    return QMdiSubWindow::eventFilter(watched, event);
}

void CPaneFrame::SetPaneCaption(const QString& caption)
{
    setWindowTitle(caption);
}

void CPaneFrame::ShowPane(bool show)
{
    setVisible(show);
    if (show && mdiArea() != nullptr)
        mdiArea()->setActiveSubWindow(this);
}

void CPaneFrame::BringPaneToTop()
{
    raise();
}

void CPaneFrame::PlacePane(QPoint position)
{
    // Outer size is the view's size plus the frame's border and caption, the gap between size()
    // and contentsRect().
    if (QWidget* view = widget())
        resize(view->size() + (size() - contentsRect().size()));
    adjustSize();
    move(position);
}
