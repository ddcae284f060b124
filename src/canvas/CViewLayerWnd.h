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
#include <optional>

class CEditorContext;
class CLayerItemsListCtrl;
class QLineEdit;

// The Layer Window's view: two tabs (Layer: the stacking order, top layer first; Sequence: the
// item_id order) over the list of layers, the opacity box with which the canvas draws every layer
// box, and the lock and delete buttons of the selected layer. Every change of the template made
// here is one command on the context's undo stack; the opacity is a setting of the editor, stored
// as LayerAlpha, never undone and never a change of the template. The view holds no template data
// of its own and copes with a missing layer list.
//
// The keyboard: Tab and Shift+Tab go round the two tabs, the opacity box, the list, the lock
// button and the delete button; Space or Enter presses the tab or button that shows the focus
// frame.
class CViewLayerWnd final : public QWidget, public IEditorView
{
    Q_OBJECT

public:
    // The pane's controls, by index.
    enum Control : int
    {
        ControlTabLayer = 0,
        ControlTabSequence = 1,
        ControlOpacityLabel = 2,
        ControlOpacityBox = 3,
        ControlList = 4,
        ControlLock = 5,
        ControlDelete = 6,
        ControlCount = 7,
    };

    // Where the pane goes in a main window of client size `mainClient` whose pane captions are
    // `captionHeight` high: the frame's top-left corner and the view's size.
    struct Layout
    {
        QPoint frame_position;
        QSize view_size;
    };
    static Layout ComputeLayout(QSize mainClient, int captionHeight);

    // The opacity typed into the box: a whole number from 0 to 100 in digits, else none.
    static std::optional<int> ParseOpacity(const QString& text);

    static constexpr int kWidth = 300;

    explicit CViewLayerWnd(CEditorContext& context, QWidget* parent = nullptr);
    ~CViewLayerWnd() override;

    void InvalidateView() override;
    // Ends a row drag and lets go of a pressed button, changing nothing.
    void CancelGesture() override;

    // Sizes the view, places its frame (when there is one) in the main window and clears the
    // frame's caption, lays out the controls and shows the opacity.
    void OnInitialUpdate();

    QRect ControlRect(int control) const { return m_rects[static_cast<std::size_t>(control)]; }
    int ButtonState(int control) const { return m_buttons.StateOf(control); }
    CLayerItemsListCtrl& List() const { return *m_list; }
    QLineEdit& OpacityBox() const { return *m_opacity; }
    CEditorContext& Context() const { return m_context; }
    // The tab or button the keyboard acts on (a Control), -1 while the keyboard has not chosen one.
    int KeyboardFocus() const { return m_keyboard.Framed(); }
    // What a click on a tab, the lock or the delete button does.
    void PressControl(int control);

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
    // Picture sets by state: normal, hover, pressed, disabled.
    using PictureSet = std::array<CGdipImgHelper, 4>;

    void LayOut();
    // Repaints the buttons whose state changed.
    void Repaint(unsigned changedButtons);
    void RunButton(int control);
    // What the keyboard reaches here and what it presses.
    CKeyboardFocusRing::Controls KeyboardControls();
    void OpacityEdited(const QString& text);
    // The opacity box is named by its label, in the current language.
    void NameOpacityBox();
    // The box shows the opacity in use.
    void ShowOpacity();
    static void LoadSet(PictureSet& set, std::array<int, 4> ids);

    CEditorContext& m_context;
    CLayerItemsListCtrl* m_list = nullptr; // a child of the view
    QLineEdit* m_opacity = nullptr;        // a child of the view
    std::array<QRect, ControlCount> m_rects;
    // The tabs, the lock and the delete button; the other controls have no rectangle here.
    CPictureButtons m_buttons{ControlCount};
    PictureSet m_tabCurrent;
    PictureSet m_tabOther;
    PictureSet m_unlockedButton;
    PictureSet m_lockedButton;
    PictureSet m_deleteButton;
    // Tabs and label: 16 px, black.
    CGdipTextHelper2 m_captionText;
    CKeyboardFocusRing m_keyboard;
};
