/*
 * Checks that the editor keeps a recovery copy of the open template in a folder under the test
 * home, and that the copy is written, removed, offered, set aside and reported as the tests
 * expect. The fixture builds a fresh editor and a CAutosave with a 100 ms quiet wait and a 250 ms
 * longest wait. It connects the document's undo stack index changes to CAutosave::TemplateChanged,
 * so every layer added or undone reaches the autosave. Copies are written from timers, so tests
 * run the Qt event loop with Spin and SpinUntil, or use WriteNow to copy at once. Other tests
 * damage the files, limit file size or lock the folder, then check what Find, SetAside and Discard
 * report and leave behind.
 */
#include "ScriptedPrompts.h"
#include "TestSupport.h"

#include "canvas/ObjectOperations.h"
#include "document/TemplateDocument.h"
#include "editor/CAutosave.h"
#include "editor/CEditorContext.h"
#include "editor/DataFolders.h"
#include "editor/TemplateCommands.h"
#include "model/CObjectLayerList.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace
{
// Short waits so that the test sees the timing rules quickly: 100 ms after the last change, at
// the latest 250 ms after the first.
class AutosaveTest : public EditorTest
{
protected:
    void SetUp() override
    {
        folder = TestHome() + QStringLiteral("/recovery");
        // One test leaves a plain file at the folder's path and others leave a folder, so both
        // removals are needed before each test.
        QFile::remove(folder);
        QDir(folder).removeRecursively();
        FreshEditor();
    }

    // A fresh editor with an empty template in Template Design, copying into `folder` (whatever
    // is there already stays).
    void FreshEditor()
    {
        // The old autosave and prompts are dropped before the editor resets, so no earlier
        // CAutosave is left connected when the next document is made.
        autosave.reset();
        prompts.reset();
        ResetEditor();
        prompts = std::make_unique<ScriptedPrompts>();
        Context().mode = ModeTemplateDesign;
        autosave = std::make_unique<CAutosave>(Context(), folder, AutosaveTiming{100, 250});
        // The connection is tied to the document that ResetEditor just made, so it has to be made
        // again after every reset. indexChanged fires on undo as well as on a new change, so an
        // undo back to the clean state also reaches the autosave.
        QObject::connect(Context().document->undo_stack.get(), &QUndoStack::indexChanged,
                         autosave.get(), &CAutosave::TemplateChanged);
    }

    void TearDown() override { autosave.reset(); }

    static CEditorContext& Context() { return GetEditorContext(); }

    // Runs the event loop for `ms`, doing `each` every `stepMs`.
    static void Spin(int ms, int stepMs = 10, const std::function<void()>& each = nullptr)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        while (elapsed.elapsed() < ms)
        {
            // `each` runs before events are processed, so a change it makes is handled in the same
            // step. With the default 10 ms step, 600 ms gives at most about 60 steps.
            if (each)
                each();
            QCoreApplication::processEvents(QEventLoop::AllEvents, stepMs);
            // The sleep makes each step last at least `stepMs`, because processEvents returns as
            // soon as nothing is pending.
            QThread::msleep(static_cast<unsigned long>(stepMs));
        }
    }

    // A copy counts as present when its record file exists, whether or not the template copy
    // beside it is whole.
    bool Copied() const { return QFile::exists(autosave->RecordFile()); }

    // Runs the event loop until `done` or a generous time has passed.
    static bool SpinUntil(const std::function<bool()>& done)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        // The 10 s limit keeps a copy that never comes from hanging the test.
        while (!done() && elapsed.elapsed() < 10000)
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        // `done` is checked again here, so a condition met during the last step still counts as
        // success.
        return done();
    }

    // Scripted answers for the dialogs the editor asks; remade in each FreshEditor.
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<CAutosave> autosave;
    // Recovery folder under the test home; FreshEditor keeps its contents, so only SetUp clears
    // it.
    QString folder;
};

TEST_F(AutosaveTest, ACopyFollowsTheLastChangeAndHoldsTheTemplateAsTheWriterWritesIt)
{
    // The path is set before the changes, so the copy's record can carry it as original_path.
    Context().document->template_path = QStringLiteral("/somewhere/lobby.tmplt");
    AddLayerOfKind(Context(), KindText);
    AddLayerOfKind(Context(), KindImageText);
    // Nothing is written until 100 ms pass with no change, so there is no copy right after two
    // quick changes.
    EXPECT_FALSE(Copied()) << "not at once";
    // Taken before waiting, so the later check can show that writing the copy left the template
    // unchanged.
    const QByteArray numbers = TemplateFingerprint();
    ASSERT_TRUE(SpinUntil([this] { return Copied(); }));
    // The copy on disk must equal the bytes the template serialises to now.
    EXPECT_EQ(ReadTestFile(autosave->TemplateFile()), TemplateBytes());
    EXPECT_EQ(TemplateFingerprint(), numbers) << "copying changed the template";
    const QJsonObject record =
        QJsonDocument::fromJson(ReadTestFile(autosave->RecordFile())).object();
    EXPECT_EQ(record.value("original_path").toString(), QStringLiteral("/somewhere/lobby.tmplt"));
    EXPECT_EQ(record.value("user").toString(), CurrentUserName());
    // Find reads back the record just written. The copy holds the latest changes, so it is not
    // stale.
    const std::optional<CAutosave::Recovery> found = autosave->Find().recovery;
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->originalPath, QStringLiteral("/somewhere/lobby.tmplt"));
    EXPECT_FALSE(found->stale);
}

TEST_F(AutosaveTest, ChangesThatGoOnAreStillCopiedAtTheLongestWait)
{
    int changes = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    // Stays -1 until the first step that sees a copy.
    qint64 copiedAt = -1;
    // Changes every 30 ms for 600 ms: the quiet wait never ends, the longest one (250 ms) does.
    Spin(600, 10,
         [&]
         {
             // Steps are 10 ms apart, so every third step adds a layer about every 30 ms. That
             // never leaves the 100 ms quiet wait, but the 250 ms cap from the first change still
             // forces a copy, roughly 250 to 300 ms in.
             if (++changes % 3 == 0)
                 AddLayerOfKind(Context(), KindText); // every 30 ms: never 100 ms quiet
             if (copiedAt < 0 && Copied())
                 copiedAt = elapsed.elapsed();
         });
    ASSERT_GE(copiedAt, 0) << "no copy while changes went on";
}

TEST_F(AutosaveTest, AnUnmodifiedTemplateHasNoCopy)
{
    AddLayerOfKind(Context(), KindText);
    // WriteNow copies at once instead of waiting for the timers.
    autosave->WriteNow();
    ASSERT_TRUE(Copied());
    // The undo brings the undo stack back to its clean index. The autosave is expected to remove
    // the copy of an unmodified template, which it does once the event loop has run.
    Context().document->Undo(); // back to the clean state
    EXPECT_TRUE(SpinUntil([this] { return !Copied(); }));
    EXPECT_FALSE(QFile::exists(autosave->TemplateFile()));
    AddLayerOfKind(Context(), KindText);
    autosave->WriteNow();
    // Discard removes the copy even though the template is modified again.
    autosave->Discard();
    EXPECT_FALSE(Copied());
}

TEST_F(AutosaveTest, ARestoredCopyIsModifiedWithItsOriginalPath)
{
    AddLayerOfKind(Context(), KindVideo);
    // The path is set after the change but before WriteNow, so the record takes the path as it is
    // at write time.
    Context().document->template_path = QStringLiteral("/elsewhere/video.tmplt");
    autosave->WriteNow();
    // Kept so the restored template can be compared byte for byte.
    const QByteArray copied = TemplateBytes();
    const std::optional<CAutosave::Recovery> found = autosave->Find().recovery;
    ASSERT_TRUE(found.has_value());
    // The first autosave stays alive. `restoring` is a second CAutosave on the same folder, with
    // default timing and no undo-stack connection.
    ResetEditor();
    prompts = std::make_unique<ScriptedPrompts>();
    Context().mode = ModeTemplateDesign;
    CAutosave restoring(Context(), folder);
    ASSERT_TRUE(restoring.Restore(*found));
    EXPECT_EQ(TemplateBytes(), copied);
    EXPECT_EQ(Context().document->template_path, QStringLiteral("/elsewhere/video.tmplt"));
    // A restored template counts as unsaved, so it is not taken as already written to its original
    // path.
    EXPECT_EQ(Context().document->modified(), 1);
    // SetAside keeps the copy at SetAsideFile while Find stops offering it.
    restoring.SetAside();
    EXPECT_FALSE(restoring.Find().recovery.has_value());
    EXPECT_TRUE(QFile::exists(restoring.SetAsideFile()));
}

// A copy is offered only as the record proves it: its size, its SHA-256 and every layer read.
TEST_F(AutosaveTest, OnlyACopyItsRecordProvesIsOffered)
{
    struct Case
    {
        const char* what;
        std::function<void(const QString& copy, const QString& record)> damage;
    };
    // Changes one field of the record and writes it back as valid JSON, so only the field's
    // meaning is wrong.
    const auto rewriteRecord = [](const QString& record, const char* key, const QJsonValue& value)
    {
        QJsonObject fields = QJsonDocument::fromJson(ReadTestFile(record)).object();
        fields[QLatin1String(key)] = value;
        WriteTestFile(record, QJsonDocument(fields).toJson());
    };
    // "whole" is the control case: it is left undamaged and must be offered and not called
    // damaged. Every other case must be refused and called damaged.
    const Case cases[] = {
        {"whole",
         [](const QString&, const QString&) {
         }},
        {"cut to half",
         [](const QString& copy, const QString&)
         {
             const QByteArray bytes = ReadTestFile(copy);
             WriteTestFile(copy, bytes.left(bytes.size() / 2));
         }},
        {"cut to 200 bytes",
         [](const QString& copy, const QString&)
         {
             WriteTestFile(copy, ReadTestFile(copy).left(200));
         }},
        {"one byte changed",
         [](const QString& copy, const QString&)
         {
             QByteArray bytes = ReadTestFile(copy);
             // The middle byte is set to 'x' or 'y', whichever differs from the old byte, so
             // exactly one byte changes.
             bytes[bytes.size() / 2] = bytes[bytes.size() / 2] == 'x' ? 'y' : 'x';
             WriteTestFile(copy, bytes);
         }},
        {"copy gone",
         [](const QString& copy, const QString&)
         {
             QFile::remove(copy);
         }},
        {"copy is a FIFO",
         [](const QString& copy, const QString&)
         {
             QFile::remove(copy);
             // A FIFO stands where the copy was, so the path exists but is not a regular file. A
             // plain open for reading would block without a writer, and Find must still call the
             // copy damaged.
             ASSERT_EQ(::mkfifo(QFile::encodeName(copy).constData(), 0600), 0);
         }},
        {"record of an earlier format",
         [rewriteRecord](const QString&, const QString& record)
         {
             rewriteRecord(record, "format", 1);
         }},
        {"a layer fewer than the record counts",
         [rewriteRecord](const QString&, const QString& record)
         {
             const QJsonObject fields = QJsonDocument::fromJson(ReadTestFile(record)).object();
             // The record claims one layer more than the copy holds.
             rewriteRecord(record, "layers", fields.value("layers").toInt() + 1);
         }},
    };
    for (const Case& c : cases)
    {
        // Each case starts from a new editor and document. The Discard at the end of the case
        // clears the folder for the next one.
        FreshEditor();
        for (const std::int32_t kind : {KindWallpaper, KindImageText, KindText, KindRss})
            AddLayerOfKind(Context(), kind);
        autosave->WriteNow();
        ASSERT_TRUE(Copied()) << c.what;
        c.damage(autosave->TemplateFile(), autosave->RecordFile());
        const CAutosave::Finding found = autosave->Find();
        // Compares the C string's contents, not its pointer, to single out the control case.
        const bool whole = QByteArrayView(c.what) == "whole";
        EXPECT_EQ(found.recovery.has_value(), whole) << c.what;
        // A refused copy must also be reported as damaged, so the user can be told rather than
        // silently getting nothing.
        EXPECT_EQ(found.damaged, !whole) << c.what;
        autosave->Discard();
    }
}

TEST_F(AutosaveTest, ACopyThatCannotBeWrittenIsSaidOnceAndTriedAgainUntilItWorks)
{
    // A file stands where the recovery folder belongs.
    WriteTestFile(folder, "in the way");
    int failed = 0;
    int worksAgain = 0;
    QObject::connect(autosave.get(), &CAutosave::copyFailed, [&failed] { ++failed; });
    QObject::connect(autosave.get(), &CAutosave::copyWorksAgain, [&worksAgain] { ++worksAgain; });
    AddLayerOfKind(Context(), KindText);
    // The first failure is signalled on a timer after the change, not at once.
    ASSERT_TRUE(SpinUntil([&failed] { return failed > 0; }));
    EXPECT_TRUE(autosave->IsFailing());
    AddLayerOfKind(Context(), KindImage);
    // 600 ms covers at least two 250 ms longest waits, so the failing write is retried more than
    // once, yet copyFailed must still have fired only once.
    Spin(600); // several retries at the longest wait
    EXPECT_EQ(failed, 1) << "said once, however often it fails";
    EXPECT_EQ(worksAgain, 0);

    // Without any further change, the next retry writes the copy.
    QFile::remove(folder);
    ASSERT_TRUE(SpinUntil([this] { return Copied(); }));
    EXPECT_EQ(worksAgain, 1);
    EXPECT_FALSE(autosave->IsFailing());
    // The retried copy holds the template as it is now, including the second layer.
    EXPECT_EQ(ReadTestFile(autosave->TemplateFile()), TemplateBytes());
}

// The disk fills up after a first copy: the copy there no longer holds the last changes.
TEST_F(AutosaveTest, ACopyThatLaterCopiesCouldNotReplaceIsMarkedStaleOrRemoved)
{
    struct Case
    {
        const char* what;
        std::uint64_t room; // bytes a file may grow to
        bool kept;
    };
    const Case cases[] = {
        {"room for the record's mark only", 2000, true},
        {"no room for anything", 20, false},
    };
    for (const Case& c : cases)
    {
        FreshEditor();
        AddLayerOfKind(Context(), KindText);
        autosave->WriteNow();
        // The first good copy, kept to show that the failed write did not replace it.
        const QByteArray firstCopy = ReadTestFile(autosave->TemplateFile());
        ASSERT_FALSE(firstCopy.isEmpty());
        WithFileSizeLimit(c.room,
                          [this]
                          {
                              // Twenty Image layers make the new copy larger than the size the
                              // limit allows.
                              for (int i = 0; i < 20; ++i)
                                  AddLayerOfKind(Context(), KindImage);
                              autosave->WriteNow();
                              return true;
                          });
        EXPECT_TRUE(autosave->IsFailing()) << c.what;
        const std::optional<CAutosave::Recovery> found = autosave->Find().recovery;
        ASSERT_EQ(found.has_value(), c.kept) << c.what;
        if (c.kept)
        {
            EXPECT_TRUE(found->stale) << c.what;
            // A stale copy keeps the first copy's bytes: the failed write must not leave a partly
            // written file in its place.
            EXPECT_EQ(ReadTestFile(autosave->TemplateFile()), firstCopy) << c.what;
        }
        autosave->Discard();
    }
}

TEST_F(AutosaveTest, ACopyTheUserDiscardedIsNotOfferedAgainWhereTheFolderKeepsIt)
{
    AddLayerOfKind(Context(), KindVideo);
    autosave->WriteNow();
    ASSERT_TRUE(autosave->Find().recovery.has_value());
    {
        // The folder cannot be changed while `locked` lives. Works is false where such a folder
        // cannot be made, and the test is then skipped.
        UnchangeableFolder locked(folder);
        if (!locked.Works())
            GTEST_SKIP() << "no read-only folder can be made here";
        autosave->SetAside(); // the user chose Discard
        // The copy could not be moved or removed, yet Find must neither offer it nor call it
        // damaged.
        EXPECT_TRUE(Copied()) << "the folder kept it";
        const CAutosave::Finding found = autosave->Find();
        EXPECT_FALSE(found.recovery.has_value());
        EXPECT_FALSE(found.damaged);
    }
    // A copy written later is offered as usual.
    AddLayerOfKind(Context(), KindText);
    autosave->WriteNow();
    EXPECT_TRUE(autosave->Find().recovery.has_value());

    // Closing the editor deliberately where the copy cannot be removed: the same.
    UnchangeableFolder locked(folder);
    autosave->Discard();
    EXPECT_TRUE(Copied());
    EXPECT_FALSE(autosave->Find().recovery.has_value());
}

TEST_F(AutosaveTest, ARecordThatIsNotAFileIsMovedAsideOrNamedOnce)
{
    // A folder stands where the record file belongs.
    QDir().mkpath(autosave->RecordFile());
    CAutosave::Finding found = autosave->Find();
    EXPECT_FALSE(found.recovery.has_value());
    EXPECT_FALSE(found.damaged);
    EXPECT_TRUE(found.blockedRecord.isEmpty());
    // Find moves the folder out of the way without reporting the copy as damaged or the record as
    // blocked.
    EXPECT_FALSE(QFileInfo::exists(autosave->RecordFile())) << "moved aside";
    AddLayerOfKind(Context(), KindText);
    autosave->WriteNow();
    EXPECT_TRUE(autosave->Find().recovery.has_value()) << "copies are recorded again";
    autosave->Discard();

    // The same folder again, but now the recovery folder is locked, so it cannot be moved aside.
    QDir().mkpath(autosave->RecordFile());
    UnchangeableFolder locked(folder);
    if (!locked.Works())
        GTEST_SKIP() << "no read-only folder can be made here";
    // The first Find names the blocked record path.
    EXPECT_EQ(autosave->Find().blockedRecord, autosave->RecordFile());
    // A second Find on the same CAutosave returns an empty name, so the user hears of it once.
    EXPECT_TRUE(autosave->Find().blockedRecord.isEmpty()) << "named once, not at every start";
}
} // namespace
