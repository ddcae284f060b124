#pragma once

#include "dialogs/CKeyboardFocusRing.h"
#include "dialogs/CPictureButtons.h"
#include "model/Rect.h"
#include "render/CGdipImgHelper.h"
#include "render/CGdipTextHelper2.h"

#include <QString>
#include <QWidget>

#include <array>

class CEditorContext;

// The start screen: the background picture stretched over the whole view and three 300 x 300
// picture buttons side by side in the middle, one per editing mode, captioned in the language that
// was current when the view was made. Only the first (Template Design) works: releasing the mouse
// on it after pressing it there sets the context's mode to Template Design and emits
// templateDesignChosen, once in the view's life. The other two are always drawn grey in their
// normal picture and do nothing. A press holds the mouse until it is released; only buttons whose
// state changed are repainted, and every paint goes through one off-screen surface.
//
// The keyboard: Tab and Shift+Tab (or the arrow keys) move a focus frame through the three buttons
// (the grey ones too, so that they can be found), Space or Enter presses the framed one.
class CPaneloraEditorView final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kButtonCount = 3;
    static constexpr int kButtonWidth = 300;
    static constexpr int kButtonHeight = 300;

    explicit CPaneloraEditorView(CEditorContext& context, QWidget* parent = nullptr);
    ~CPaneloraEditorView() override;

    // Fills the main window's client area: places the view (and the MDI sub-window around it, if
    // it sits in one) at (0, 0) with the size `client` and lays out the buttons for it.
    void OnInitialUpdate(QSize client);

    // Where button `index` (0-2) lies in the view; empty before the view has a size and for an
    // index out of range.
    Rect ButtonRect(int index) const;
    // The state the button is in (its picture follows it for button 0 only); ButtonNormal for an
    // index out of range.
    int ButtonStateOf(int index) const;
    // The button's caption, as read when the view was made.
    QString Caption(int index) const;
    // The button the keyboard acts on, -1 while the keyboard has not chosen one.
    int KeyboardFocus() const { return m_keyboard.Framed(); }
    // What a click on the button does (nothing for the grey ones).
    void PressButton(int index);

signals:
    // Button 0 was used: the context's mode is Template Design already. The owner closes the
    // start screen's frame here (close() or deleteLater(); the view must not be deleted inside
    // the slot, its mouse event is still running). Emitted at most once.
    void templateDesignChosen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Button i at (x0 + 400 i, (H - 300) / 2) with x0 = (W - 1100) / 2, integer division.
    void LayoutButtons(int width, int height);
    // Repaints the buttons whose bits are set.
    void Repaint(unsigned changedButtons);
    void RunAction(int index);
    // What the keyboard reaches here and what it presses.
    CKeyboardFocusRing::Controls KeyboardControls();

    CEditorContext& m_context;
    CPictureButtons m_buttons{kButtonCount};
    // A left press holds the mouse until its release, on a button or not.
    bool m_captured = false;
    bool m_templateDesignChosen = false;
    CGdipImgHelper m_background;
    // Per button: the normal, hover and pressed pictures.
    std::array<std::array<CGdipImgHelper, 3>, kButtonCount> m_pictures;
    CGdipTextHelper2 m_captionHelper;
    std::array<QString, kButtonCount> m_captions;
    CKeyboardFocusRing m_keyboard;
};
