/*
 * The start screen's view draws a stretched background and three picture buttons centred side by
 * side, and turns a finished click on the first button into the Template Design mode. Mouse events
 * go to m_buttons, which answers with a bit mask of the buttons whose state changed. Repaint turns
 * that mask into an update of their region, and paintEvent redraws through one off-screen surface.
 * The keyboard ring reads the same button rectangles and reaches RunAction through PressButton.
 * The buttons are laid out again on OnInitialUpdate and on every resize.
 */
#include "CPaneloraEditorView.h"

#include "editor/CEditorContext.h"
#include "editor/EditorWindows.h"
#include "model/ColorRef.h"
#include "render/CMemDC.h"
#include "strings/CStringRSCHelper.h"

#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace
{
constexpr int kBackgroundPicture = 176;
// Button i's pictures: normal 178 + 3 i, hover 177 + 3 i, pressed 179 + 3 i.
constexpr int kFirstButtonPicture = 177;
constexpr int kButtonGap = 100;
constexpr int kFirstCaption = 20;
constexpr COLORREF kActiveCaptionColour = MakeColorRef(5, 123, 250);
constexpr COLORREF kInactiveCaptionColour = MakeColorRef(117, 117, 117);
constexpr unsigned kCaptionFlags = TextCentre | TextVerticalCentre | TextSingleLine;

// The state indexes the offsets in normal, hover, pressed order, so it must be 0, 1 or 2. For
// example, button 1 pressed (state 2) gives 177 + 3 + 2 = 182.
int PictureId(int button, int state)
{
    const int offsetOfState[] = {1, 0, 2};
    return kFirstButtonPicture + 3 * button + offsetOfState[state];
}

// A rectangle counts as empty when its width or height is zero or less; paintEvent skips such
// buttons.
bool IsEmpty(const Rect& rect)
{
    return rect.Width() <= 0 || rect.Height() <= 0;
}
} // namespace

CPaneloraEditorView::CPaneloraEditorView(CEditorContext& context, QWidget* parent)
    : QWidget(parent), m_context(context),
      m_keyboard(*this, KeyboardControls(), CKeyboardFocusRing::Arrows::MoveFocus)
{
    // Every paint covers the whole area it repaints: no erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);

    // The pictures and captions are loaded only here, so a later change of language leaves the
    // captions as they were.
    m_background.LoadFromResource(kBackgroundPicture);
    for (int button = 0; button < kButtonCount; ++button)
        for (int state = ButtonNormal; state <= ButtonPressed; ++state)
            m_pictures[button][state].LoadFromResource(PictureId(button, state));
    m_captionHelper.SetFont(24.0f, 1);
    for (int button = 0; button < kButtonCount; ++button)
        m_captions[button] = GetString(kFirstCaption + button);
}

CPaneloraEditorView::~CPaneloraEditorView() = default;

void CPaneloraEditorView::OnInitialUpdate(QSize client)
{
    // The sub-window frame gets the same rectangle as the view, so the view fills the client area
    // with no border around it.
    const QRect area(QPoint(0, 0), client);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->setGeometry(area);
    setGeometry(area);
    LayoutButtons(client.width(), client.height());
}

Rect CPaneloraEditorView::ButtonRect(int index) const
{
    return index >= 0 && index < kButtonCount ? m_buttons.RectOf(index) : Rect{};
}

int CPaneloraEditorView::ButtonStateOf(int index) const
{
    return index >= 0 && index < kButtonCount ? m_buttons.StateOf(index) : ButtonNormal;
}

QString CPaneloraEditorView::Caption(int index) const
{
    return index >= 0 && index < kButtonCount ? m_captions[index] : QString();
}

void CPaneloraEditorView::LayoutButtons(int width, int height)
{
    // With a 1300 x 700 view, top = (700 - 300) / 2 = 200 and left = (1300 - 900 - 200) / 2 = 100,
    // so the buttons start at x 100, 500 and 900. A view narrower than 1100 gives a negative left,
    // and the outer buttons then lie partly outside it.
    const int top = (height - kButtonHeight) / 2;
    const int left = (width - kButtonCount * kButtonWidth - (kButtonCount - 1) * kButtonGap) / 2;
    for (int i = 0; i < kButtonCount; ++i)
    {
        const int x = left + (kButtonWidth + kButtonGap) * i;
        m_buttons.SetRect(i, Rect{x, top, x + kButtonWidth, top + kButtonHeight});
    }
    // Every button may have moved, so the whole view is repainted, not just a region.
    update();
}

void CPaneloraEditorView::Repaint(unsigned changedButtons)
{
    update(m_buttons.RegionOf(changedButtons));
}

void CPaneloraEditorView::paintEvent(QPaintEvent* event)
{
    QPainter target(this);
    CMemDC dc(target, event->rect());
    // Because of WA_OpaquePaintEvent, the background has to cover the whole view on each paint.
    m_background.DrawImage(&dc, 0, 0, width(), height(), 0);
    for (int i = 0; i < kButtonCount; ++i)
    {
        const Rect& button = m_buttons.RectOf(i);
        if (IsEmpty(button))
            continue;
        // Only the first mode is offered: the others never leave their normal grey picture.
        const bool active = i == 0;
        // The grey buttons ignore the hover and pressed states that m_buttons still tracks for
        // them.
        const int state = active ? m_buttons.StateOf(i) : ButtonNormal;
        m_pictures[i][state].DrawImage(&dc, button.left, button.top,
                                       static_cast<int>(button.Width()),
                                       static_cast<int>(button.Height()), active ? 0 : 1);
        m_captionHelper.text_colour = active ? kActiveCaptionColour : kInactiveCaptionColour;
        m_captionHelper.text_alpha = 255;
        const Rect lowerHalf{button.left, (button.top + button.bottom) / 2, button.right,
                             button.bottom};
        m_captionHelper.DrawTextToDC(&dc, m_captions[i], lowerHalf, kCaptionFlags);
    }
    // The focus frame is painted last so that it lies over the button it marks.
    m_keyboard.PaintFrame(dc);
}

void CPaneloraEditorView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutButtons(width(), height());
}

void CPaneloraEditorView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The press holds the mouse (Qt keeps sending it here until the release).
    m_captured = true;
    Repaint(m_buttons.Press(event->position().toPoint()));
}

void CPaneloraEditorView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_captured && !(event->buttons() & Qt::LeftButton))
    {
        // The release went somewhere this view could not see: the press is over, without action.
        m_captured = false;
        Repaint(m_buttons.Cancel());
    }
    // After a cancel, m_captured is false, so the same point is handled as a plain move and the
    // hover state follows the pointer.
    Repaint(m_captured ? m_buttons.Drag(point) : m_buttons.Move(point));
}

void CPaneloraEditorView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_captured)
        return;
    m_captured = false;
    // The value stays -1 unless the release lands on a button, and then no action runs.
    int clicked = -1;
    Repaint(m_buttons.Release(event->position().toPoint(), clicked));
    // Last: the owner closes the start screen when it hears of the choice.
    if (clicked >= 0)
        RunAction(clicked);
}

void CPaneloraEditorView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // While the mouse is held, leaving the view keeps the pressed state; later moves and the
    // release settle it.
    if (!m_captured)
        Repaint(m_buttons.Leave());
}

void CPaneloraEditorView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (m_context.main_frame != nullptr)
        m_context.main_frame->RefreshMenuTexts();
}

CKeyboardFocusRing::Controls CPaneloraEditorView::KeyboardControls()
{
    CKeyboardFocusRing::Controls controls;
    controls.stops = []
    {
        std::vector<FocusStop> stops;
        for (int i = 0; i < kButtonCount; ++i)
            stops.push_back(FocusStop{nullptr, i});
        return stops;
    };
    // The rectangle is read at each call, so the focus frame follows the current layout after a
    // resize.
    controls.rectOf = [this](int index)
    {
        return AsQRect(m_buttons.RectOf(index));
    };
    controls.press = [this](int index)
    {
        PressButton(index);
    };
    return controls;
}

bool CPaneloraEditorView::focusNextPrevChild(bool next)
{
    // Tab stays inside the ring of buttons; the result tells Qt whether the step was taken here.
    return m_keyboard.Step(next);
}

void CPaneloraEditorView::PressButton(int index)
{
    RunAction(index);
}

void CPaneloraEditorView::RunAction(int index)
{
    // The flag is set and the mode is changed before the signal, so a slot sees Template Design
    // and a second press does nothing.
    if (index != 0 || m_templateDesignChosen)
        return;
    m_templateDesignChosen = true;
    m_context.mode = ModeTemplateDesign;
    emit templateDesignChosen();
}
