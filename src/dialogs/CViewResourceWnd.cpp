/*
 * Shows a fixed-size pane with a row of picture buttons; each button adds a layer of one object
 * kind through AddLayerOfKind. ComputeLayout sizes the pane from the main window's client area,
 * and LayOut gives each button's rectangle to m_states. m_states follows the mouse and reports
 * changed buttons as bits, which Repaint turns into an update region. m_keyboard gets the same
 * buttons through KeyboardControls, so a keyboard press and a mouse click both end in PressButton.
 * The constructor registers the pane as the context's resource_view, and the destructor removes it
 * only if it is still the registered one.
 */
#include "CViewResourceWnd.h"

#include "CAccessiblePaintedWidget.h"
#include "canvas/ObjectOperations.h"
#include "dialogs/PaneMetrics.h"
#include "editor/CEditorContext.h"
#include "model/ObjectKind.h"
#include "render/CMemDC.h"
#include "render/DrawPrimitives.h"
#include "strings/CStringRSCHelper.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>

#include <algorithm>

namespace
{
constexpr COLORREF kPaneFill = 0xE1E1E1; // RGB(225, 225, 225)
constexpr int kMargin = 10;
// The pictures' proportion.
constexpr int kPictureWidth = 152;
constexpr int kPictureHeight = 105;
// The pane's caption.
constexpr int kStringResource = 29;
// The first kind name (Wallpaper); the others follow in kind order.
constexpr int kStringFirstKind = 6;

// The pictures of button k: normal, hover, pressed. Button k adds kind k + 1.
constexpr std::array<std::array<int, 3>, CViewResourceWnd::kButtonCount> kPictureIds = {{
    {156, 155, 157}, // Wallpaper
    {141, 140, 142}, // Image
    {150, 149, 151}, // Text
    {144, 143, 145}, // Image+Text
    {153, 152, 154}, // Video
    {147, 146, 148}, // RSS
}};

} // namespace

CViewResourceWnd::Layout CViewResourceWnd::ComputeLayout(QSize mainClient, int captionHeight)
{
    const int cw = mainClient.width();
    const int ch = mainClient.height();
    Layout layout;
    // For example, a client width of 1024 gives 720 * 100 / 750 = 96. If CaptionAllowance gives
    // 20, the button height is 96 - 20 - 20 = 56. The button width is 56 * 152 / 105 = 81, the
    // pane width is kButtonCount * 81 + 80, and the view height is 76.
    layout.pane_height = ((cw * 720) / 1024) * 100 / 750;
    const int caption = CaptionAllowance(captionHeight);
    // Clamping at zero keeps a very small main window from giving negative sizes.
    layout.button_height = std::max(layout.pane_height - caption - 2 * kMargin, 0);
    layout.button_width = layout.button_height * kPictureWidth / kPictureHeight;
    layout.pane_width = kButtonCount * layout.button_width + 80;
    // The frame's position scales with the client area: x is 30/1024 of its width and y is 460/600
    // of its height.
    layout.frame_position = QPoint(cw * 30 / 1024, ch * 460 / 600);
    layout.view_size = QSize(layout.pane_width, std::max(layout.pane_height - caption, 0));
    return layout;
}

CViewResourceWnd::CViewResourceWnd(CEditorContext& context, QWidget* parent)
    : QWidget(parent), m_context(context),
      m_keyboard(*this, KeyboardControls(), CKeyboardFocusRing::Arrows::MoveFocus)
{
    // paintEvent fills the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    for (std::size_t button = 0; button < kPictureIds.size(); ++button)
    {
        for (std::size_t state = 0; state < 3; ++state)
            m_pictures[button * 3 + state].LoadFromResource(kPictureIds[button][state]);
    }
    m_label.SetFont(18.0f, 0);
    m_label.text_colour = 0;
    m_label.text_alpha = 255;
    m_context.resource_view = this;
    LayOut(ComputeLayout(MainClientSize(m_context), PaneCaptionHeight()));
}

CViewResourceWnd::~CViewResourceWnd()
{
    // The check keeps this pane from unregistering a newer one that has replaced it.
    if (m_context.resource_view == this)
        m_context.resource_view = nullptr;
}

void CViewResourceWnd::OnInitialUpdate()
{
    const Layout layout = ComputeLayout(MainClientSize(m_context), PaneCaptionHeight());
    if (m_context.resource_frame != nullptr)
        m_context.resource_frame->SetPaneCaption(GetString(kStringResource));
    else if (isWindow())
        setWindowTitle(GetString(kStringResource));
    LayOut(layout);
    if (m_context.resource_frame != nullptr)
        m_context.resource_frame->PlacePane(layout.frame_position);
    update();
}

void CViewResourceWnd::LayOut(const Layout& layout)
{
    setFixedSize(layout.view_size);
    // Buttons sit kMargin apart from the left edge; with a width of 81 they start at 10, 101, 192
    // and so on.
    int x = kMargin;
    for (int button = 0; button < kButtonCount; ++button)
    {
        m_states.SetRect(button,
                         AsRect(QRect(x, kMargin, layout.button_width, layout.button_height)));
        x += layout.button_width + kMargin;
    }
}

void CViewResourceWnd::InvalidateView()
{
    update();
    CAccessiblePaintedWidget::AnnounceChanges(*this);
}

void CViewResourceWnd::CancelGesture()
{
    Repaint(m_states.Cancel());
}

void CViewResourceWnd::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    CMemDC dc(painter, event->rect());
    // The opaque-paint attribute makes this full fill necessary, or stale pixels would show
    // through.
    FillRectDC(&dc, kPaneFill, 0, 0, width(), height(), 255);
    for (int button = 0; button < kButtonCount; ++button)
    {
        const QRect rect = ButtonRect(button);
        const auto index = static_cast<std::size_t>(button * 3 + ButtonState(button));
        m_pictures[index].DrawImage(&dc, rect.x(), rect.y(), rect.width(), rect.height(), 0);
        m_label.DrawTextToDC(&dc, GetString(kStringFirstKind + button), AsRect(rect),
                             TextCentre | TextVerticalCentre | TextSingleLine);
    }
    // The keyboard frame is painted last so that it lies over the button pictures.
    m_keyboard.PaintFrame(dc);
}

void CViewResourceWnd::Repaint(unsigned changedButtons)
{
    update(m_states.RegionOf(changedButtons));
}

void CViewResourceWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Repaint(m_states.Press(event->position().toPoint()));
}

void CViewResourceWnd::mouseMoveEvent(QMouseEvent* event)
{
    Repaint(m_states.Move(event->position().toPoint()));
}

void CViewResourceWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    int clicked = -1;
    const unsigned changed = m_states.Release(event->position().toPoint(), clicked);
    // Release reports a click only when the release lands on the button the press began on; the
    // button's action runs before the repaint.
    if (clicked >= 0)
        PressButton(clicked);
    Repaint(changed);
}

void CViewResourceWnd::PressButton(int button)
{
    // Button k adds kind KindWallpaper + k; indices outside the buttons do nothing.
    if (button >= 0 && button < kButtonCount)
        AddLayerOfKind(m_context, KindWallpaper + button);
}

void CViewResourceWnd::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    Repaint(m_states.Leave());
}

void CViewResourceWnd::keyPressEvent(QKeyEvent* event)
{
    // Enter does nothing here unless the keyboard framed a button: it never clicks one itself.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    {
        // Accepting the key keeps Enter from reaching the parent.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

CKeyboardFocusRing::Controls CViewResourceWnd::KeyboardControls()
{
    CKeyboardFocusRing::Controls controls;
    controls.stops = []
    {
        std::vector<FocusStop> stops;
        for (int button = 0; button < kButtonCount; ++button)
            stops.push_back(FocusStop{nullptr, button});
        return stops;
    };
    controls.rectOf = [this](int button)
    {
        return ButtonRect(button);
    };
    controls.press = [this](int button)
    {
        PressButton(button);
    };
    return controls;
}

bool CViewResourceWnd::focusNextPrevChild(bool next)
{
    // Tab and Backtab step through the button ring instead of Qt's chain of child widgets.
    return m_keyboard.Step(next);
}

void CViewResourceWnd::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (m_context.main_frame != nullptr)
        m_context.main_frame->RefreshMenuTexts();
}
