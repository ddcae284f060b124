#pragma once

#include "editor/Prompts.h"
#include "model/CObjectLayer.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

// Popups that answer from a script instead of waiting for a user. Every popup shown is logged
// ("confirm: <message>", "notice: <message>", ...); a popup with no scripted answer left is
// answered as its close box would (Cancel).
class ScriptedPrompts : public Prompts
{
public:
    using LayerAnswer =
        std::function<bool(int popupKind, const CObjectLayer& layer, LayerPropertyResult& result)>;

    // Installs itself in the editor context for its lifetime.
    ScriptedPrompts();
    ~ScriptedPrompts() override;
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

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

    // A layer property popup that is confirmed with this rectangle (and ratio).
    static LayerAnswer AcceptRect(const Rect& rect, std::int32_t aspectIndex = 0);

    std::deque<bool> confirms;
    std::deque<SaveChoice> saveChoices;
    // None: the form is cancelled.
    std::deque<std::optional<NewTemplateForm>> newTemplates;
    std::deque<LayerAnswer> layerProperties;
    std::deque<std::optional<Rect>> objectProperties;
    // "": the chooser is cancelled.
    std::deque<QString> openPaths;
    std::deque<QString> savePaths;
    std::deque<QString> libraryPaths;
    std::deque<bool> recoveries;
    // None: the Screen Size popup is cancelled.
    std::deque<std::optional<ScreenSizeForm>> screenSizes;
    // "": the chooser is cancelled.
    std::deque<QString> exportPaths;

    // What was shown, in order.
    QStringList log;
};
