/*
 * Builds and runs a frameless, skinned modal popup whose kind picks its size, layout and
 * behaviour: a confirm or notice message, the new-template and screen-size forms, a template
 * gallery, or an object's property form. Setters called before showing store the inputs; the first
 * setVisible(true) runs Initialise, which loads the skin, lays out the painted labels and buttons
 * and the child edits, fills the starting values, then fixes the size and cuts the window to the
 * frame's alpha. Picture buttons are painted and hit-tested through CPictureButtons and reached by
 * the keyboard through CKeyboardFocusRing, while edits and lists are real child widgets. m_values
 * holds the x, y, width and height shared by the edits, the ratio rules and the painted value
 * boxes; OnOK checks the input for each kind and CloseWith ends exec, whose result DoModal folds
 * into Ok, DontSave or Cancel.
 */
#include "CPopUpDlg.h"

#include "CImageExLayoutCtrl.h"
#include "IPopupGallery.h"
#include "PopupSkin.h"
#include "ScreenSizeChoice.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/ScreenSize.h"
#include "model/CObjectLayer.h"
#include "model/ObjectKind.h"
#include "render/CGdipImgHelper.h"
#include "render/CGdipTextHelper2.h"
#include "render/CMemDC.h"
#include "render/DrawPrimitives.h"
#include "strings/CStringRSCHelper.h"
#include "templatefile/FilePath.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>

namespace
{
// The program's pictures of the skin: the nine frame pieces, then the button faces and the close
// button, each in the order hover, normal, pressed.
constexpr int kFirstSkinPicture = 186;
// These ids index m_pictures after subtracting kFirstSkinPicture: 195 - 186 = 9, the tenth
// picture, right after the nine frame pieces.
constexpr int kFaceHover = 195;
constexpr int kFaceNormal = 196;
constexpr int kFacePressed = 197;
constexpr int kCloseHover = 198;
constexpr int kCloseNormal = 199;
constexpr int kClosePressed = 200;

constexpr unsigned kTitleFlags = TextVerticalCentre | TextSingleLine;
constexpr unsigned kCaptionFlags = TextCentre | TextVerticalCentre | TextSingleLine;
constexpr unsigned kMessageFlags = TextCentre | TextVerticalCentre;
constexpr unsigned kLabelFlags = TextRight | TextVerticalCentre;
constexpr unsigned kSingleLineLabelFlags = TextRight | TextVerticalCentre | TextSingleLine;
constexpr unsigned kValueFlags = TextVerticalCentre;

constexpr COLORREF kValueBoxFill = 0x00FFFFFF;
constexpr COLORREF kValueBoxFrame = 0x00B89D7F; // RGB(127, 157, 184)

// The height of the top band by which the window is dragged: client rows 0 to 50.
constexpr int kDragBandLastRow = 50;

// A button of 111 pixels matches the 117 - 6 span of the two-button layout in LayOut.
constexpr int kButtonWidth = 111;
constexpr int kButtonGap = 12;

// The picture buttons in the keyboard's order: the Image+Text buttons, then the answers, then the
// close box.
constexpr int kButtonTabOrder[] = {SkinAddImage, SkinAddText, SkinOk,
                                   SkinDontSave, SkinCancel,  SkinClose};
// The fields in the keyboard's order.
constexpr int kFieldTabOrder[] = {SlotName,   SlotX,     SlotY,       SlotWidth,
                                  SlotHeight, SlotRatio, SlotLayerFit};

// Client size of each kind; the image+text form grows with its layout editor, so a layout height
// of 200 gives 454 by 200 + kImageTextPopupChrome. Kinds not listed get 450 by 200.
QSize SizeOfKind(int kind, int layoutHeight)
{
    switch (kind)
    {
    case PopupConfirm:
    case PopupNotice:
        return {454, 200};
    case PopupNewTemplate:
    case PopupObjectProperty:
    case PopupTemplateObjectProperty:
    case PopupScreenSize:
        return {454, 278};
    case PopupOpenTemplate:
        return {696, 626};
    case PopupVideoProperty:
        return {454, 320};
    case PopupImageTextProperty:
        return {454, layoutHeight + kImageTextPopupChrome};
    default:
        return {450, 200};
    }
}

bool IsPropertyKind(int kind)
{
    // Relies on the property kinds being consecutive values; any kind declared between these two
    // bounds is treated as a property form.
    return kind >= PopupObjectProperty && kind <= PopupTemplateObjectProperty;
}

void PlaceControl(QWidget& control, const Rect& field)
{
    // Edits and lists are hidden at construction, so only those that LayOut places for the current
    // kind appear.
    control.setGeometry(AsQRect(field));
    control.show();
}

int FaceOfState(int state)
{
    // Maps a CPictureButtons state to a face picture id; any other state draws the normal face.
    switch (state)
    {
    case ButtonHover:
        return kFaceHover;
    case ButtonPressed:
        return kFacePressed;
    default:
        return kFaceNormal;
    }
}

int CloseOfState(int state)
{
    // Same mapping for the close box's pictures.
    switch (state)
    {
    case ButtonHover:
        return kCloseHover;
    case ButtonPressed:
        return kClosePressed;
    default:
        return kCloseNormal;
    }
}

// The child controls' font: "Tahoma" at 11 points of the given resolution, in whole pixels
// rounded half up.
QFont ChildControlFont(int dpi)
{
    EnsureTahomaFont();
    QFont font(QStringLiteral("Tahoma"));
    // Adding 36, half of 72, rounds half up: at 96 dpi, (1056 + 36) / 72 = 15 pixels for the exact
    // 14.67.
    font.setPixelSize((11 * dpi + 36) / 72);
    return font;
}
} // namespace

CPopUpDlg::CPopUpDlg(CEditorContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_context(context),
      m_keyboard(*this, KeyboardControls())
{
    // paintEvent draws the skin itself, so Qt does not clear the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Mouse tracking delivers moves with no button held, which the hover looks of the picture
    // buttons need.
    setMouseTracking(true);

    // The pattern accepts only digits or an empty text, so no minus sign can be typed; the name
    // edit gets no validator and takes any text.
    auto* digitsOnly =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (int edit = 0; edit < PopupEditCount; ++edit)
    {
        auto* control = new QLineEdit(this);
        if (edit != EditName)
            control->setValidator(digitsOnly);
        // Stays hidden until LayOut places the edits the current kind uses.
        control->hide();
        m_edits[edit] = control;
    }
    m_ratioList = new QComboBox(this);
    m_ratioList->hide();
    m_fitList = new QComboBox(this);
    m_fitList->hide();
    // Qt's own chain among the child widgets; Tab and Shift+Tab in the dialog itself go through
    // m_keyboard via focusNextPrevChild.
    setTabOrder(m_edits[EditName], m_edits[EditX]);
    setTabOrder(m_edits[EditX], m_edits[EditY]);
    setTabOrder(m_edits[EditY], m_edits[EditWidth]);
    setTabOrder(m_edits[EditWidth], m_edits[EditHeight]);
    setTabOrder(m_edits[EditHeight], m_ratioList);
    setTabOrder(m_ratioList, m_fitList);

    // activated is emitted only for a choice made by the user, so the setCurrentIndex calls in
    // FillInitialValues do not run OnRatioChosen.
    connect(m_ratioList, &QComboBox::activated, this, &CPopUpDlg::OnRatioChosen);
    // textEdited is emitted only for typing, not for setText, so WriteEdits inside OnSizeTyped
    // does not start the handler again.
    connect(m_edits[EditWidth], &QLineEdit::textEdited, this, [this] { OnSizeTyped(EditWidth); });
    connect(m_edits[EditHeight], &QLineEdit::textEdited, this, [this] { OnSizeTyped(EditHeight); });
}

CPopUpDlg::~CPopUpDlg() = default;

void CPopUpDlg::SetKind(int kind, const QString& title, const QString& message)
{
    m_kind = kind;
    m_title = BoundedForDisplay(title);
    m_message = message;
}

// Must come before the first show: LayOut reads m_saveQuestion once to lay out Save, Don't Save
// and Cancel, and DoModal lets PopupDontSave through only with it set.
void CPopUpDlg::SetSaveQuestion()
{
    m_saveQuestion = true;
    m_okText = 104;
}

void CPopUpDlg::SetButtonCaptions(int okText, int cancelText)
{
    m_okText = okText;
    m_cancelText = cancelText;
}

// The layer's copy is moved into the layout editor when LayOutProperties runs, so this must be
// called before the dialog is first shown.
void CPopUpDlg::SetPropertyLayer(const CObjectLayer& layer)
{
    m_hasSource = true;
    m_sourceRect = layer.template_rect;
    m_sourceKind = layer.kind;
    m_sourceAspect = layer.aspect_index;
    m_layerCopy = CopyLayer(layer);
}

// The container's rectangle bounds the typed values in OnOK for PopupTemplateObjectProperty.
void CPopUpDlg::SetPropertyObject(const CObjectLayer& container, const CBaseObject& object)
{
    m_hasSource = true;
    m_sourceRect = object.GetTemplateRect();
    m_sourceKind = object.GetObjectKind();
    m_containerRect = container.template_rect;
}

void CPopUpDlg::SetScreenSize(std::int32_t width, std::int32_t height)
{
    // For the screen-size form these values choose the list's starting row in FillInitialValues.
    m_values.width = width;
    m_values.height = height;
}

void CPopUpDlg::SetGallery(IPopupGallery* gallery)
{
    m_gallery = gallery;
    // The gallery's control joins the dialog's children hidden; LayOut shows it only for
    // PopupOpenTemplate.
    if (m_gallery != nullptr)
    {
        m_gallery->Control().setParent(this);
        m_gallery->Control().hide();
    }
}

int CPopUpDlg::DoModal()
{
    // exec shows the dialog, which runs Initialise through setVisible on the first show.
    const int result = exec();
    // The window below takes the keyboard back, also where no window manager hands it over:
    // otherwise the next shortcut there would be lost.
    if (QWidget* const owner = parentWidget())
        owner->window()->activateWindow();
    // Any other result, such as rejection or PopupDontSave without SetSaveQuestion, is reported as
    // PopupCancel.
    if (result == PopupOk || (m_saveQuestion && result == PopupDontSave))
        return result;
    return PopupCancel;
}

LayerPropertyResult CPopUpDlg::TakeLayerResult()
{
    LayerPropertyResult result;
    // m_accepted and m_acceptedAspect are set by OnOK's property branch; before an accepted OK
    // they keep their starting values.
    result.template_rect = m_accepted;
    result.aspect_index = m_acceptedAspect;
    if (m_layoutEditor != nullptr)
        result.edited_copy = m_layoutEditor->TakeEditedCopy();
    return result;
}

void CPopUpDlg::setVisible(bool visible)
{
    // Initialise runs once per dialog; hiding and showing again keeps the first layout.
    if (visible && !m_initialised)
        Initialise();
    QDialog::setVisible(visible);
}

void CPopUpDlg::Initialise()
{
    // LayOut must run before ApplyChildFont so the layout editor it may create also gets the font,
    // and before NameFields, which reads the label texts it sets; ApplyWindowShape needs both the
    // skin and the size.
    LoadSkin();
    LayOut();
    FillInitialValues();
    ApplyChildFont();
    NameFields();
    m_initialised = true;
    setFixedSize(m_dialogWidth, m_dialogHeight);
    ApplyWindowShape();
}

void CPopUpDlg::LoadSkin()
{
    for (std::size_t i = 0; i < m_pictures.size(); ++i)
    {
        m_pictures[i] = std::make_unique<CGdipImgHelper>();
        // Picture i comes from resource kFirstSkinPicture + i, which is why the painting code
        // subtracts kFirstSkinPicture from a picture id.
        m_pictures[i]->LoadFromResource(kFirstSkinPicture + static_cast<int>(i));
    }
    const auto makeFont = [](float size, int bold)
    {
        auto helper = std::make_unique<CGdipTextHelper2>();
        helper->SetFont(size, bold);
        // Black, fully opaque text for all three fonts.
        helper->text_colour = 0;
        helper->text_alpha = 255;
        return helper;
    };
    m_titleFont = makeFont(16.0f, 1);
    m_bodyFont = makeFont(16.0f, 0);
    m_valueFont = makeFont(14.5f, 0);
}

void CPopUpDlg::LayOut()
{
    // The editor's height depends on the source size and the primary screen's height; without a
    // source m_layoutHeight keeps its earlier value.
    if (m_kind == PopupImageTextProperty && m_hasSource)
        m_layoutHeight = ImageTextLayoutHeight(m_sourceRect.Width(), m_sourceRect.Height(),
                                               PrimaryScreenSize().height());
    const QSize size = SizeOfKind(m_kind, m_layoutHeight);
    const int W = m_dialogWidth = size.width();
    const int H = m_dialogHeight = size.height();

    // Rectangles are left, top, right, bottom: with W = 454 the close box spans 420 to 442 and 12
    // to 34.
    m_titleRect = Rect{10, 0, W - 46, 47};
    m_buttons.SetRect(SkinClose, Rect{W - 34, 12, W - 12, 34});
    if (m_kind == PopupNotice)
    {
        // One centred button: with W = 454 it spans 171 to 282, in the band from H - 39 to H - 12.
        m_buttons.SetRect(SkinOk,
                          Rect{(W - kButtonWidth) / 2, H - 39, (W + kButtonWidth) / 2, H - 12});
    }
    else if (m_saveQuestion)
    {
        // Save, Don't Save and Cancel, centred as a group.
        const int left = (W - 3 * kButtonWidth - 2 * kButtonGap) / 2;
        const int step = kButtonWidth + kButtonGap;
        m_buttons.SetRect(SkinOk, Rect{left, H - 39, left + kButtonWidth, H - 12});
        m_buttons.SetRect(SkinDontSave,
                          Rect{left + step, H - 39, left + step + kButtonWidth, H - 12});
        m_buttons.SetRect(SkinCancel,
                          Rect{left + 2 * step, H - 39, left + 2 * step + kButtonWidth, H - 12});
    }
    else
    {
        // Ok and Cancel sit either side of the centre with a 12-pixel gap: with W = 454, 110 to
        // 221 and 233 to 344.
        m_buttons.SetRect(SkinOk, Rect{W / 2 - 117, H - 39, W / 2 - 6, H - 12});
        m_buttons.SetRect(SkinCancel, Rect{W / 2 + 6, H - 39, W / 2 + 117, H - 12});
    }

    switch (m_kind)
    {
    case PopupConfirm:
    case PopupNotice:
        // The message fills the space between the title band and the button band.
        m_messageRect = Rect{12, 47, W - 24, H - 39};
        break;
    case PopupNewTemplate:
    {
        // Labels use the column 24 to 108, fields the column 120 to W - 24, two pixels lower than
        // their label.
        m_labelRects[SlotName] = Rect{24, 59, 108, 89};
        m_fieldRects[SlotName] = Rect{120, 61, W - 24, 85};
        m_labelTexts[SlotName] = GetString(12);
        const int column[] = {SlotWidth, SlotHeight, SlotRatio};
        for (int i = 0; i < 3; ++i)
        {
            // Rows are 42 pixels apart: Width at 101, Height at 143, Ratio at 185.
            m_labelRects[column[i]] = Rect{24, 101 + 42 * i, 108, 131 + 42 * i};
            m_fieldRects[column[i]] = Rect{120, 103 + 42 * i, W - 24, 127 + 42 * i};
        }
        m_labelTexts[SlotWidth] = GetString(13);
        m_labelTexts[SlotHeight] = GetString(14);
        m_labelTexts[SlotRatio] = GetString(48);
        PlaceControl(*m_edits[EditName], m_fieldRects[SlotName]);
        PlaceControl(*m_edits[EditWidth], m_fieldRects[SlotWidth]);
        PlaceControl(*m_edits[EditHeight], m_fieldRects[SlotHeight]);
        PlaceControl(*m_ratioList, m_fieldRects[SlotRatio]);
        break;
    }
    case PopupScreenSize:
    {
        const int column[] = {SlotWidth, SlotHeight, SlotRatio, SlotLayerFit};
        for (int i = 0; i < 4; ++i)
        {
            // The same rows start at 59 here, as there is no name row.
            m_labelRects[column[i]] = Rect{24, 59 + 42 * i, 108, 89 + 42 * i};
            m_fieldRects[column[i]] = Rect{120, 61 + 42 * i, W - 24, 85 + 42 * i};
        }
        m_labelTexts[SlotWidth] = GetString(13);
        m_labelTexts[SlotHeight] = GetString(14);
        m_labelTexts[SlotRatio] = GetString(48);
        m_labelTexts[SlotLayerFit] = GetString(173);
        PlaceControl(*m_edits[EditWidth], m_fieldRects[SlotWidth]);
        PlaceControl(*m_edits[EditHeight], m_fieldRects[SlotHeight]);
        PlaceControl(*m_ratioList, m_fieldRects[SlotRatio]);
        PlaceControl(*m_fitList, m_fieldRects[SlotLayerFit]);
        break;
    }
    case PopupOpenTemplate:
        // The template gallery fills the area between the title band and the buttons.
        if (m_gallery != nullptr)
        {
            // The gallery is placed in the fixed area kGalleryArea and shown.
            m_gallery->PlaceAt(AsQRect(kGalleryArea));
            m_gallery->Control().show();
        }
        break;
    default:
        if (IsPropertyKind(m_kind))
            LayOutProperties();
        break;
    }
}

void CPopUpDlg::LayOutProperties()
{
    const int W = m_dialogWidth;
    for (int i = 0; i < 4; ++i)
    {
        // Relies on SlotX to SlotHeight and EditX to EditHeight each being four consecutive values
        // in the same order.
        const int slot = SlotX + i;
        m_labelRects[slot] = Rect{24, 59 + 42 * i, 108, 89 + 42 * i};
        m_fieldRects[slot] = Rect{120, 61 + 42 * i, W - 24, 85 + 42 * i};
        PlaceControl(*m_edits[EditX + i], m_fieldRects[slot]);
    }
    m_labelTexts[SlotX] = QStringLiteral("X");
    m_labelTexts[SlotY] = QStringLiteral("Y");
    m_labelTexts[SlotWidth] = GetString(13);
    m_labelTexts[SlotHeight] = GetString(14);

    if (m_kind == PopupVideoProperty)
    {
        // The fifth row: 59 + 42 * 4 = 227.
        m_labelRects[SlotRatio] = Rect{24, 227, 108, 257};
        m_fieldRects[SlotRatio] = Rect{120, 229, W - 24, 253};
        m_labelTexts[SlotRatio] = GetString(48);
        PlaceControl(*m_ratioList, m_fieldRects[SlotRatio]);
    }
    else if (m_kind == PopupImageTextProperty)
    {
        const int r = m_layoutHeight;
        m_labelRects[SlotLayout] = Rect{24, 227, 108, 257};
        // The layout editor starts on the fifth row and is m_layoutHeight pixels tall.
        m_fieldRects[SlotLayout] = Rect{120, 227, W - 24, 227 + r};
        m_labelTexts[SlotLayout] = GetString(8);
        // Created once per dialog, as Initialise runs once; the layer copy from SetPropertyLayer
        // is moved into it.
        m_layoutEditor = new CImageExLayoutCtrl(m_context, this);
        m_layoutEditor->Place(AsQRect(m_fieldRects[SlotLayout]), std::move(m_layerCopy));
        m_layoutEditor->show();
        // The two add buttons sit 12 pixels below the editor: with W = 454 and r = 200, AddImage
        // spans 196 to 307 and AddText 319 to 430, from 439 to 466.
        m_buttons.SetRect(SkinAddImage, Rect{W - 258, r + 239, W - 147, r + 266});
        m_buttons.SetRect(SkinAddText, Rect{W - 135, r + 239, W - 24, r + 266});
    }
}

void CPopUpDlg::FillInitialValues()
{
    if (m_kind == PopupNewTemplate)
    {
        m_name = GetString(1);
        m_ratioList->clear();
        m_ratioList->addItems(ScreenSizeListTexts());
        // Row 0 first; ApplyRatioRule then fills Width and Height from that row's preset if it has
        // one.
        m_ratioList->setCurrentIndex(0);
        ApplyRatioRule();
        return;
    }
    if (m_kind == PopupScreenSize)
    {
        m_ratioList->clear();
        m_ratioList->addItems(ScreenSizeListTexts());
        // The row matching the size given by SetScreenSize.
        m_ratioList->setCurrentIndex(ScreenSizePosition(QSize(m_values.width, m_values.height)));
        m_fitList->clear();
        // Row 1 maps to LayerFit::KeepPixels in OnOK, row 0 to ScaleWithScreen.
        m_fitList->addItems({GetString(174), GetString(175)});
        m_fitList->setCurrentIndex(0);
        ApplyRatioRule();
        return;
    }
    if (!IsPropertyKind(m_kind))
        return;
    const Rect r = m_hasSource ? m_sourceRect : Rect{};
    // Width and height are clamped to the 32-bit range the edits show.
    m_values = FrameValues{r.left, r.top, SaturateToInt32(r.Width()), SaturateToInt32(r.Height())};
    if (m_kind == PopupVideoProperty)
    {
        m_ratioList->clear();
        // The row index is compared with the Aspect constants in ApplyRatioRule, so the rows must
        // stay in this order.
        m_ratioList->addItems({QStringLiteral("16:9"), QStringLiteral(" 4:3"),
                               QStringLiteral(" 9:16"), QStringLiteral(" 3:4"), GetString(2)});
        // An aspect index beyond the list leaves no row chosen (index -1), which OnOK treats as
        // keeping the source aspect.
        m_ratioList->setCurrentIndex(m_sourceAspect);
        ApplyRatioRule();
        return;
    }
    // The other property kinds have no ratio rule and just show the values.
    WriteEdits();
}

void CPopUpDlg::NameFields()
{
    for (int slot = 0; slot < LabelSlotCount; ++slot)
    {
        // Fields without a label text are skipped, as FieldOf returns null for them; the trimmed
        // label becomes the name assistive tools read.
        if (QWidget* const field = FieldOf(slot))
            field->setAccessibleName(m_labelTexts[slot].trimmed());
    }
}

QWidget* CPopUpDlg::FieldOf(int slot) const
{
    // A slot counts only when LayOut gave it a label, so the fields of other kinds yield null.
    if (slot < 0 || slot >= LabelSlotCount || m_labelTexts[slot].isEmpty())
        return nullptr;
    switch (slot)
    {
    case SlotName:
        return m_edits[EditName];
    case SlotX:
        return m_edits[EditX];
    case SlotY:
        return m_edits[EditY];
    case SlotWidth:
        return m_edits[EditWidth];
    case SlotHeight:
        return m_edits[EditHeight];
    case SlotRatio:
        return m_ratioList;
    case SlotLayerFit:
        return m_fitList;
    default:
        // The layout slot, whose editor is null unless the image+text form created it.
        return m_layoutEditor;
    }
}

bool CPopUpDlg::ShowsButton(int button) const
{
    if (button < 0 || button >= SkinButtonCount)
        return false;
    const Rect& r = m_buttons.RectOf(button);
    // A button belongs to this dialog when LayOut gave it a non-empty rectangle, the same test
    // CPictureButtons uses before repainting.
    return r.Width() > 0 && r.Height() > 0;
}

QString CPopUpDlg::ButtonCaption(int button) const
{
    // The same captions PaintButtons draws.
    switch (button)
    {
    case SkinOk:
        return GetString(m_okText);
    case SkinCancel:
        return GetString(m_cancelText);
    case SkinDontSave:
        return GetString(105);
    case SkinAddImage:
        return GetString(50);
    case SkinAddText:
        return GetString(51);
    default:
        return QString();
    }
}

void CPopUpDlg::PressButton(int button)
{
    // The keyboard's press goes through the same Click as the mouse, and buttons absent from this
    // kind are ignored.
    if (ShowsButton(button))
        Click(button);
}

std::vector<FocusStop> CPopUpDlg::FocusStops() const
{
    std::vector<FocusStop> stops;
    // Fields first, then the gallery, then the buttons; a width or height edit disabled by a
    // preset size is left out.
    for (const int slot : kFieldTabOrder)
    {
        QWidget* const field = FieldOf(slot);
        if (field != nullptr && field->isVisible() && field->isEnabled())
            stops.push_back(FocusStop{field, -1});
    }
    if (m_gallery != nullptr && m_gallery->Control().isVisible())
        stops.push_back(FocusStop{&m_gallery->Control(), -1});
    for (const int button : kButtonTabOrder)
    {
        if (ShowsButton(button))
            stops.push_back(FocusStop{nullptr, button});
    }
    return stops;
}

CKeyboardFocusRing::Controls CPopUpDlg::KeyboardControls()
{
    CKeyboardFocusRing::Controls controls;
    // The lambdas capture this and are called by m_keyboard, which lives inside the dialog.
    controls.stops = [this]
    {
        return FocusStops();
    };
    // The button's frame, where the ring draws its focus frame.
    controls.rectOf = [this](int button)
    {
        return AsQRect(m_buttons.RectOf(button));
    };
    controls.press = [this](int button)
    {
        PressButton(button);
    };
    return controls;
}

bool CPopUpDlg::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab move through the ring's stops instead of Qt's chain; Step returns true so
    // Qt counts the key as handled.
    return m_keyboard.Step(next);
}

void CPopUpDlg::ApplyChildFont()
{
    // Applied to every child present now, including the gallery control and the layout editor.
    const QFont font = ChildControlFont(logicalDpiY());
    for (QWidget* child : findChildren<QWidget*>())
        child->setFont(font);
}

FramePieces CPopUpDlg::SkinFramePieces() const
{
    FramePieces pieces{};
    // The first pictures are the frame pieces, as loaded in LoadSkin.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        pieces[i] = m_pictures[i].get();
    return pieces;
}

void CPopUpDlg::ApplyWindowShape()
{
    CGdipImgHelper surface;
    // If the surface cannot be made, the window keeps its rectangular shape.
    if (!surface.CreateSurface(m_dialogWidth, m_dialogHeight))
        return;
    {
        QPainter painter(surface.GetBitmap());
        DrawSkinFrame(painter, SkinFramePieces(), m_dialogWidth, m_dialogHeight);
    }
    // Pixels the frame leaves transparent fall outside the mask, so those parts of the window are
    // cut away.
    setMask(CreateRegionFromAlpha(*surface.GetBitmap()));
}

void CPopUpDlg::ApplyRatioRule()
{
    const int s = m_ratioList->currentIndex();
    if (m_kind == PopupNewTemplate || m_kind == PopupScreenSize)
    {
        ApplyScreenSizeRule();
        return;
    }
    if (m_kind != PopupVideoProperty)
        return;
    // Landscape rows go through FitHeightToWidth with the template height, portrait rows through
    // FitWidthToHeight with the template width; a row without a factor leaves m_values unchanged
    // and only rewrites the edits.
    if (const std::optional<float> factor = RatioListFactor(s))
    {
        if (s == Aspect16x9 || s == Aspect4x3)
            FitHeightToWidth(m_values, *factor, m_context.document->template_height);
        else if (s == Aspect9x16 || s == Aspect3x4)
            FitWidthToHeight(m_values, *factor, m_context.document->template_width);
    }
    WriteEdits();
}

void CPopUpDlg::ApplyScreenSizeRule()
{
    // A preset size for the row, or none for Custom.
    const std::optional<QSize> preset = ScreenPresetSize(m_ratioList->currentIndex());
    // A size of the list fixes Width and Height; Custom lets them be typed, starting from the
    // size shown.
    m_edits[EditWidth]->setEnabled(!preset);
    m_edits[EditHeight]->setEnabled(!preset);
    if (preset)
    {
        m_values.width = preset->width();
        m_values.height = preset->height();
    }
    WriteEdits();
}

std::optional<QSize> CPopUpDlg::AcceptedScreenSize()
{
    // Checks the typed texts, not m_values; on failure the user gets a notice and the dialog stays
    // open.
    const std::optional<QSize> size =
        CheckScreenSize(m_edits[EditWidth]->text(), m_edits[EditHeight]->text());
    if (!size)
        m_context.GetPrompts().Notice(ScreenSizeNotice());
    return size;
}

void CPopUpDlg::OnRatioChosen()
{
    // What was typed so far counts: the rule starts from the edits, not from the opening values.
    ReadEdits();
    ApplyRatioRule();
}

void CPopUpDlg::OnSizeTyped(int edit)
{
    // Only a video property form for a video object couples the two sizes.
    if (m_kind != PopupVideoProperty || m_sourceKind != KindVideo)
        return;
    const int s = m_ratioList->currentIndex();
    const std::optional<float> factor = RatioListFactor(s);
    // Nothing happens when the row has no factor or the typed text does not parse yet, such as an
    // emptied edit.
    if (!factor || !ParseEditValue(m_edits[edit]->text()))
        return;
    ReadEdits();
    if (edit == EditWidth)
        FitHeightToWidth(m_values, *factor, m_context.document->template_height);
    else
        FitWidthToHeight(m_values, *factor, m_context.document->template_width);
    // The edit being typed in keeps exactly what the user typed.
    WriteEdits(edit);
}

void CPopUpDlg::ReadEdits()
{
    if (m_kind == PopupNewTemplate)
        m_name = m_edits[EditName]->text();
    std::int32_t* const fields[] = {&m_values.x, &m_values.y, &m_values.width, &m_values.height};
    for (int i = 0; i < 4; ++i)
    {
        // Text that does not parse leaves the field's earlier value: clearing X keeps the last X.
        if (const std::optional<std::int32_t> value = ParseEditValue(m_edits[EditX + i]->text()))
            *fields[i] = *value;
    }
}

void CPopUpDlg::WriteEdits(int skip)
{
    const auto write = [this, skip](int edit, const QString& text)
    {
        // Edits whose text already matches are left untouched, as is the one named by skip.
        if (edit != skip && m_edits[edit]->text() != text)
            m_edits[edit]->setText(text);
    };
    if (m_kind == PopupNewTemplate)
        write(EditName, m_name);
    write(EditX, QString::number(m_values.x));
    write(EditY, QString::number(m_values.y));
    write(EditWidth, QString::number(m_values.width));
    write(EditHeight, QString::number(m_values.height));
}

PropertyTexts CPopUpDlg::EditTexts() const
{
    // The raw texts, which CheckPropertyRect checks.
    return PropertyTexts{m_edits[EditX]->text(), m_edits[EditY]->text(), m_edits[EditWidth]->text(),
                         m_edits[EditHeight]->text()};
}

void CPopUpDlg::OnOK()
{
    // A failed check shows a notice and returns without closing, leaving the user to correct the
    // input.
    switch (m_kind)
    {
    case PopupNewTemplate:
        ReadEdits();
        if (m_name.isEmpty())
        {
            m_context.GetPrompts().Notice(GetString(3));
            return;
        }
        if (const std::optional<QSize> size = AcceptedScreenSize())
        {
            m_newTemplate = NewTemplateForm{m_name, size->width(), size->height()};
            CloseWith(PopupOk);
        }
        return;
    case PopupScreenSize:
        ReadEdits();
        if (const std::optional<QSize> size = AcceptedScreenSize())
        {
            m_screenSize = ScreenSizeForm{
                size->width(), size->height(),
                m_fitList->currentIndex() == 1 ? LayerFit::KeepPixels : LayerFit::ScaleWithScreen};
            CloseWith(PopupOk);
        }
        return;
    case PopupOpenTemplate:
    {
        const QString path = m_gallery != nullptr ? m_gallery->SelectedTemplatePath() : QString();
        if (path.isEmpty())
        {
            // With no gallery or an empty one, OK closes as Cancel; otherwise the user is asked to
            // pick a template.
            if (m_gallery == nullptr || m_gallery->TemplateCount() == 0)
                CloseWith(PopupCancel);
            else
                m_context.GetPrompts().Notice(GetString(52));
            return;
        }
        m_templatePath = path;
        CloseWith(PopupOk);
        return;
    }
    case PopupObjectProperty:
    case PopupVideoProperty:
    case PopupImageTextProperty:
    case PopupTemplateObjectProperty:
    {
        // An object inside a layer is bounded by the layer's rectangle, others by the template's
        // size.
        const bool inLayer = m_kind == PopupTemplateObjectProperty;
        const std::int64_t width =
            inLayer ? m_containerRect.Width() : m_context.document->template_width;
        const std::int64_t height =
            inLayer ? m_containerRect.Height() : m_context.document->template_height;
        // Checked from the raw texts before ReadEdits, which runs whether or not the check passes.
        const std::optional<Rect> rect = CheckPropertyRect(EditTexts(), width, height);
        ReadEdits();
        if (!rect)
        {
            m_context.GetPrompts().Notice(FormatString(27, GetKindName(m_sourceKind)));
            return;
        }
        // What TakeLayerResult hands back as the new frame.
        m_accepted = *rect;
        if (m_kind == PopupVideoProperty)
        {
            // A ratio the list does not offer (from a file) stays as it was.
            const int chosen = m_ratioList->currentIndex();
            m_acceptedAspect = chosen >= 0 ? chosen : m_sourceAspect;
        }
        CloseWith(PopupOk);
        return;
    }
    default:
        CloseWith(PopupOk);
        return;
    }
}

void CPopUpDlg::OnCancel()
{
    CloseWith(PopupCancel);
}

void CPopUpDlg::reject()
{
    // QDialog's reject, which Escape or closing the window would call, goes through OnCancel and
    // so through CloseWith.
    OnCancel();
}

void CPopUpDlg::CloseWith(int result)
{
    // m_closing stops paintEvent from drawing while the dialog closes.
    m_closing = true;
    done(result);
}

void CPopUpDlg::Click(int button)
{
    switch (button)
    {
    case SkinClose:
    case SkinCancel:
        OnCancel();
        break;
    case SkinOk:
        OnOK();
        break;
    case SkinAddImage:
        // The add buttons act inside the layout editor and leave the dialog open.
        if (m_layoutEditor != nullptr)
            m_layoutEditor->AddImage();
        break;
    case SkinAddText:
        if (m_layoutEditor != nullptr)
            m_layoutEditor->AddText();
        break;
    case SkinDontSave:
        CloseWith(PopupDontSave);
        break;
    default:
        break;
    }
}

bool CPopUpDlg::InDragBand(QPoint point) const
{
    // Rows 0 to 50 move the window, except the close box, so a press there still reaches the
    // button.
    return point.y() >= 0 && point.y() <= kDragBandLastRow &&
           !m_buttons.RectOf(SkinClose).Contains(point.x(), point.y());
}

void CPopUpDlg::mousePressEvent(QMouseEvent* event)
{
    // Only the left button moves the window or presses picture buttons.
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    if (InDragBand(point))
    {
        m_moving = true;
        // The window follows the mouse by the distance moved since this press, from this starting
        // position.
        m_moveStartGlobal = event->globalPosition().toPoint();
        m_moveStartPosition = pos();
        return;
    }
    RepaintButtons(m_buttons.Press(point));
}

void CPopUpDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (m_moving)
    {
        // If the left button is no longer down, the release was missed and the move ends here.
        if (event->buttons() & Qt::LeftButton)
            move(m_moveStartPosition + event->globalPosition().toPoint() - m_moveStartGlobal);
        else
            m_moving = false;
        return;
    }
    // Hover looks follow the mouse whenever no move is in progress.
    RepaintButtons(m_buttons.Move(event->position().toPoint()));
}

void CPopUpDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_moving)
    {
        m_moving = false;
        return;
    }
    int clicked = -1;
    RepaintButtons(m_buttons.Release(event->position().toPoint(), clicked));
    // The click runs after the repaint is asked for, and only when the release was over the
    // pressed button.
    if (clicked >= 0)
        Click(clicked);
}

void CPopUpDlg::leaveEvent(QEvent* event)
{
    QDialog::leaveEvent(event);
    // Every button returns to normal unless a press is held.
    RepaintButtons(m_buttons.Leave());
}

void CPopUpDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    // Consumed here so QDialog's own handling never runs: Escape does not reject and Enter does
    // not press a default button.
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void CPopUpDlg::RepaintButtons(unsigned changed)
{
    // Repaints just the areas of the buttons whose look changed.
    update(m_buttons.RegionOf(changed));
}

void CPopUpDlg::paintEvent(QPaintEvent* event)
{
    // Nothing is drawn before Initialise has laid the dialog out, or once CloseWith has started
    // closing it.
    if (!m_initialised || m_closing)
        return;
    QPainter painter(this);
    CMemDC dc(painter, event->rect());
    // Frame, title, buttons and content first, the keyboard's focus frame last so it lies on top.
    DrawSkinFrame(dc, SkinFramePieces(), m_dialogWidth, m_dialogHeight);
    m_titleFont->DrawTextToDC(&dc, m_title, m_titleRect, kTitleFlags);
    PaintButtons(dc);
    PaintContent(dc);
    m_keyboard.PaintFrame(dc);
}

void CPopUpDlg::PaintButtons(QPainter& dc)
{
    const Rect& close = m_buttons.RectOf(SkinClose);
    // The close box's state picks a picture id, and subtracting kFirstSkinPicture gives its index
    // in m_pictures.
    m_pictures[CloseOfState(m_buttons.StateOf(SkinClose)) - kFirstSkinPicture]->DrawImage(
        &dc, close.left, close.top, SaturateToInt32(close.Width()), SaturateToInt32(close.Height()),
        0);
    // Ok is drawn for every kind; the other buttons only for the kinds whose layout gives them a
    // rectangle.
    PaintButton(dc, SkinOk, GetString(m_okText));
    if (m_kind != PopupNotice)
        PaintButton(dc, SkinCancel, GetString(m_cancelText));
    if (m_saveQuestion)
        PaintButton(dc, SkinDontSave, GetString(105));
    if (m_kind == PopupImageTextProperty)
    {
        PaintButton(dc, SkinAddImage, GetString(50));
        PaintButton(dc, SkinAddText, GetString(51));
    }
}

void CPopUpDlg::PaintButton(QPainter& dc, int button, const QString& caption)
{
    const Rect& r = m_buttons.RectOf(button);
    m_pictures[FaceOfState(m_buttons.StateOf(button)) - kFirstSkinPicture]->DrawImage(
        &dc, r.left, r.top, SaturateToInt32(r.Width()), SaturateToInt32(r.Height()), 0);
    // The caption is squeezed to fit the button face.
    DrawTextSqueezed(r, *m_bodyFont, dc, caption, kCaptionFlags);
}

void CPopUpDlg::PaintLabel(QPainter& dc, int slot, unsigned flags, bool squeezed)
{
    // Squeezed drawing is used for labels that may be too long for their single line, such as the
    // ratio label.
    if (squeezed)
        DrawTextSqueezed(m_labelRects[slot], *m_bodyFont, dc, m_labelTexts[slot], flags);
    else
        m_bodyFont->DrawTextToDC(&dc, m_labelTexts[slot], m_labelRects[slot], flags);
}

void CPopUpDlg::PaintContent(QPainter& dc)
{
    switch (m_kind)
    {
    case PopupConfirm:
    case PopupNotice:
        m_bodyFont->DrawTextToDC(&dc, m_message, m_messageRect, kMessageFlags);
        return;
    case PopupNewTemplate:
        PaintLabel(dc, SlotName, kLabelFlags, false);
        PaintLabel(dc, SlotWidth, kLabelFlags, false);
        PaintLabel(dc, SlotHeight, kLabelFlags, false);
        PaintLabel(dc, SlotRatio, kSingleLineLabelFlags, true);
        return;
    case PopupScreenSize:
        PaintLabel(dc, SlotWidth, kLabelFlags, false);
        PaintLabel(dc, SlotHeight, kLabelFlags, false);
        PaintLabel(dc, SlotRatio, kSingleLineLabelFlags, true);
        PaintLabel(dc, SlotLayerFit, kSingleLineLabelFlags, true);
        return;
    case PopupOpenTemplate:
        if (m_gallery != nullptr)
            m_gallery->PaintInto(dc);
        return;
    default:
        break;
    }
    if (!IsPropertyKind(m_kind))
        return;
    PaintLabel(dc, SlotX, kLabelFlags, false);
    PaintLabel(dc, SlotY, kLabelFlags, false);
    PaintLabel(dc, SlotWidth, kLabelFlags, false);
    PaintLabel(dc, SlotHeight, kSingleLineLabelFlags, false);
    if (m_kind == PopupVideoProperty)
        PaintLabel(dc, SlotRatio, kSingleLineLabelFlags, true);
    if (m_kind == PopupImageTextProperty)
    {
        PaintLabel(dc, SlotLayout, kLabelFlags, false);
        if (m_layoutEditor != nullptr)
            m_layoutEditor->PaintLayout(&dc);
        // Draws the values of m_values in boxes over the four field rectangles.
        PaintValueBoxes(dc);
    }
}

void CPopUpDlg::PaintValueBoxes(QPainter& dc)
{
    const std::int32_t values[] = {m_values.x, m_values.y, m_values.width, m_values.height};
    for (int i = 0; i < 4; ++i)
    {
        const Rect& field = m_fieldRects[SlotX + i];
        // The box ends one pixel short on the right and bottom, so its one-pixel frame stays
        // inside the field.
        const Rect box{field.left, field.top, field.right - 1, field.bottom - 1};
        const int width = SaturateToInt32(box.Width());
        const int height = SaturateToInt32(box.Height());
        FillRectDC(&dc, kValueBoxFill, box.left, box.top, width, height, 255);
        FrameRectDC(&dc, kValueBoxFrame, box.left, box.top, width, height, 1.0f, 255);
        // The number is inset three pixels from the box's left edge.
        m_valueFont->DrawTextToDC(&dc, QString::number(values[i]),
                                  Rect{box.left + 3, box.top, box.right, box.bottom}, kValueFlags);
    }
}
