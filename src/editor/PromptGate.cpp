/*
 * Funnels every Prompts call through Open, which first asks the context to cancel every view's
 * gesture and then picks who answers. With popups installed the call goes to them; with none
 * installed, or after Install(nullptr), the built-in NullPrompts answers, so Confirm gives false,
 * AskToSave gives Cancel and the file choosers give an empty path.
 */
#include "PromptGate.h"

#include "CEditorContext.h"

Prompts& PromptGate::Open()
{
    // Gestures end before the target is chosen, so they end even when the answer comes from the
    // null popups.
    m_context.CancelGestures();
    return m_target != nullptr ? *m_target : m_none;
}

bool PromptGate::Confirm(const QString& message)
{
    return Open().Confirm(message);
}

void PromptGate::Notice(const QString& message)
{
    Open().Notice(message);
}

SaveChoice PromptGate::AskToSave(const QString& message)
{
    return Open().AskToSave(message);
}

bool PromptGate::NewTemplate(NewTemplateForm& form)
{
    return Open().NewTemplate(form);
}

bool PromptGate::EditLayerProperties(int popupKind, const QString& title, const CObjectLayer& layer,
                                     LayerPropertyResult& result)
{
    return Open().EditLayerProperties(popupKind, title, layer, result);
}

bool PromptGate::EditObjectProperties(const QString& title, const CObjectLayer& container,
                                      const CBaseObject& object, Rect& templateRect)
{
    return Open().EditObjectProperties(title, container, object, templateRect);
}

QString PromptGate::ChooseFileToOpen(const QString& folder)
{
    return Open().ChooseFileToOpen(folder);
}

QString PromptGate::ChooseFileToSave(const QString& folder, const QString& suggestedName)
{
    return Open().ChooseFileToSave(folder, suggestedName);
}

QString PromptGate::ChooseFromLibrary()
{
    return Open().ChooseFromLibrary();
}

bool PromptGate::ChooseScreenSize(ScreenSizeForm& form)
{
    return Open().ChooseScreenSize(form);
}

QString PromptGate::ChooseImageToExport(const QString& folder, const QString& suggestedName)
{
    return Open().ChooseImageToExport(folder, suggestedName);
}

bool PromptGate::OfferRecovery(const QString& message)
{
    return Open().OfferRecovery(message);
}
