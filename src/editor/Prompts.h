#pragma once

#include "commands/LayerFit.h"
#include "model/Rect.h"

#include <QString>

#include <cstdint>
#include <memory>

class CBaseObject;
class CObjectLayer;

// The kinds of the editor's one popup window.
enum PopupKind : int
{
    PopupConfirm = 1,
    PopupNotice = 2,
    PopupNewTemplate = 3,
    PopupOpenTemplate = 4,
    PopupObjectProperty = 5,
    PopupVideoProperty = 6,
    PopupImageTextProperty = 7,
    PopupTemplateObjectProperty = 8,
    PopupScreenSize = 9,
};

// What a modal popup returns: OK (1) or Cancel (2). Every way of closing other than OK is Cancel.
enum PopupResult : int
{
    PopupOk = 1,
    PopupCancel = 2,
};

// The answer to "Do you want to save Template?".
enum class SaveChoice
{
    Save,
    DontSave,
    Cancel,
};

// What the New Template form hands back on OK.
struct NewTemplateForm
{
    QString name;
    std::int32_t width = 1920;
    std::int32_t height = 1080;
};

// What the Screen Size popup hands back on OK; it opens with the template's present size.
struct ScreenSizeForm
{
    std::int32_t width = 1920;
    std::int32_t height = 1080;
    LayerFit fit = LayerFit::ScaleWithScreen;
};

// What a layer's property popup hands back on OK, already checked against the template.
struct LayerPropertyResult
{
    Rect template_rect;
    // Video popups: the ratio chosen.
    std::int32_t aspect_index = 0;
    // Image+Text popups: the layout editor's copy of the layer, whose objects replace the layer's.
    std::unique_ptr<CObjectLayer> edited_copy;
};

// Everything modal reaches the user through this one seam: questions, notices, the New Template
// form, the property popups and the file choosers. The program installs the real popups; tests
// install scripted answers, so that nothing ever blocks on a window. The layer and object passed
// in are read while the popup opens and are never kept.
class Prompts
{
public:
    virtual ~Prompts() = default;

    // A PopupConfirm: true for OK.
    virtual bool Confirm(const QString& message) = 0;
    // A PopupNotice.
    virtual void Notice(const QString& message) = 0;
    // The save question before the template is replaced or the editor closes.
    virtual SaveChoice AskToSave(const QString& message) = 0;
    // The New Template form; on OK `form` holds the name and size entered.
    virtual bool NewTemplate(NewTemplateForm& form) = 0;
    // The property popup of a layer (PopupObjectProperty, PopupVideoProperty or
    // PopupImageTextProperty); on OK `result` holds the accepted values.
    virtual bool EditLayerProperties(int popupKind, const QString& title, const CObjectLayer& layer,
                                     LayerPropertyResult& result) = 0;
    // The property popup of one template object inside `container`; on OK `templateRect` holds
    // the accepted rectangle.
    virtual bool EditObjectProperties(const QString& title, const CObjectLayer& container,
                                      const CBaseObject& object, Rect& templateRect) = 0;
    // The file choosers: the full path chosen, or "" when the user cancelled.
    virtual QString ChooseFileToOpen(const QString& folder) = 0;
    virtual QString ChooseFileToSave(const QString& folder, const QString& suggestedName) = 0;
    // The Open Template gallery: the path of the template chosen, or "".
    virtual QString ChooseFromLibrary() = 0;
    // The Screen Size popup; on OK `form` holds the size and the layers' fit chosen.
    virtual bool ChooseScreenSize(ScreenSizeForm& form) = 0;
    // The file chooser of Export Image: the full path chosen, or "".
    virtual QString ChooseImageToExport(const QString& folder, const QString& suggestedName) = 0;
    // At start-up, the offer of a template that a run which ended abnormally left unsaved: true
    // to restore it, false to put it aside.
    virtual bool OfferRecovery(const QString& message) = 0;
};

// The answers while no window is there to ask: Cancel everywhere, notices go nowhere.
class NullPrompts final : public Prompts
{
public:
    bool Confirm(const QString&) override { return false; }
    void Notice(const QString&) override {}
    SaveChoice AskToSave(const QString&) override { return SaveChoice::Cancel; }
    bool NewTemplate(NewTemplateForm&) override { return false; }
    bool EditLayerProperties(int, const QString&, const CObjectLayer&,
                             LayerPropertyResult&) override
    {
        return false;
    }
    bool EditObjectProperties(const QString&, const CObjectLayer&, const CBaseObject&,
                              Rect&) override
    {
        return false;
    }
    QString ChooseFileToOpen(const QString&) override { return {}; }
    QString ChooseFileToSave(const QString&, const QString&) override { return {}; }
    QString ChooseFromLibrary() override { return {}; }
    bool ChooseScreenSize(ScreenSizeForm&) override { return false; }
    QString ChooseImageToExport(const QString&, const QString&) override { return {}; }
    bool OfferRecovery(const QString&) override { return false; }
};
