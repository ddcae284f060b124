/*
 * Sets up the start screen's borderless subwindow, which deletes itself on close.
 */
#include "CChildFrame.h"

#include "EditorWindows.h"

CChildFrame::CChildFrame(IMainFrame* mainFrame)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    if (mainFrame != nullptr)
        mainFrame->RefreshMenuTexts();
}
