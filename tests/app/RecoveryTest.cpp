/*
 * Tests crash recovery and file handling of the editor from two sides. RecoveryTest runs this same
 * test program as a child process in one of the AppScenarios.h scenarios, inside a throwaway home.
 * It kills the child or lets it exit, then runs a "restart" scenario and compares the JSON that
 * scenario writes: popups, template bytes, path, modified flag, caption and mode. Other cases
 * write or damage recovery.json and template.tmplt by hand before the restart. RunningEditorTest
 * drives a CPaneloraEditorApp inside this process, with ScriptedPrompts answering its dialogs, and
 * hands files to it through SingleInstance from a second thread while this thread turns the event
 * loop.
 */
#include "ScriptedPrompts.h"
#include "TestSupport.h"

#include "app/CPaneloraEditorApp.h"
#include "app/SingleInstance.h"
#include "canvas/ObjectOperations.h"
#include "document/TemplateDocument.h"
#include "editor/CAutosave.h"
#include "editor/CEditorContext.h"
#include "editor/CMainFrame.h"
#include "editor/DataFolders.h"
#include "editor/Settings.h"
#include "model/CObjectLayerList.h"
#include "strings/CStringRSCHelper.h"
#include "templatefile/FilePath.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMdiSubWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <thread>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace
{
// A copy in `folder` with the record that proves it, as a killed editor leaves them.
void WriteProvenCopy(const QString& folder, const QByteArray& copy, int layers,
                     const QString& originalPath = QString())
{
    // The record is built from the same `copy` that is written, so its size and SHA-256 hex digest
    // describe the file exactly as it lies on disk; an empty `originalPath` stands for a template
    // that was never saved.
    QDir().mkpath(folder);
    WriteTestFile(folder + QStringLiteral("/template.tmplt"), copy);
    QJsonObject record;
    record["format"] = 2;
    record["user"] = CurrentUserName();
    record["original_path"] = originalPath;
    record["size"] = static_cast<qint64>(copy.size());
    record["sha256"] =
        QString::fromLatin1(QCryptographicHash::hash(copy, QCryptographicHash::Sha256).toHex());
    record["layers"] = layers;
    WriteTestFile(folder + QStringLiteral("/recovery.json"), QJsonDocument(record).toJson());
}

// The editor in processes of its own (this program running a scenario), in a fresh home.
class RecoveryTest : public ::testing::Test
{
protected:
    // Each test gets a fresh QTemporaryDir as home, so the files of one test never reach another.
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        const QString runtime = home.path() + QStringLiteral("/runtime");
        QDir().mkpath(runtime);
        // Owner-only permissions (0700) are what the XDG base directory rules require of
        // XDG_RUNTIME_DIR; the children put their single-instance socket there.
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
        // The system environment is kept so that PATH and similar variables still work. Only HOME
        // and the XDG folders are redirected, so the children's settings, recovery copies and
        // socket all land in this home.
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + "/.config");
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + "/.local/share");
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The tests read and write files here directly, so this path must match the folder the
        // editor uses for its copies: XDG_DATA_HOME, then Panelora, then recovery- followed by the
        // user name.
        recoveryFolder =
            home.path() + QStringLiteral("/.local/share/Panelora/recovery-") + CurrentUserName();
    }

    std::unique_ptr<QProcess> Run(const char* scenario, const QString& out) const
    {
        // The scenario variables go into a copy, so they do not build up in `environment` from one
        // run to the next.
        QProcessEnvironment scenarioEnvironment = environment;
        scenarioEnvironment.insert(QStringLiteral("PANELORA_SCENARIO"),
                                   QString::fromLatin1(scenario));
        scenarioEnvironment.insert(QStringLiteral("PANELORA_OUT"), out);
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(scenarioEnvironment);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        // The child is this very program; its main sees PANELORA_SCENARIO and runs the scenario
        // instead of the tests. The process is only started here, and callers wait on it.
        process->start(QCoreApplication::applicationFilePath(), QStringList());
        return process;
    }

    // Polls every 20 ms. The last check decides the result, so a file that appears right at the
    // timeout still counts.
    static bool WaitForFile(const QString& path, int timeoutMs = 60000)
    {
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(path) && waited.elapsed() < timeoutMs)
            QThread::msleep(20);
        return QFile::exists(path);
    }

    // What a restarted editor showed; `answer` "discard" declines the offer.
    QJsonObject Restart(const QString& answer = QString())
    {
        const QString out = home.path() + QStringLiteral("/restart.json");
        // Removing the old result first means a restart.json left by an earlier Restart in the
        // same test cannot pass for this run.
        QFile::remove(out);
        // The answer stays in `environment` for later runs. Every Restart sets it again, to an
        // empty string when no answer is given.
        environment.insert(QStringLiteral("PANELORA_RECOVERY_ANSWER"), answer);
        std::unique_ptr<QProcess> restart = Run("restart", out);
        // EXPECT rather than ASSERT, so a failed run still returns whatever was parsed. An empty
        // or unreadable file gives an empty object, and the caller's checks then fail.
        EXPECT_TRUE(restart->waitForFinished(60000));
        EXPECT_EQ(restart->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(restart->exitCode(), 0);
        return QJsonDocument::fromJson(ReadTestFile(out)).object();
    }

    // A copy left by a killed editor (`scenario` of AppScenarios.h); its template's bytes.
    QByteArray KilledAfterCopy(const char* scenario = "edit")
    {
        const QString out = home.path() + QStringLiteral("/edits.tmplt");
        // Only the marker is removed, so the wait below cannot be satisfied by a marker from an
        // earlier run.
        QFile::remove(out + QStringLiteral(".ready"));
        std::unique_ptr<QProcess> editor = Run(scenario, out);
        EXPECT_TRUE(WaitForFile(out + QStringLiteral(".ready")));
        editor->kill(); // SIGKILL: nothing of the editor runs any more
        // What is returned is what the scenario wrote to `out`: the writer's bytes of its template
        // at the moment of the copy.
        EXPECT_TRUE(editor->waitForFinished(10000));
        return ReadTestFile(out);
    }

    // A result without a "popups" key gives an empty list. Each entry is the popup kind, a colon,
    // then its text.
    static QStringList Popups(const QJsonObject& found)
    {
        QStringList popups;
        for (const QJsonValue& popup : found.value(QStringLiteral("popups")).toArray())
            popups << popup.toString();
        return popups;
    }

    QTemporaryDir home;
    QProcessEnvironment environment;
    QString recoveryFolder;
};

const QString kRestoreOffer = QStringLiteral(
    "offer recovery: The editor was not closed normally. Do you want to restore the unsaved "
    "Template?");
const QString kNotRestored = QStringLiteral("notice: The unsaved Template could not be restored.");

// Covers the whole path: edit, wait for the copy, SIGKILL, restart and restore. The restored
// template must be byte-identical, flagged as modified, still untitled, and copied again by the
// new editor.
TEST_F(RecoveryTest, TheEditsOfAKilledEditorAreOfferedAndComeBackExactly)
{
    const QString out = home.path() + QStringLiteral("/edits.tmplt");
    std::unique_ptr<QProcess> editor = Run("edit", out);
    ASSERT_TRUE(WaitForFile(out + QStringLiteral(".ready")));
    editor->kill(); // SIGKILL: nothing of the editor runs any more
    ASSERT_TRUE(editor->waitForFinished(10000));
    const QByteArray edits = ReadTestFile(out);
    ASSERT_FALSE(edits.isEmpty());

    const QJsonObject found = Restart();
    EXPECT_EQ(Popups(found),
              QStringList{"offer recovery: The editor was not closed normally. Do you want to "
                          "restore the unsaved Template?"});
    EXPECT_EQ(QByteArray::fromBase64(found.value("bytes").toString().toLatin1()), edits);
    EXPECT_EQ(found.value("modified").toInt(), 1);
    EXPECT_TRUE(found.value("caption_modified").toBool()) << "the caption shows the mark at once";
    // "[*]" is Qt's placeholder for the window-modified mark in a window title.
    EXPECT_EQ(found.value("caption").toString(), QStringLiteral("Untitled[*] - PaneloraEditor"));
    EXPECT_EQ(found.value("mode").toInt(), ModeTemplateDesign);
    EXPECT_TRUE(found.value("path").toString().isEmpty()) << "never saved: still untitled";
    EXPECT_TRUE(found.value("copy_exists").toBool()) << "the restored template is copied again";
}

// A copy of a template that had been saved elsewhere: after the restore it keeps that file's path
// and name and still counts as unsaved.
TEST_F(RecoveryTest, ARestoredCopyOfASavedTemplateKeepsItsNameAndShowsItIsUnsaved)
{
    const QString original = home.path() + QStringLiteral("/lobby.tmplt");
    WriteTestFile(original, "\xEF\xBB\xBF<Panelora></Panelora>");
    QDir().mkpath(recoveryFolder);
    WriteProvenCopy(recoveryFolder,
                    "\xEF\xBB\xBF<Panelora><item><item_type>Text</item_type></item></Panelora>", 1,
                    original);

    const QJsonObject found = Restart();
    EXPECT_EQ(found.value("path").toString(), original);
    EXPECT_EQ(found.value("modified").toInt(), 1);
    EXPECT_TRUE(found.value("caption_modified").toBool());
    EXPECT_EQ(found.value("caption").toString(), QStringLiteral("lobby.tmplt[*] - PaneloraEditor"));
}

// Each damage is applied to the real copy and record left by a killed editor. The restart must
// report it once, restore nothing, drop the record and keep the damaged file as set-aside.tmplt. A
// second restart must then say nothing at all.
TEST_F(RecoveryTest, ACopyDamagedAfterTheKillIsReportedSetAsideAndNeverRestored)
{
    ASSERT_FALSE(KilledAfterCopy().isEmpty());
    const QString copy = recoveryFolder + QStringLiteral("/template.tmplt");
    const QString record = recoveryFolder + QStringLiteral("/recovery.json");
    const QByteArray copyBytes = ReadTestFile(copy);
    const QByteArray recordBytes = ReadTestFile(record);
    struct Case
    {
        const char* what;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"cut to half",
         [&]
         {
             // Truncation keeps the record's size and digest unchanged, so they no longer match
             // the file.
             WriteTestFile(copy, copyBytes.left(copyBytes.size() / 2));
         }},
        {"cut to 200 bytes",
         [&]
         {
             WriteTestFile(copy, copyBytes.left(200));
         }},
        {"a FIFO in its place",
         [&]
         {
             QFile::remove(copy);
             ASSERT_EQ(::mkfifo(QFile::encodeName(copy).constData(), 0600), 0);
         }},
    };
    for (const Case& c : cases)
    {
        // Clearing the folder removes the set-aside file and any FIFO from the previous case, so
        // every case starts from the same two files.
        QDir(recoveryFolder).removeRecursively();
        QDir().mkpath(recoveryFolder);
        WriteTestFile(copy, copyBytes);
        WriteTestFile(record, recordBytes);
        c.damage();
        const QJsonObject found = Restart();
        EXPECT_EQ(Popups(found), QStringList{kNotRestored}) << c.what;
        EXPECT_EQ(found.value("mode").toInt(), ModeNone) << c.what << ": nothing was restored";
        EXPECT_FALSE(QFile::exists(record)) << c.what;
        EXPECT_TRUE(QFileInfo::exists(recoveryFolder + QStringLiteral("/set-aside.tmplt")))
            << c.what;
        EXPECT_TRUE(Popups(Restart()).isEmpty()) << c.what << ": reported once";
    }
}

// In edit-then-fill the later copies fail, so the copy on disk is older than the last edits. The
// offer must say so and give the copy's time; the check looks only for today's ISO date in that
// text.
TEST_F(RecoveryTest, WhenLaterCopiesFailTheOlderCopyIsOfferedAsOlderWithItsTime)
{
    const QByteArray atTheCopy = KilledAfterCopy("edit-then-fill");
    ASSERT_FALSE(atTheCopy.isEmpty());
    const QJsonObject found = Restart();
    const QStringList popups = Popups(found);
    ASSERT_EQ(popups.size(), 1);
    EXPECT_TRUE(popups[0].startsWith(
        "offer recovery: The editor was not closed normally. The unsaved Template can be "
        "restored as it was at "))
        << popups[0].toStdString();
    EXPECT_TRUE(popups[0].contains(QDate::currentDate().toString(Qt::ISODate)));
    EXPECT_EQ(QByteArray::fromBase64(found.value("bytes").toString().toLatin1()), atTheCopy)
        << "the copy holds the template as it was before the disk filled up";
}

// When the folder cannot be changed, discarding cannot delete recovery.json. The test then
// requires that the record survives and that the next restart still offers nothing. The test is
// skipped where a read-only folder cannot be made.
TEST_F(RecoveryTest, ACopyDiscardedWhereTheFolderKeepsItIsNotOfferedAgain)
{
    ASSERT_FALSE(KilledAfterCopy().isEmpty());
    UnchangeableFolder locked(recoveryFolder);
    if (!locked.Works())
        GTEST_SKIP() << "no read-only folder can be made here";
    EXPECT_EQ(Popups(Restart(QStringLiteral("discard"))), QStringList{kRestoreOffer});
    EXPECT_TRUE(QFile::exists(recoveryFolder + QStringLiteral("/recovery.json")));
    EXPECT_TRUE(Popups(Restart()).isEmpty());
}

// In a writable folder, a folder named recovery.json is moved away without any popup. In a
// read-only folder it cannot be moved, so a notice naming its path must appear on one start and
// not on the next.
TEST_F(RecoveryTest, ARecordThatIsAFolderIsMovedAsideOrNamedOnce)
{
    const QString record = recoveryFolder + QStringLiteral("/recovery.json");
    QDir().mkpath(record);
    EXPECT_TRUE(Popups(Restart()).isEmpty());
    EXPECT_TRUE(QFileInfo(record).exists() == false) << "moved out of the way";

    QDir().mkpath(record);
    UnchangeableFolder locked(recoveryFolder);
    if (!locked.Works())
        GTEST_SKIP() << "no read-only folder can be made here";
    EXPECT_EQ(Popups(Restart()),
              QStringList{"notice: The record of unsaved work is not a file and cannot be used: " +
                          record});
    EXPECT_TRUE(Popups(Restart()).isEmpty()) << "named once, not at every start";
}

// edit-and-exit closes the editor without saving, so no record may remain and no offer may follow.
TEST_F(RecoveryTest, NothingIsOfferedAfterTheEditorClosedNormally)
{
    const QString out = home.path() + QStringLiteral("/edits.tmplt");
    std::unique_ptr<QProcess> editor = Run("edit-and-exit", out);
    ASSERT_TRUE(editor->waitForFinished(60000));
    EXPECT_EQ(editor->exitCode(), 0);
    EXPECT_FALSE(QFile::exists(recoveryFolder + QStringLiteral("/recovery.json")));
    EXPECT_TRUE(Popups(Restart()).isEmpty());
}

// Hand-written records of format 1 carry no size or digest. A broken template or a truncated
// record is reported and set aside; a record of another user is passed over silently, and its
// files are not checked.
TEST_F(RecoveryTest, ADamagedCopyIsReportedAndPutAsideAndAnotherUsersIsNeverOffered)
{
    struct Case
    {
        const char* what;
        QByteArray record;
        QByteArray templateBytes;
        QStringList popups;
    };
    // The user is the current one, so only the damage in each case differs from a record that
    // would be accepted.
    const QByteArray goodRecord =
        QStringLiteral("{\"format\":1,\"user\":\"%1\",\"original_path\":\"\"}")
            .arg(CurrentUserName())
            .toUtf8();
    const QStringList reported{"notice: The unsaved Template could not be restored."};
    const Case cases[] = {
        {"damaged template", goodRecord, "<Pane", reported},
        {"damaged record", "{\"format\":", "\xEF\xBB\xBF<Panelora></Panelora>", reported},
        {"another user's",
         "{\"format\":1,\"user\":\"someone-else\",\"original_path\":\"\"}",
         "\xEF\xBB\xBF<Panelora></Panelora>",
         {}},
    };
    for (const Case& c : cases)
    {
        QDir(recoveryFolder).removeRecursively();
        QDir().mkpath(recoveryFolder);
        WriteTestFile(recoveryFolder + QStringLiteral("/recovery.json"), c.record);
        WriteTestFile(recoveryFolder + QStringLiteral("/template.tmplt"), c.templateBytes);
        const QJsonObject found = Restart();
        EXPECT_EQ(Popups(found), c.popups) << c.what;
        EXPECT_EQ(found.value("mode").toInt(), ModeNone) << c.what;
        if (!c.popups.isEmpty())
        {
            EXPECT_FALSE(QFile::exists(recoveryFolder + QStringLiteral("/recovery.json")))
                << c.what;
            EXPECT_TRUE(QFile::exists(recoveryFolder + QStringLiteral("/set-aside.tmplt")))
                << c.what;
        }
    }
}

// The running editor in this process, asked through its own popups' stand-ins.
class RunningEditorTest : public EditorTest
{
protected:
    // After the exit the pointer is reset, so when a test calls TearDown in a loop, the fixture's
    // own later TearDown does nothing more.
    void TearDown() override
    {
        if (editor)
            editor->ExitInstance(0);
        editor.reset();
    }

    // Every call builds a new application. `recoveries` are the answers given in turn to recovery
    // offers, and true restores, as the {true} test below shows. The prompts object is handed to
    // InitInstance, and the returned reference is used only while `editor` lives.
    ScriptedPrompts& Start(const QStringList& arguments, std::deque<bool> recoveries = {})
    {
        editor = std::make_unique<CPaneloraEditorApp>();
        auto owned = std::make_unique<ScriptedPrompts>();
        ScriptedPrompts& prompts = *owned;
        prompts.recoveries = std::move(recoveries);
        EXPECT_TRUE(editor->InitInstance(arguments, std::move(owned)));
        return prompts;
    }

    // A one-layer template: a 300 x 100 Text item, titled with `name`, with a UTF-8 byte-order
    // mark, in TestHome().
    QString SavedTemplate(const QString& name)
    {
        const QString path = TestHome() + u'/' + name;
        WriteTestFile(path, "\xEF\xBB\xBF<Panelora><template><template_title>" + name.toUtf8() +
                                "</template_title></template><item><item_type>Text</item_type>"
                                "<rect><width>300</width><height>100</height></rect></item>"
                                "</Panelora>");
        return path;
    }

    std::unique_ptr<CPaneloraEditorApp> editor;
};

TEST_F(RunningEditorTest, AFileOnTheCommandLineOpensInTemplateDesign)
{
    const QString path = SavedTemplate(QStringLiteral("first.tmplt"));
    ScriptedPrompts& prompts = Start({QStringLiteral("panelora-editor"), path});
    EXPECT_EQ(GetEditorContext().mode, ModeTemplateDesign);
    EXPECT_EQ(GetEditorContext().document->template_path, path);
    EXPECT_EQ(GetEditorContext().document->modified(), 0);
    EXPECT_TRUE(prompts.log.isEmpty());
}

// A missing file, a FIFO and a folder must each give the ordinary open notice and leave the
// document untitled. A blocking open of the FIFO would hang the test. The unknown option "--x"
// comes before the path, and the path is still taken as the file.
TEST_F(RunningEditorTest, AnUnreadableFileOnTheCommandLineGivesTheUsualNoticeAndNeverWaits)
{
    const QString fifo = TestHome() + QStringLiteral("/pipe.tmplt");
    QFile::remove(fifo);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = TestHome() + QStringLiteral("/folder.tmplt");
    QDir().mkpath(folder);
    for (const QString& path : {TestHome() + QStringLiteral("/missing.tmplt"), fifo, folder})
    {
        ScriptedPrompts& prompts =
            Start({QStringLiteral("panelora-editor"), QStringLiteral("--x"), path});
        EXPECT_EQ(prompts.log, QStringList{"notice: Failed to open Template."})
            << path.toStdString();
        EXPECT_TRUE(GetEditorContext().document->template_path.isEmpty());
        // The editor and its context are rebuilt for each path, so every start begins from
        // scratch.
        TearDown();
        ResetEditor();
    }
}

TEST_F(RunningEditorTest, AnotherStartWithAFileHandsItOverAndItOpensAfterTheSaveQuestion)
{
    const QString first = SavedTemplate(QStringLiteral("first.tmplt"));
    const QString second = SavedTemplate(QStringLiteral("second.tmplt"));
    ScriptedPrompts& prompts = Start({QStringLiteral("panelora-editor"), first});
    // An empty undo command is enough to mark the document as changed, so opening another file
    // first asks whether to save.
    GetEditorContext().document->undo_stack->push(new QUndoCommand()); // unsaved changes
    prompts.saveChoices = {SaveChoice::DontSave};
    const QString server = SingleInstance::ServerPathIn(
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
        SingleInstance::DefaultName());
    bool handed = false;
    // Send blocks for up to 5000 ms while the editor answers from this thread's event loop, so the
    // send has to run on another thread.
    std::thread later(
        [&]
        { handed = SingleInstance::Send(server, CPaneloraEditorApp::RequestFor(second), 5000); });
    QElapsedTimer waited;
    waited.start();
    while (GetEditorContext().document->template_path != second && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    later.join();
    EXPECT_TRUE(handed);
    EXPECT_EQ(GetEditorContext().document->template_path, second);
    EXPECT_EQ(prompts.log, QStringList{"ask to save: Do you want to save Template?"});
}
// A proven copy of an empty template is restored by answering true. After that restore, a template
// opened normally must start unmodified, with no mark on the window.
TEST_F(RunningEditorTest, EveryTemplateOpenedAfterARestoreStartsUnmodified)
{
    const QString folder = CAutosave::DefaultFolder();
    QDir().mkpath(folder);
    WriteProvenCopy(folder, "\xEF\xBB\xBF<Panelora></Panelora>", 0);
    ScriptedPrompts& prompts = Start({QStringLiteral("panelora-editor")}, {true});
    CEditorContext& context = GetEditorContext();
    ASSERT_EQ(context.document->modified(), 1) << "the restored copy holds unsaved changes";

    const QString saved = SavedTemplate(QStringLiteral("unchanged.tmplt"));
    prompts.saveChoices = {SaveChoice::DontSave};
    prompts.openPaths = {saved};
    editor->MainFrame()->Action(CommandOpen)->trigger();
    EXPECT_EQ(context.document->template_path, saved);
    EXPECT_EQ(context.document->modified(), 0);
    EXPECT_FALSE(editor->MainFrame()->isWindowModified());
    // Discarding removes the copy, so it does not stay in the recovery folder for later tests.
    editor->Autosave()->Discard();
}

TEST_F(RunningEditorTest, ACopyThatCannotBeWrittenIsSaidOnTheStatusLineUntilItWorksAgain)
{
    const QString folder = CAutosave::DefaultFolder();
    QDir(folder).removeRecursively();
    // A plain file at the folder's path means the folder cannot be created, so every copy fails.
    WriteTestFile(folder, "a file where the recovery folder belongs");
    ScriptedPrompts& prompts = Start({QStringLiteral("panelora-editor")});
    editor->MainFrame()->StartFrame()->close();
    editor->MainFrame()->Action(CommandTemplateDesign)->trigger();
    prompts.newTemplates = {NewTemplateForm{QStringLiteral("Lobby"), 1920, 1080}};
    editor->MainFrame()->Action(CommandNew)->trigger();
    AddLayerOfKind(GetEditorContext(), KindText);
    // WriteNow makes the copy attempt happen at once instead of on the autosave schedule.
    editor->Autosave()->WriteNow();
    const QStatusBar* status = editor->MainFrame()->statusBar();
    EXPECT_EQ(status->currentMessage(),
              QStringLiteral("Unsaved changes cannot be copied for recovery. The editor keeps "
                             "trying."));
    // "new template" is the dialog this test triggered itself; no other popup may appear for the
    // failed copy.
    EXPECT_EQ(prompts.log, QStringList{"new template"}) << "nothing interrupts the user";
    GetEditorContext().SetLanguage(LanguageKorean);
    // After the language change, the status message must be string resource 117 as GetString
    // returns it.
    EXPECT_EQ(status->currentMessage(), GetString(117)) << "the note follows the language";
    GetEditorContext().SetLanguage(LanguageEnglish);

    // Once the blocking file is gone, the next copy succeeds and the status line says so.
    QFile::remove(folder);
    editor->Autosave()->WriteNow();
    EXPECT_EQ(status->currentMessage(),
              QStringLiteral("Unsaved changes are copied for recovery again."));
    editor->Autosave()->Discard();
}

// Hands `file` to the running editor as another start does, keeping this thread's event loop
// turning; true when it was handed over.
bool HandOver(const QString& file)
{
    // The address is built the same way a second start builds it, from the runtime folder and the
    // default name.
    const QString server = SingleInstance::ServerPathIn(
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
        SingleInstance::DefaultName());
    bool handed = false;
    std::thread later(
        [&] { handed = SingleInstance::Send(server, CPaneloraEditorApp::RequestFor(file), 5000); });
    QElapsedTimer waited;
    waited.start();
    // The loop stops once Send has returned true or after 5 s. If Send fails, `handed` stays false
    // and the whole 5 s pass.
    while (!handed && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    later.join();
    // The request is handled from the event loop.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return handed;
}

// The editor runs on this thread, so opening a FIFO that blocked would also stop HandOver's event
// loop. The notice must come without that.
TEST_F(RunningEditorTest, AFifoHandedToTheRunningEditorIsRefusedAtOnce)
{
    ScriptedPrompts& prompts = Start({QStringLiteral("panelora-editor")});
    const QString fifo = TestHome() + QStringLiteral("/handed-pipe.tmplt");
    QFile::remove(fifo);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(HandOver(fifo));
    EXPECT_EQ(prompts.log, QStringList{"notice: Failed to open Template."});
}

// The bytes a file manager passes: a name that is not UTF-8, or a URL of this host.
TEST_F(RunningEditorTest, FilesNamedAsFileManagersNameThemOpen)
{
    const QByteArray folder = FilePathToBytes(TestHome());
    const QByteArray raw = folder + "/caf\xE9-\xFF.tmplt"; // Latin-1 bytes, not UTF-8
    {
        // fopen takes the raw bytes, so it can create a name that is not valid UTF-8. The content
        // is copied from plain.tmplt, giving both files one layer.
        std::FILE* file = std::fopen(raw.constData(), "wb");
        ASSERT_NE(file, nullptr);
        const QByteArray bytes = ReadTestFile(SavedTemplate(QStringLiteral("plain.tmplt")));
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file);
        std::fclose(file);
    }
    // `rawPath` is the QString form of the raw name, which the editor must store as the template
    // path.
    const QString rawPath = FilePathFromBytes(raw);
    const QString plain = TestHome() + QStringLiteral("/plain.tmplt");
    struct Case
    {
        const char* what;
        QByteArray argument;
        QString opens;
    };
    const Case cases[] = {
        {"a name that is not UTF-8", raw, rawPath},
        {"a file URL of localhost", "file://localhost" + FilePathToBytes(plain), plain},
        {"a file URL of a name that is not UTF-8", "file://" + raw.toPercentEncoding("/"), rawPath},
    };
    for (const Case& c : cases)
    {
        // Started with it: the command line as the program receives it.
        const char* argv[] = {"panelora-editor", c.argument.constData()};
        // ArgumentsOf converts argv exactly as the program receives it, bytes included.
        ScriptedPrompts& prompts = Start(CPaneloraEditorApp::ArgumentsOf(2, argv));
        EXPECT_TRUE(prompts.log.isEmpty()) << c.what;
        EXPECT_EQ(GetEditorContext().document->template_path, c.opens) << c.what;
        // One layer shows that the file's content was actually read, not just its name taken.
        EXPECT_EQ(GetEditorContext().document->layers->GetCount(), 1) << c.what;

        // Handed over by another start.
        GetEditorContext().document->template_path.clear();
        // FileArgument picks the file out of the same arguments, and it is sent the way a second
        // start would send it.
        ASSERT_TRUE(
            HandOver(CPaneloraEditorApp::FileArgument(CPaneloraEditorApp::ArgumentsOf(2, argv))))
            << c.what;
        EXPECT_EQ(GetEditorContext().document->template_path, c.opens) << c.what;
        EXPECT_TRUE(prompts.log.isEmpty()) << c.what;
        TearDown();
        ResetEditor();
    }
}

// A 10,000,000-byte title must be kept whole in the document. The canvas frame's title stays under
// 300 characters and still ends with the ellipsis and the size part.
TEST_F(RunningEditorTest, AHugeTitleIsShownBoundedAndKeptWhole)
{
    const QString path = TestHome() + QStringLiteral("/huge-title.tmplt");
    const QByteArray title(10'000'000, 'T');
    WriteTestFile(path, "\xEF\xBB\xBF<Panelora><template><template_title>" + title +
                            "</template_title></template></Panelora>");
    ScriptedPrompts& prompts = Start({QStringLiteral("panelora-editor"), path});
    ASSERT_TRUE(prompts.log.isEmpty());
    const CEditorContext& context = GetEditorContext();
    EXPECT_EQ(context.document->template_title.size(), title.size())
        << "the stored title stays whole";
    // The cast also checks that template_frame really is a QMdiSubWindow before its title is read.
    const auto* canvasFrame = dynamic_cast<QMdiSubWindow*>(context.template_frame);
    ASSERT_NE(canvasFrame, nullptr);
    EXPECT_LT(canvasFrame->windowTitle().size(), 300);
    EXPECT_TRUE(canvasFrame->windowTitle().endsWith(QStringLiteral("… (1920 x 1080)")));
}
} // namespace
