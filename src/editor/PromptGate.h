#pragma once

#include "Prompts.h"

class CEditorContext;

// Stands between the editor and the installed popups: before any popup opens, every view ends the
// gesture it is in, so that no drag outlives a modal run. Without installed popups it answers as
// NullPrompts does.
class PromptGate final : public Prompts
{
public:
    explicit PromptGate(const CEditorContext& context) : m_context(context) {}

    void Install(Prompts* prompts) { m_target = prompts; }
    Prompts* Installed() const { return m_target; }

    bool Confirm(const QString& message) override;
    void Notice(const QString& message) override;
    SaveChoice AskToSave(const QString& message) override;
    bool NewTemplate(NewTemplateForm& form) override;
    bool EditLayerProperties(int popupKind, const QString& title, const CObjectLayer& layer,
                             LayerPropertyResult& result) override;
    bool EditObjectProperties(const QString& title, const CObjectLayer& container,
                              const CBaseObject& object, Rect& templateRect) override;
    QString ChooseFileToOpen(const QString& folder) override;
    QString ChooseFileToSave(const QString& folder, const QString& suggestedName) override;
    QString ChooseFromLibrary() override;
    bool ChooseScreenSize(ScreenSizeForm& form) override;
    QString ChooseImageToExport(const QString& folder, const QString& suggestedName) override;
    bool OfferRecovery(const QString& message) override;

private:
    // The installed popups once every gesture has ended.
    Prompts& Open();

    const CEditorContext& m_context;
    Prompts* m_target = nullptr;
    NullPrompts m_none;
};
