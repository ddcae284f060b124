/*
 * Runs each popup from its own queue of scripted answers, front first, after appending one line
 * about the popup to the log. Take pops the front answer or reports that none is left, and each
 * popup turns "none left" into its cancel result: false, SaveChoice::Cancel or an empty path.
 * Queues of nested optionals keep "none left" apart from a scripted cancel, though both cancel.
 * The constructor installs the object as the editor context's prompts, and the destructor
 * uninstalls it only while it is still the one installed.
 */
#include "ScriptedPrompts.h"

#include "editor/CEditorContext.h"

namespace
{
// Moves the front answer out before popping it; an empty queue gives nullopt. For example, with
// confirms {true}, the first Confirm returns true and the second returns false.
template <typename T> std::optional<T> Take(std::deque<T>& answers)
{
    if (answers.empty())
        return std::nullopt;
    T answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}
} // namespace

ScriptedPrompts::ScriptedPrompts()
{
    GetEditorContext().SetPrompts(this);
}

ScriptedPrompts::~ScriptedPrompts()
{
    CEditorContext& context = GetEditorContext();
    // Another ScriptedPrompts made later has installed itself over this one, so its installation
    // is left alone.
    if (context.InstalledPrompts() == this)
        context.SetPrompts(nullptr);
}

bool ScriptedPrompts::Confirm(const QString& message)
{
    log << QStringLiteral("confirm: ") + message;
    return Take(confirms).value_or(false);
}

void ScriptedPrompts::Notice(const QString& message)
{
    log << QStringLiteral("notice: ") + message;
}

SaveChoice ScriptedPrompts::AskToSave(const QString& message)
{
    log << QStringLiteral("ask to save: ") + message;
    return Take(saveChoices).value_or(SaveChoice::Cancel);
}

bool ScriptedPrompts::NewTemplate(NewTemplateForm& form)
{
    log << QStringLiteral("new template");
    const std::optional<std::optional<NewTemplateForm>> answer = Take(newTemplates);
    // An empty outer optional means the queue ran out, and an empty inner one means a scripted
    // cancel. Both return false and leave the form as it came in.
    if (!answer || !*answer)
        return false;
    form = **answer;
    return true;
}

bool ScriptedPrompts::EditLayerProperties(int popupKind, const QString& title,
                                          const CObjectLayer& layer, LayerPropertyResult& result)
{
    log << QStringLiteral("properties %1: %2").arg(popupKind).arg(title);
    const std::optional<LayerAnswer> answer = Take(layerProperties);
    // A null function in the queue counts as a cancel. Otherwise the function fills `result` and
    // its return value is the popup's answer.
    return answer && *answer && (*answer)(popupKind, layer, result);
}

bool ScriptedPrompts::EditObjectProperties(const QString& title, const CObjectLayer&,
                                           const CBaseObject&, Rect& templateRect)
{
    log << QStringLiteral("object properties: ") + title;
    const std::optional<std::optional<Rect>> answer = Take(objectProperties);
    if (!answer || !*answer)
        return false;
    templateRect = **answer;
    return true;
}

QString ScriptedPrompts::ChooseFileToOpen(const QString& folder)
{
    log << QStringLiteral("open in: ") + folder;
    return Take(openPaths).value_or(QString());
}

QString ScriptedPrompts::ChooseFileToSave(const QString& folder, const QString& suggestedName)
{
    log << QStringLiteral("save in: %1 as %2").arg(folder, suggestedName);
    return Take(savePaths).value_or(QString());
}

QString ScriptedPrompts::ChooseFromLibrary()
{
    log << QStringLiteral("library");
    return Take(libraryPaths).value_or(QString());
}

bool ScriptedPrompts::ChooseScreenSize(ScreenSizeForm& form)
{
    // The log shows the size the editor offered, before a scripted form overwrites it.
    log << QStringLiteral("screen size: %1 x %2").arg(form.width).arg(form.height);
    const std::optional<std::optional<ScreenSizeForm>> answer = Take(screenSizes);
    if (!answer || !*answer)
        return false;
    form = **answer;
    return true;
}

QString ScriptedPrompts::ChooseImageToExport(const QString& folder, const QString& suggestedName)
{
    log << QStringLiteral("export in: %1 as %2").arg(folder, suggestedName);
    return Take(exportPaths).value_or(QString());
}

ScriptedPrompts::LayerAnswer ScriptedPrompts::AcceptRect(const Rect& rect, std::int32_t aspectIndex)
{
    // Captures by value, so the answer does not depend on the rectangle passed in staying alive.
    // The popup kind and layer are ignored.
    return [rect, aspectIndex](int, const CObjectLayer&, LayerPropertyResult& result)
    {
        result.template_rect = rect;
        result.aspect_index = aspectIndex;
        return true;
    };
}

bool ScriptedPrompts::OfferRecovery(const QString& message)
{
    log << QStringLiteral("offer recovery: ") + message;
    return Take(recoveries).value_or(false);
}
