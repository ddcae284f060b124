#include "ScriptedPrompts.h"
#include "TestSupport.h"

#include "canvas/ObjectOperations.h"
#include "editor/CAutosave.h"
#include "editor/CEditorContext.h"
#include "editor/DataFolders.h"
#include "editor/TemplateCommands.h"
#include "model/CObjectLayerList.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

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
        autosave.reset();
        prompts.reset();
        EditorTest::SetUp();
        prompts = std::make_unique<ScriptedPrompts>();
        Context().mode = ModeTemplateDesign;
        folder = TestHome() + QStringLiteral("/recovery");
        QDir(folder).removeRecursively();
        autosave = std::make_unique<CAutosave>(Context(), folder, AutosaveTiming{100, 250});
        QObject::connect(Context().undo_stack.get(), &QUndoStack::indexChanged, autosave.get(),
                         &CAutosave::TemplateChanged);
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
            if (each)
                each();
            QCoreApplication::processEvents(QEventLoop::AllEvents, stepMs);
            QThread::msleep(static_cast<unsigned long>(stepMs));
        }
    }

    bool Copied() const { return QFile::exists(autosave->RecordFile()); }

    // Runs the event loop until `done` or a generous time has passed.
    static bool SpinUntil(const std::function<bool()>& done)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        while (!done() && elapsed.elapsed() < 10000)
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        return done();
    }

    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<CAutosave> autosave;
    QString folder;
};

TEST_F(AutosaveTest, ACopyFollowsTheLastChangeAndHoldsTheTemplateAsTheWriterWritesIt)
{
    Context().template_path = QStringLiteral("/somewhere/lobby.tmplt");
    AddLayerOfKind(Context(), KindText);
    AddLayerOfKind(Context(), KindImageText);
    EXPECT_FALSE(Copied()) << "not at once";
    const QByteArray numbers = TemplateFingerprint();
    ASSERT_TRUE(SpinUntil([this] { return Copied(); }));
    EXPECT_EQ(ReadTestFile(autosave->TemplateFile()), TemplateBytes());
    EXPECT_EQ(TemplateFingerprint(), numbers) << "copying changed the template";
    const QJsonObject record =
        QJsonDocument::fromJson(ReadTestFile(autosave->RecordFile())).object();
    EXPECT_EQ(record.value("original_path").toString(), QStringLiteral("/somewhere/lobby.tmplt"));
    EXPECT_EQ(record.value("user").toString(), CurrentUserName());
    const std::optional<CAutosave::Recovery> found = autosave->Find();
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->originalPath, QStringLiteral("/somewhere/lobby.tmplt"));
}

TEST_F(AutosaveTest, ChangesThatGoOnAreStillCopiedAtTheLongestWait)
{
    int changes = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    qint64 copiedAt = -1;
    // Changes every 30 ms for 600 ms: the quiet wait never ends, the longest one (250 ms) does.
    Spin(600, 10,
         [&]
         {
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
    autosave->WriteNow();
    ASSERT_TRUE(Copied());
    Context().Undo(); // back to the clean state
    EXPECT_TRUE(SpinUntil([this] { return !Copied(); }));
    EXPECT_FALSE(QFile::exists(autosave->TemplateFile()));
    AddLayerOfKind(Context(), KindText);
    autosave->WriteNow();
    autosave->Discard();
    EXPECT_FALSE(Copied());
}

TEST_F(AutosaveTest, ARestoredCopyIsModifiedWithItsOriginalPath)
{
    AddLayerOfKind(Context(), KindVideo);
    Context().template_path = QStringLiteral("/elsewhere/video.tmplt");
    autosave->WriteNow();
    const QByteArray copied = TemplateBytes();
    const std::optional<CAutosave::Recovery> found = autosave->Find();
    ASSERT_TRUE(found.has_value());
    ResetEditor();
    prompts = std::make_unique<ScriptedPrompts>();
    Context().mode = ModeTemplateDesign;
    CAutosave restoring(Context(), folder);
    ASSERT_TRUE(restoring.Restore(*found));
    EXPECT_EQ(TemplateBytes(), copied);
    EXPECT_EQ(Context().template_path, QStringLiteral("/elsewhere/video.tmplt"));
    EXPECT_EQ(Context().modified, 1);
    restoring.SetAside();
    EXPECT_FALSE(restoring.Find().has_value());
    EXPECT_TRUE(QFile::exists(restoring.SetAsideFile()));
}
} // namespace
