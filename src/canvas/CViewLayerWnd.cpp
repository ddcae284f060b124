/*
 * Draws and runs the layer pane: a fixed-width widget painted in one pass through a memory DC,
 * with two child widgets, the layer list control and the opacity line edit, placed over it. The
 * constructor loads the button pictures, creates the children, registers the view on the editor
 * context and connects the template document's change signals to InvalidateView. InvalidateView
 * refreshes the list, the opacity text and the accessibility tree. LayOut turns the current size
 * into the control rectangles, which paintEvent, the mouse handlers and the keyboard ring all
 * read. Mouse clicks and keyboard presses both end in RunButton, which switches the tab, toggles
 * locks or deletes through the shared operations.
 */
#include "CViewLayerWnd.h"

#include "canvas/CLayerItemsListCtrl.h"
#include "canvas/ObjectOperations.h"
#include "dialogs/CAccessiblePaintedWidget.h"
#include "dialogs/PaneMetrics.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/Settings.h"
#include "model/CObjectLayerList.h"
#include "render/CMemDC.h"
#include "render/DrawPrimitives.h"
#include "strings/CStringRSCHelper.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace
{
constexpr COLORREF kPaneFill = 0xE1E1E1;  // RGB(225, 225, 225)
constexpr COLORREF kBoxFill = 0xFFFFFF;   // white
constexpr COLORREF kBoxFrame = 0xB89D7F;  // RGB(127, 157, 184)
constexpr COLORREF kSeparator = 0x838B8B; // RGB(139, 139, 131)
// Both separator lines are drawn at this alpha, about half of the 255 used for the fills, so they
// blend with the pane colour.
constexpr int kSeparatorAlpha = 127;
// The opacity label ends at y 65 (35 + 30), so the list starts 5 pixels below the opacity row.
constexpr int kListTop = 70;
// The buttons stand 35 pixels above the foot of the pane; the list ends 5 pixels above them.
constexpr int kButtonsAbove = 35;
// Equal to kButtonsAbove plus 5. In a pane 500 high the buttons start at y 465, and the list runs
// from y 70 with height 500 - 40 - 70 = 390, ending at y 460.
constexpr int kListEndsAbove = 40;
// Square buttons: lock at x 5 and delete at x 40, leaving a 5 pixel gap between them.
constexpr int kButtonSize = 30;
// The list is placed 4 pixels narrower than the pane.
constexpr int kListNarrower = 4;

// The UI strings of the captions.
constexpr int kStringLayer = 28;
constexpr int kStringSequence = 30;
constexpr int kStringOpacity = 47;

// Each button's pictures are normal, hover, pressed (as the button's state), then disabled.
constexpr int kDisabledPicture = 3;

// The only controls given to CPictureButtons. The label, the opacity box and the list have no
// button state, so hover and press tracking ignore them.
constexpr std::array kButtons = {CViewLayerWnd::ControlTabLayer, CViewLayerWnd::ControlTabSequence,
                                 CViewLayerWnd::ControlLock, CViewLayerWnd::ControlDelete};

// Stretches the whole picture to fill rect exactly, whatever its own size.
void DrawPicture(QPainter& dc, const CGdipImgHelper& picture, const QRect& rect)
{
    picture.DrawImage(&dc, rect.x(), rect.y(), rect.width(), rect.height(), 0);
}
} // namespace

// Positions are scaled from a main window 600 units high, so margins and height grow with the
// window.
CViewLayerWnd::Layout CViewLayerWnd::ComputeLayout(QSize mainClient, int captionHeight)
{
    const int W = mainClient.width();
    const int H = mainClient.height();
    Layout layout;
    // Example: a 1280 x 900 client gives a margin of 900 * 20 / 600 = 30, so the frame sits at
    // (1280 - 30 - 300, 30) = (950, 30). Integer division truncates.
    layout.frame_position = QPoint(W - H * 20 / 600 - kWidth, H * 20 / 600);
    // The 540 of 600 height becomes 810 in that example, minus the caption allowance. It is
    // clamped at 0 so a tiny window never gives a negative size.
    layout.view_size = QSize(kWidth, std::max(H * 540 / 600 - CaptionAllowance(captionHeight), 0));
    return layout;
}

std::optional<int> CViewLayerWnd::ParseOpacity(const QString& text)
{
    // Anchored and built once. Empty text, signs, spaces and more than three digits all fail here.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int value = text.toInt();
    // "101" to "999" pass the pattern but are refused here. Leading zeros are accepted: "007"
    // gives 7.
    if (value > 100)
        return std::nullopt;
    return value;
}

CViewLayerWnd::CViewLayerWnd(CEditorContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_keyboard(*this, KeyboardControls())
{
    // paintEvent fills the whole pane with kPaneFill, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking delivers moves with no button held, which gives the picture buttons their hover
    // state.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    // Each set is loaded in picture order. The tab sets reuse their normal picture for pressed and
    // disabled.
    LoadSet(m_tabCurrent, {168, 169, 168, 168});
    LoadSet(m_tabOther, {170, 171, 170, 170});
    LoadSet(m_unlockedButton, {172, 173, 174, 175});
    LoadSet(m_lockedButton, {158, 159, 160, 161});
    LoadSet(m_deleteButton, {162, 163, 164, 165});
    m_captionText.SetFont(16.0f, 0);
    m_captionText.text_colour = 0;
    m_captionText.text_alpha = 255;

    // Both children are parented to this view, so Qt deletes them with it. They must exist before
    // NameOpacityBox and ShowOpacity run below.
    m_list = new CLayerItemsListCtrl(m_context, this);
    m_opacity = new QLineEdit(this);
    m_opacity->setFrame(false);
    m_opacity->setTextMargins(2, 0, 0, 0);
    // Digits only; whether they make an opacity is decided when they change.
    m_opacity->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,3}")), m_opacity));
    EnsureTahomaFont();
    m_opacity->setFont(QFont(QStringLiteral("Tahoma"), 11));
    // textEdited fires only on user typing, not on setText, so ShowOpacity does not loop back into
    // OpacityEdited.
    connect(m_opacity, &QLineEdit::textEdited, this, &CViewLayerWnd::OpacityEdited);
    // On Enter or loss of focus the box shows the stored opacity again. Refused text such as "150"
    // or "" therefore reverts.
    connect(m_opacity, &QLineEdit::editingFinished, this, &CViewLayerWnd::ShowOpacity);
    NameOpacityBox();

    // Registered so other code can reach this view. The destructor clears it only while it still
    // points here.
    m_context.layer_view = this;
    // The rows follow the template: its layers, their order, flags and names, the selection.
    const TemplateDocument* document = m_context.document.get();
    for (const auto changed :
         {&TemplateDocument::structureChanged, &TemplateDocument::selectionChanged})
        connect(document, changed, this, &CViewLayerWnd::InvalidateView);
    connect(document, &TemplateDocument::layerChanged, this, &CViewLayerWnd::InvalidateView);
    // The size is fixed before the first LayOut so the rectangles use the final height.
    // OnInitialUpdate recomputes it and also places the frame.
    setFixedSize(ComputeLayout(MainClientSize(m_context), PaneCaptionHeight()).view_size);
    LayOut();
    ShowOpacity();
}

CViewLayerWnd::~CViewLayerWnd()
{
    // The box loses its focus while the children go, after this view has stopped being one.
    m_opacity->disconnect(this);
    // A view registered later is left in place.
    if (m_context.layer_view == this)
        m_context.layer_view = nullptr;
}

void CViewLayerWnd::LoadSet(PictureSet& set, std::array<int, 4> ids)
{
    // All four pictures of the set are loaded, in the same order as ids.
    for (std::size_t i = 0; i < set.size(); ++i)
        set[i].LoadFromResource(ids[i]);
}

void CViewLayerWnd::OnInitialUpdate()
{
    const Layout layout = ComputeLayout(MainClientSize(m_context), PaneCaptionHeight());
    setFixedSize(layout.view_size);
    if (m_context.layer_frame != nullptr)
    {
        m_context.layer_frame->SetPaneCaption(QString());
        m_context.layer_frame->PlacePane(layout.frame_position);
    }
    LayOut();
    ShowOpacity();
    InvalidateView();
}

void CViewLayerWnd::LayOut()
{
    const int w = width();
    const int l = height();
    // The two tabs are 150 wide each and together fill the 300-pixel kWidth.
    m_rects[ControlTabLayer] = QRect(0, 0, 150, 30);
    m_rects[ControlTabSequence] = QRect(150, 0, 150, 30);
    m_rects[ControlOpacityLabel] = QRect(5, 35, 75, 30);
    m_rects[ControlOpacityBox] = QRect(80, 39, 75, 24);
    // The height is clamped at 0. In a pane 100 high, 100 - 40 - 70 = -10 becomes 0.
    m_rects[ControlList] = QRect(0, kListTop, w, std::max(l - kListEndsAbove - kListTop, 0));
    m_rects[ControlLock] = QRect(5, l - kButtonsAbove, kButtonSize, kButtonSize);
    m_rects[ControlDelete] = QRect(40, l - kButtonsAbove, kButtonSize, kButtonSize);
    // The box draws inside the frame the pane paints around it.
    m_opacity->setGeometry(m_rects[ControlOpacityBox].adjusted(1, 1, -1, -1));
    for (const int control : kButtons)
        m_buttons.SetRect(control, AsRect(m_rects[control]));
    const QRect list = m_rects[ControlList];
    // A 300-wide list rect places the list control at 296. ControlRect keeps the full width for
    // the separator lines.
    m_list->Place(list.x(), list.y(), std::max(list.width() - kListNarrower, 0), list.height());
}

void CViewLayerWnd::InvalidateView()
{
    // Runs on every document change and on a tab switch. The text shown in the box is refreshed,
    // its name set again, the pane repainted, and both widgets announced to accessibility tools.
    m_list->ContentChanged();
    // Never over what the user is typing.
    if (!m_opacity->hasFocus() || !m_opacity->isModified())
        ShowOpacity();
    NameOpacityBox();
    update();
    CAccessiblePaintedWidget::AnnounceChanges(*this);
    CAccessiblePaintedWidget::AnnounceChanges(*m_list);
}

void CViewLayerWnd::NameOpacityBox()
{
    const QString name = GetString(kStringOpacity);
    if (m_opacity->accessibleName() != name)
        m_opacity->setAccessibleName(name);
}

void CViewLayerWnd::CancelGesture()
{
    // The row drag is cancelled first. Only buttons whose state Cancel reports as changed are
    // repainted.
    m_list->CancelDrag();
    Repaint(m_buttons.Cancel());
}

void CViewLayerWnd::ShowOpacity()
{
    const QString text = QString::number(m_context.layer_alpha);
    if (m_opacity->text() != text)
        m_opacity->setText(text);
    // Cleared so that InvalidateView's focus-and-modified test does not mistake the shown value
    // for typing.
    m_opacity->setModified(false);
}

void CViewLayerWnd::OpacityEdited(const QString& text)
{
    const std::optional<int> value = ParseOpacity(text);
    // Every valid keystroke applies at once. Going from 50, clearing the box gives no value and
    // changes nothing; typing "7" sets 7, and "70" then sets 70.
    if (!value || *value == m_context.layer_alpha)
        return;
    m_context.layer_alpha = *value;
    // The value is stored as an editor setting on each accepted change. Only the canvas is
    // redrawn; the document and its undo stack are untouched.
    WriteRegDword(QStringLiteral("LayerAlpha"), static_cast<std::uint32_t>(*value));
    m_context.InvalidateCanvasView();
}

void CViewLayerWnd::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // All drawing goes through dc, limited to the area Qt asked to repaint.
    CMemDC dc(painter, event->rect());
    const CObjectLayer* const selected =
        m_context.document ? m_context.document->layers->GetSelected() : nullptr;

    // The scroll state is updated before PaintItems, so the rows paint at the current scroll
    // position.
    m_list->UpdateScroll();
    FillRectDC(&dc, kPaneFill, 0, 0, width(), height(), 255);

    for (const int tab : {ControlTabLayer, ControlTabSequence})
    {
        // The tab in use gets the current set. ButtonState picks the normal, hover or pressed
        // picture within it.
        const PictureSet& set = tab == m_context.layer_pane_tab ? m_tabCurrent : m_tabOther;
        DrawPicture(dc, set[static_cast<std::size_t>(ButtonState(tab))], ControlRect(tab));
        m_captionText.DrawTextToDC(
            &dc, GetString(tab == ControlTabLayer ? kStringLayer : kStringSequence),
            AsRect(ControlRect(tab)), TextCentre | TextVerticalCentre | TextSingleLine);
    }
    m_captionText.DrawTextToDC(&dc, GetString(kStringOpacity),
                               AsRect(ControlRect(ControlOpacityLabel)),
                               TextVerticalCentre | TextSingleLine);

    const QRect box = ControlRect(ControlOpacityBox);
    // The fill and the 1-pixel frame share one rectangle shrunk by 1, keeping the frame inside the
    // box rect.
    FillRectDC(&dc, kBoxFill, box.x(), box.y(), box.width() - 1, box.height() - 1, 255);
    FrameRectDC(&dc, kBoxFrame, box.x(), box.y(), box.width() - 1, box.height() - 1, 1.0f, 255);

    m_list->PaintItems(&dc);

    const QRect list = ControlRect(ControlList);
    // QRect::bottom() is top + height - 1, so bottom() + 1 draws the lower line on the first row
    // below the list.
    DrawLineDC(&dc, kSeparator, 0, list.top(), width(), list.top(), 2.0f, kSeparatorAlpha);
    DrawLineDC(&dc, kSeparator, 0, list.bottom() + 1, width(), list.bottom() + 1, 2.0f,
               kSeparatorAlpha);

    m_list->PaintDragGhost(dc);

    // The buttons go over the ghost: while a row is dragged onto it, the delete button shows
    // pressed in full.
    const CGdipImgHelper* lock = &m_lockedButton[kDisabledPicture];
    if (selected != nullptr)
    {
        // The Wallpaper always shows the locked picture, even when its flag is clear.
        const PictureSet& set = selected->locked != 0 || selected->kind == KindWallpaper
                                    ? m_lockedButton
                                    : m_unlockedButton;
        lock = &set[static_cast<std::size_t>(ButtonState(ControlLock))];
    }
    DrawPicture(dc, *lock, ControlRect(ControlLock));

    const CGdipImgHelper* bin = &m_deleteButton[kDisabledPicture];
    // A row dragged over the delete zone forces the pressed picture, even with no selection.
    if (m_list->IsOverDeleteZone())
        bin = &m_deleteButton[ButtonPressed];
    else if (selected != nullptr)
        bin = &m_deleteButton[static_cast<std::size_t>(ButtonState(ControlDelete))];
    DrawPicture(dc, *bin, ControlRect(ControlDelete));
    // Drawn last so the keyboard focus frame lies over every picture.
    m_keyboard.PaintFrame(dc);
}

void CViewLayerWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The base handler runs first; then the rectangles and child geometry follow the new size.
    LayOut();
}

void CViewLayerWnd::Repaint(unsigned changedButtons)
{
    update(m_buttons.RegionOf(changedButtons));
}

void CViewLayerWnd::mousePressEvent(QMouseEvent* event)
{
    // Only the left button presses. Moves are passed on for any button so hover keeps working.
    if (event->button() == Qt::LeftButton)
        Repaint(m_buttons.Press(event->position().toPoint()));
}

void CViewLayerWnd::mouseMoveEvent(QMouseEvent* event)
{
    Repaint(m_buttons.Move(event->position().toPoint()));
}

void CViewLayerWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Stays -1 unless Release reports a completed click on a control.
    int clicked = -1;
    const unsigned changed = m_buttons.Release(event->position().toPoint(), clicked);
    if (clicked >= 0)
        RunButton(clicked);
    Repaint(changed);
}

void CViewLayerWnd::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    Repaint(m_buttons.Leave());
}

void CViewLayerWnd::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (m_context.main_frame != nullptr)
        m_context.main_frame->RefreshMenuTexts();
}

CKeyboardFocusRing::Controls CViewLayerWnd::KeyboardControls()
{
    CKeyboardFocusRing::Controls controls;
    // The lambdas capture this. The ring is a member of the view, so it never outlives it.
    controls.stops = [this]() -> std::vector<FocusStop>
    {
        return {{nullptr, ControlTabLayer},
                {nullptr, ControlTabSequence},
                {m_opacity, -1},
                {m_list, -1},
                {nullptr, ControlLock},
                {nullptr, ControlDelete}};
    };
    controls.rectOf = [this](int control)
    {
        return ControlRect(control);
    };
    controls.press = [this](int control)
    {
        PressControl(control);
    };
    return controls;
}

bool CViewLayerWnd::focusNextPrevChild(bool next)
{
    // The ring decides the next stop, so Tab also reaches the painted tabs and buttons, not only
    // the two child widgets.
    return m_keyboard.Step(next);
}

void CViewLayerWnd::PressControl(int control)
{
    RunButton(control);
}

void CViewLayerWnd::RunButton(int control)
{
    switch (control)
    {
    case ControlTabLayer:
    case ControlTabSequence:
        // Only the context's tab changes; InvalidateView then refreshes the list and repaints both
        // tabs.
        m_context.layer_pane_tab = control == ControlTabLayer ? TabLayer : TabSequence;
        InvalidateView();
        return;
    case ControlLock:
    {
        // Every selected layer, as the current one goes.
        if (CObjectLayer* const selected =
                m_context.document ? m_context.document->layers->GetSelected() : nullptr)
            ToggleLock(m_context, m_context.document->layers->SelectedLayers(), *selected);
        return;
    }
    case ControlDelete:
        // The same delete operation the canvas view's menu and Delete key use.
        DeleteSelectedObject(m_context);
        return;
    // Pressing the label, the box or the list does nothing here.
    default:
        return;
    }
}
