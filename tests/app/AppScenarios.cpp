/*
 * Runs the editor as a whole program in the scenario named by PANELORA_SCENARIO, returning -1 when
 * it names none. The edit scenarios make four edits, write the template bytes to PANELORA_OUT, and
 * poll until the autosave's record file exists. Then they write a ".ready" marker and may fill the
 * disk or close the editor. The restart scenario starts a fresh editor, answers the recovery popup
 * from PANELORA_RECOVERY_ANSWER, and writes a JSON report of what the user then sees to
 * PANELORA_OUT. Both end by closing the main frame with DontSave queued.
 */
#include "AppScenarios.h"

#include "ScriptedPrompts.h"
#include "TestSupport.h"

#include "app/CPaneloraEditorApp.h"
#include "canvas/ObjectOperations.h"
#include "commands/LayerEditCommand.h"
#include "document/TemplateDocument.h"
#include "editor/CAutosave.h"
#include "editor/CEditorContext.h"
#include "editor/CMainFrame.h"
#include "model/CObjectLayerList.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMdiSubWindow>
#include <QTimer>

#include <sys/resource.h>

#include <csignal>

namespace
{
QString OutPath()
{
    // This is empty when the variable is unset; WriteOut then fails to open the file and writes
    // nothing.
    return qEnvironmentVariable("PANELORA_OUT");
}

void WriteOut(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// Template Design, a new template and four edits: three layers and a move.
void MakeEdits(CPaneloraEditorApp& editor, ScriptedPrompts& prompts)
{
    CEditorContext& context = GetEditorContext();
    editor.MainFrame()->StartFrame()->close();
    editor.MainFrame()->Action(CommandTemplateDesign)->trigger();
    // The form is queued before New is triggered, because the popup takes its answer as soon as it
    // shows.
    prompts.newTemplates = {NewTemplateForm{QStringLiteral("Recovered lobby"), 1920, 1080}};
    editor.MainFrame()->Action(CommandNew)->trigger();
    AddLayerOfKind(context, KindWallpaper);
    AddLayerOfKind(context, KindImageText);
    AddLayerOfKind(context, KindRss);
    CObjectLayer* moved = context.document->layers->GetSelected();
    // The move goes through the document's Push as a command, offsetting the selected layer's
    // display rectangle by 37 right and 21 down.
    context.document->Push(std::make_unique<LayerEditCommand>(
        *context.document, *moved,
        [](CObjectLayer& layer)
        { layer.SetDisplayRect(layer.display_rect.Offset(37, 21), DocScale(), 1, 0); }));
}

enum class AfterTheCopy
{
    KeepRunning,
    Exit,
    // The disk is full from now on: later copies fail.
    FillTheDiskAndEditOn,
};

int RunEdit(AfterTheCopy after)
{
    CPaneloraEditorApp editor;
    auto owned = std::make_unique<ScriptedPrompts>();
    ScriptedPrompts& prompts = *owned;
    // Exit code 3 means the editor did not start; 4 means the autosave did not report failing on
    // the full disk.
    if (!editor.InitInstance(QApplication::arguments(), std::move(owned)))
        return 3;
    MakeEdits(editor, prompts);
    WriteOut(OutPath(), TemplateBytes());
    // Ready once the copy is on disk.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout,
                     [&editor, &prompts, after, &poll]
                     {
                         // The timer fires every 50 ms; until the copy exists, the lambda returns
                         // and waits for the next tick.
                         if (!QFile::exists(editor.Autosave()->RecordFile()))
                             return;
                         // The timer is stopped first, so the body below runs only once.
                         poll.stop();
                         if (after == AfterTheCopy::FillTheDiskAndEditOn)
                         {
                             // No file may grow beyond a few bytes any more, as on a full disk.
                             std::signal(SIGXFSZ, SIG_IGN);
                             struct rlimit full = {};
                             getrlimit(RLIMIT_FSIZE, &full);
                             // The soft limit drops to 4096 bytes, with SIGXFSZ ignored, so a
                             // later write beyond that size fails instead of ending the process.
                             full.rlim_cur = 4096;
                             setrlimit(RLIMIT_FSIZE, &full);
                             for (int i = 0; i < 12; ++i)
                                 AddLayerOfKind(GetEditorContext(), KindImage);
                             // Twelve more layers are added, and then a write is forced.
                             // QApplication::exit(4) only asks the loop to end, so the ready
                             // marker is still written.
                             editor.Autosave()->WriteNow();
                             if (!editor.Autosave()->IsFailing())
                                 QApplication::exit(4);
                         }
                         WriteOut(OutPath() + QStringLiteral(".ready"), "ready");
                         if (after == AfterTheCopy::Exit)
                         {
                             // DontSave is queued so that the close answers the save popup instead
                             // of being cancelled by it.
                             prompts.saveChoices = {SaveChoice::DontSave};
                             editor.MainFrame()->close();
                         }
                     });
    poll.start(50);
    return editor.ExitInstance(QApplication::exec());
}

int RunRestart()
{
    CPaneloraEditorApp editor;
    auto owned = std::make_unique<ScriptedPrompts>();
    ScriptedPrompts& prompts = *owned;
    // Any value other than "discard", including an unset variable, accepts the recovery.
    prompts.recoveries = {qEnvironmentVariable("PANELORA_RECOVERY_ANSWER") != u"discard"};
    if (!editor.InitInstance(QApplication::arguments(), std::move(owned)))
        return 3;
    // What the user sees once the start screen, closed by the restore, has gone for good.
    QTimer poll;
    QObject::connect(
        &poll, &QTimer::timeout,
        [&editor, &prompts, &poll]
        {
            // Polling continues while the start frame still exists in Template Design mode, and
            // stops once either of these changes.
            if (editor.MainFrame()->StartFrame() != nullptr &&
                GetEditorContext().mode == ModeTemplateDesign)
                return;
            poll.stop();
            const CEditorContext& context = GetEditorContext();
            QJsonObject found;
            found[QStringLiteral("popups")] = QJsonArray::fromStringList(prompts.log);
            // Base64 lets the raw template bytes travel as JSON text.
            found[QStringLiteral("bytes")] = QString::fromLatin1(TemplateBytes().toBase64());
            found[QStringLiteral("path")] = context.document->template_path;
            found[QStringLiteral("modified")] = context.document->modified();
            found[QStringLiteral("caption_modified")] = editor.MainFrame()->isWindowModified();
            found[QStringLiteral("caption")] = editor.MainFrame()->windowTitle();
            found[QStringLiteral("mode")] = context.mode;
            found[QStringLiteral("copy_exists")] = QFile::exists(editor.Autosave()->RecordFile());
            WriteOut(OutPath(), QJsonDocument(found).toJson());
            prompts.saveChoices = {SaveChoice::DontSave};
            editor.MainFrame()->close();
        });
    // The lambda runs every 10 ms. exec's exit code, including one from QApplication::exit, is
    // handed to ExitInstance.
    poll.start(10);
    return editor.ExitInstance(QApplication::exec());
}
} // namespace

int RunScenarioIfNamed()
{
    const QString scenario = qEnvironmentVariable("PANELORA_SCENARIO");
    if (scenario == u"edit")
        return RunEdit(AfterTheCopy::KeepRunning);
    if (scenario == u"edit-and-exit")
        return RunEdit(AfterTheCopy::Exit);
    if (scenario == u"edit-then-fill")
        return RunEdit(AfterTheCopy::FillTheDiskAndEditOn);
    if (scenario == u"restart")
        return RunRestart();
    return -1;
}
