#pragma once

#include <QMdiSubWindow>

class IMainFrame;

// The frame of the start screen: a child window without caption or border that fills the main
// window's client area.
class CChildFrame final : public QMdiSubWindow
{
    Q_OBJECT

public:
    explicit CChildFrame(IMainFrame* mainFrame);
};
