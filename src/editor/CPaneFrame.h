#pragma once

#include "EditorWindows.h"

#include <QMdiSubWindow>

// The frame of a pane (the Template, Layer or Resource Window) in the main window: a caption and a
// close box, no sizing border, no minimize or maximize box; it fits its view. While it lives it
// stands in the context's entry for its pane, and clears that entry when it goes (the user closes
// it with its close box; the next show request makes a new one).
class CPaneFrame : public QMdiSubWindow, public IPaneFrame
{
    Q_OBJECT

public:
    // `entry` is the context's frame entry of this pane.
    CPaneFrame(IPaneFrame*& entry, IMainFrame* mainFrame);
    ~CPaneFrame() override;

    void SetPaneCaption(const QString& caption) override;
    void ShowPane(bool show) override;
    void BringPaneToTop() override;
    void PlacePane(QPoint position) override;

protected:
    // A frame closed with its close box leaves the pane at once; it is deleted a moment later.
    void closeEvent(QCloseEvent* event) override;
    // A press anywhere in the view makes this pane the active one, as a press on its caption
    // does, whether or not the keyboard focus moves with it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IPaneFrame*& m_entry;
};

// The three pane frames as the main window knows them.
class CFrameTemplateWnd final : public CPaneFrame
{
    Q_OBJECT
    using CPaneFrame::CPaneFrame;
};

class CFrameLayerWnd final : public CPaneFrame
{
    Q_OBJECT
    using CPaneFrame::CPaneFrame;
};

class CFrameResourceWnd final : public CPaneFrame
{
    Q_OBJECT
    using CPaneFrame::CPaneFrame;
};
