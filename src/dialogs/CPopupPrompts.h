#pragma once

#include "editor/Prompts.h"

#include <QPointer>
#include <QWidget>

class CEditorContext;

// The popups the program installs in the editor context: every question, notice and form is a
// CPopUpDlg run modally over the window that is active (the popup already open, else the owner,
// else the application's active window, which takes the keyboard back when the popup closes); the
// file choices are the platform's file dialogs for "Panelora Template File (*.tmplt)" and, to
// export pictures, for the image formats.
class CPopupPrompts final : public Prompts
{
public:
    // `owner` is the window the popups open over when no other popup is open; none is fine.
    explicit CPopupPrompts(CEditorContext& context, QWidget* owner = nullptr);

    bool Confirm(const QString& message) override;
    void Notice(const QString& message) override;
    SaveChoice AskToSave(const QString& message) override;
    bool NewTemplate(NewTemplateForm& form) override;
    bool EditLayerProperties(int popupKind, const QString& title, const CObjectLayer& layer,
                             LayerPropertyResult& result) override;
    bool EditObjectProperties(const QString& title, const CObjectLayer& container,
                              const CBaseObject& object, Rect& templateRect) override;
    // An existing template file, or "" when the user cancelled.
    QString ChooseFileToOpen(const QString& folder) override;
    // The file to save to, with ".tmplt" added when no suffix was typed, or "". An existing file
    // is not questioned here: the caller asks before overwriting.
    QString ChooseFileToSave(const QString& folder, const QString& suggestedName) override;
    // The Open Template gallery over the template folder: the chosen template's path, "" when
    // the popup is cancelled or OK finds nothing chosen.
    QString ChooseFromLibrary() override;
    bool ChooseScreenSize(ScreenSizeForm& form) override;
    // The picture file to write, for "PNG (*.png)", "JPEG (*.jpg *.jpeg)" or "WebP (*.webp)";
    // the chosen filter's suffix is added when no suffix was typed. An existing file is not
    // questioned here: the caller asks before overwriting.
    QString ChooseImageToExport(const QString& folder, const QString& suggestedName) override;
    bool OfferRecovery(const QString& message) override;

private:
    QWidget* Parent() const;

    CEditorContext& m_context;
    QPointer<QWidget> m_owner;
};
