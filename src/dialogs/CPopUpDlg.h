#pragma once

#include "CKeyboardFocusRing.h"
#include "CPictureButtons.h"
#include "PopupSkin.h"
#include "PropertyInput.h"
#include "editor/Prompts.h"
#include "model/Rect.h"

#include <QDialog>
#include <QString>

#include <array>
#include <memory>
#include <optional>

// The popup's picture buttons.
enum SkinButton : int
{
    SkinClose = 0,
    SkinOk = 1,
    SkinCancel = 2,
    SkinAddImage = 3,
    SkinAddText = 4,
    // The save question's Don't Save.
    SkinDontSave = 5,
    SkinButtonCount = 6,
};

class CBaseObject;
class CEditorContext;
class CGdipImgHelper;
class CGdipTextHelper2;
class CImageExLayoutCtrl;
class CObjectLayer;
class IPopupGallery;
class QComboBox;
class QLineEdit;

// The save question's third answer, beside PopupOk (Save) and PopupCancel.
inline constexpr int PopupDontSave = 3;

// The popup's edits.
enum PopupEdit : int
{
    EditName = 0,
    EditX = 1,
    EditY = 2,
    EditWidth = 3,
    EditHeight = 4,
    PopupEditCount = 5,
};

// The slots of painted labels, each with the field (edit, ratio list or layout area) beside it.
enum LabelSlot : int
{
    SlotName = 0,
    SlotX = 1,
    SlotY = 2,
    SlotWidth = 3,
    SlotHeight = 4,
    SlotRatio = 5,
    SlotLayout = 6,
    // The Screen Size popup's choice of how the layers follow.
    SlotLayerFit = 7,
    LabelSlotCount = 8,
};

// The editor's one popup window: a frameless, skinned modal dialog that shows one of the popup
// kinds (questions, notices, the New Template form, the Open Template gallery, the property popups
// of layers and of the objects inside an Image+Text layer, the Screen Size popup). It draws its own
// frame, title, buttons and labels; its window takes the frame's shape; it is dragged by its top 51
// pixel rows.
//
// Use: construct, SetKind (and, per kind, SetSaveQuestion, SetPropertyLayer, SetPropertyObject or
// SetGallery), then DoModal. The popup closes only through its picture buttons: OK returns PopupOk
// once its input is accepted, every other way of closing (Cancel, the close box, the window
// manager) returns PopupCancel; Enter and Escape do nothing. Invalid input shows a notice through
// the context's popups and leaves the popup open with what was typed. Nothing outside the popup
// changes: on OK the caller reads the accepted values from the result accessors below.
//
// The keyboard: Tab and Shift+Tab go round the fields, the gallery and the picture buttons; Space
// or Enter presses the picture button that shows the focus frame. Each field is named by its label
// for assistive tools.
class CPopUpDlg final : public QDialog
{
    Q_OBJECT

public:
    explicit CPopUpDlg(CEditorContext& context, QWidget* parent = nullptr);
    ~CPopUpDlg() override;

    // What the popup shows: a PopupKind, its title and (questions and notices) its message.
    void SetKind(int kind, const QString& title, const QString& message);
    // Makes a PopupConfirm the save question: Save, Don't Save and Cancel, and DoModal returns
    // PopupOk, PopupDontSave or PopupCancel.
    void SetSaveQuestion();
    // The captions (UI string ids) of a PopupConfirm's OK and Cancel buttons, when they answer
    // something else than OK and Cancel (Restore and Discard, for instance).
    void SetButtonCaptions(int okText, int cancelText);
    // The layer of a layer property popup (kinds 5-7): its template rectangle, kind and Video
    // ratio are read now, and a copy of it with its objects is made for the Image+Text layout
    // area. The layer itself is not kept.
    void SetPropertyLayer(const CObjectLayer& layer);
    // The template object of a PopupTemplateObjectProperty and the layer that holds it; their
    // rectangles and kind are read now and not kept.
    void SetPropertyObject(const CObjectLayer& container, const CBaseObject& object);
    // The template gallery of a PopupOpenTemplate; the popup owns its control from now on.
    void SetGallery(IPopupGallery* gallery);
    // The template's present size, which a PopupScreenSize opens with.
    void SetScreenSize(std::int32_t width, std::int32_t height);

    // Runs the popup modally: PopupOk, PopupCancel or (the save question) PopupDontSave.
    int DoModal();

    // The answer of the New Template form on OK.
    const NewTemplateForm& NewTemplateResult() const { return m_newTemplate; }
    // The answer of the Screen Size popup on OK.
    const ScreenSizeForm& ScreenSizeResult() const { return m_screenSize; }
    // The accepted rectangle of a property popup on OK: the layer's template rectangle (kinds 5-7)
    // or the object's (kind 8).
    const Rect& AcceptedRect() const { return m_accepted; }
    // The layer property popup's answer on OK: the rectangle, the Video ratio and the Image+Text
    // layout area's copy, which leaves the popup.
    LayerPropertyResult TakeLayerResult();
    // The template chosen in the Open Template popup on OK.
    const QString& TemplatePath() const { return m_templatePath; }

    // What the popup shows, in its own pixels.
    int Kind() const { return m_kind; }
    const QString& Title() const { return m_title; }
    const QString& Message() const { return m_message; }
    bool IsSaveQuestion() const { return m_saveQuestion; }
    const Rect& ButtonRect(int button) const { return m_buttons.RectOf(button); }
    int ButtonState(int button) const { return m_buttons.StateOf(button); }
    const Rect& TitleRect() const { return m_titleRect; }
    const Rect& MessageRect() const { return m_messageRect; }
    const Rect& LabelRect(int slot) const { return m_labelRects.at(slot); }
    QLineEdit* EditOf(int edit) const { return m_edits.at(edit); }
    QComboBox* RatioList() const { return m_ratioList; }
    // The Screen Size popup's list of how the layers follow.
    QComboBox* LayerFitList() const { return m_fitList; }
    IPopupGallery* Gallery() const { return m_gallery; }
    CImageExLayoutCtrl* LayoutEditor() const { return m_layoutEditor; }
    // The Image+Text popup's layout area height.
    int LayoutHeight() const { return m_layoutHeight; }
    // Whether the popup's kind shows the picture button, and the caption on its face (none on the
    // close box).
    bool ShowsButton(int button) const;
    QString ButtonCaption(int button) const;
    // The text of a label slot ("" where the kind shows none) and the field beside it (none where
    // there is no label or the field is painted).
    const QString& LabelText(int slot) const { return m_labelTexts.at(slot); }
    QWidget* FieldOf(int slot) const;
    // The picture button the keyboard acts on, -1 while the keyboard has not chosen one.
    int KeyboardFocus() const { return m_keyboard.Framed(); }
    // What a click on a picture button the popup shows does.
    void PressButton(int button);
    // Where the Open Template popup shows its gallery.
    static constexpr Rect kGalleryArea{12, 59, 12 + 672, 59 + 516};

    // The picture buttons' actions.
    void OnOK();
    void OnCancel();

    // Shown for the first time, the popup opens: it loads its skin, lays itself out for its kind,
    // fills in its values and takes its size and shape.
    void setVisible(bool visible) override;

public slots:
    // The window manager's close, and whatever else rejects the dialog: Cancel.
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The opening steps: pictures and fonts, layout, initial values, the child controls' font,
    // the size and the window's shape.
    void Initialise();
    void LoadSkin();
    void LayOut();
    void LayOutProperties();
    void FillInitialValues();
    void ApplyChildFont();
    // Each field takes its label's text as its name for assistive tools.
    void NameFields();
    // The keyboard's stops: the fields shown, the gallery, the picture buttons shown.
    std::vector<FocusStop> FocusStops() const;
    // What the keyboard reaches here and what it presses.
    CKeyboardFocusRing::Controls KeyboardControls();
    // The nine frame pieces among the skin's pictures.
    FramePieces SkinFramePieces() const;
    void ApplyWindowShape();

    void ApplyRatioRule();
    // The New Template form's and the Screen Size popup's list: a size fills and disables the
    // Width and Height edits, Custom enables them.
    void ApplyScreenSizeRule();
    // Their OK: the typed size, or a notice and false.
    std::optional<QSize> AcceptedScreenSize();
    void OnRatioChosen();
    void OnSizeTyped(int edit);
    // The X, Y, Width and Height edits that hold a number go into the values.
    void ReadEdits();
    // The values go into the edits whose text differs, except `skip`.
    void WriteEdits(int skip = -1);
    PropertyTexts EditTexts() const;

    void Click(int button);
    void CloseWith(int result);
    void RepaintButtons(unsigned changed);
    bool InDragBand(QPoint point) const;

    void PaintButtons(QPainter& dc);
    void PaintContent(QPainter& dc);
    void PaintButton(QPainter& dc, int button, const QString& caption);
    void PaintLabel(QPainter& dc, int slot, unsigned flags, bool squeezed);
    void PaintValueBoxes(QPainter& dc);

    CEditorContext& m_context;

    QString m_name;
    FrameValues m_values;
    std::array<QLineEdit*, PopupEditCount> m_edits{};
    QComboBox* m_ratioList = nullptr;
    QComboBox* m_fitList = nullptr;
    CImageExLayoutCtrl* m_layoutEditor = nullptr;
    int m_dialogWidth = 450;
    int m_dialogHeight = 200;
    bool m_initialised = false;
    bool m_closing = false;
    IPopupGallery* m_gallery = nullptr;

    std::array<std::unique_ptr<CGdipImgHelper>, 15> m_pictures;
    std::unique_ptr<CGdipTextHelper2> m_titleFont;
    std::unique_ptr<CGdipTextHelper2> m_bodyFont;
    std::unique_ptr<CGdipTextHelper2> m_valueFont;

    Rect m_titleRect;
    Rect m_messageRect;
    std::array<Rect, LabelSlotCount> m_labelRects{};
    std::array<Rect, LabelSlotCount> m_fieldRects{};
    std::array<QString, LabelSlotCount> m_labelTexts;
    CPictureButtons m_buttons{SkinButtonCount};

    int m_kind = 0;
    QString m_title;
    QString m_message;
    bool m_saveQuestion = false;
    int m_okText = 18;
    int m_cancelText = 19;

    // What the property popups were opened for.
    bool m_hasSource = false;
    Rect m_sourceRect;
    std::int32_t m_sourceKind = 0;
    std::int32_t m_sourceAspect = 0;
    Rect m_containerRect;
    std::unique_ptr<CObjectLayer> m_layerCopy;
    int m_layoutHeight = 0;

    // Dragging the window by its title band.
    bool m_moving = false;
    QPoint m_moveStartGlobal;
    QPoint m_moveStartPosition;

    // Results.
    NewTemplateForm m_newTemplate;
    ScreenSizeForm m_screenSize;
    Rect m_accepted;
    std::int32_t m_acceptedAspect = 0;
    QString m_templatePath;

    CKeyboardFocusRing m_keyboard;
};
