#pragma once

#include "dialogs/CKeyboardFocusRing.h"
#include "dialogs/CPictureButtons.h"
#include "editor/EditorWindows.h"
#include "render/CGdipImgHelper.h"
#include "render/CGdipTextHelper2.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <array>

class CEditorContext;

// The Resource Window's view: one row of six picture buttons, one per kind of layer (Wallpaper,
// Image, Text, Image+Text, Video, RSS), each labelled with its kind's name in the current
// language. A click (press and release on the same button) adds a layer of that kind through
// AddLayerOfKind, one undoable step; refusals come from there as notices. Nothing else leaves the
// pane.
//
// The keyboard: Tab and Shift+Tab (or the arrow keys) move a focus frame through the buttons,
// Space or Enter presses the framed one. Before the keyboard framed a button, Enter does nothing.
class CViewResourceWnd final : public QWidget, public IEditorView
{
    Q_OBJECT

public:
    static constexpr int kButtonCount = 6;

    // Where the pane goes in a main window of client size `mainClient` whose pane captions are
    // `captionHeight` high.
    struct Layout
    {
        int pane_height = 0; // frame and caption included
        int button_width = 0;
        int button_height = 0;
        int pane_width = 0;
        QPoint frame_position;
        QSize view_size; // the pane less its caption
    };
    static Layout ComputeLayout(QSize mainClient, int captionHeight);

    explicit CViewResourceWnd(CEditorContext& context, QWidget* parent = nullptr);
    ~CViewResourceWnd() override;

    void InvalidateView() override;
    // Lets go of a pressed button without adding anything.
    void CancelGesture() override;

    // Captions the frame "Resource" (in the current language), sizes the view from the main
    // window's client size, places the frame and lays out the buttons.
    void OnInitialUpdate();

    QRect ButtonRect(int button) const { return AsQRect(m_states.RectOf(button)); }
    // 0 normal, 1 hover, 2 pressed.
    int ButtonState(int button) const { return m_states.StateOf(button); }
    // The button the keyboard acts on, -1 while the keyboard has not chosen one.
    int KeyboardFocus() const { return m_keyboard.Framed(); }
    // What a click on the button does: adds a layer of its kind.
    void PressButton(int button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void LayOut(const Layout& layout);
    // Repaints the buttons whose state changed.
    void Repaint(unsigned changedButtons);
    // What the keyboard reaches here and what it presses.
    CKeyboardFocusRing::Controls KeyboardControls();

    CEditorContext& m_context;
    CPictureButtons m_states{kButtonCount};
    // Three pictures per button: normal, hover, pressed.
    std::array<CGdipImgHelper, kButtonCount * 3> m_pictures;
    // 18 px, black.
    CGdipTextHelper2 m_label;
    CKeyboardFocusRing m_keyboard;
};
