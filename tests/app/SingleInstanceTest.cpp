/*
 * Tests the single-instance lock in two layers. Inside the process: the first Start of a name
 * becomes First, and a later Start of the same name hands its request over. A request that arrives
 * before SetHandler is kept and delivered once a handler exists. A held lock with nobody listening
 * gives NoAnswer, and Release lets the next start become First. EditorProcessTest starts the real
 * editor binary at PANELORA_EDITOR_PATH in a fresh home and asks it through a "ping" request:
 * simultaneous starts must leave exactly one editor, a killed editor must not block the next one,
 * and a stopped one must make a new start exit with 1.
 */
#include "TestSupport.h"

#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <future>
#include <vector>

namespace
{
// Runs `work` on another thread while this one keeps its event loop turning, as a running editor
// does while a second start talks to it.
template <typename Work> auto WhileServing(Work work)
{
    // std::launch::async puts `work` on a thread of its own. This thread polls every 5 ms and
    // processes events, so an instance living on this thread can answer meanwhile.
    std::future<decltype(work())> result = std::async(std::launch::async, work);
    while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return result.get();
}

QString UniqueName()
{
    // The pid together with a counter makes every name unique across the tests in one run and
    // across programs running side by side.
    static int count = 0;
    return QStringLiteral("panelora-test-%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(++count);
}

TEST(SingleInstanceTest, ASecondStartHandsItsRequestToTheFirstWhichKeepsItUntilItCanAct)
{
    const QString name = UniqueName();
    SingleInstance first(name);
    ASSERT_EQ(first.Start("raise"), SingleInstance::Role::First);
    const SingleInstance::Role second = WhileServing(
        [&name]
        {
            SingleInstance later(name);
            return later.Start("open /tmp/x.tmplt");
        });
    // The handler is set only after the second start has already been answered, so the request
    // must have been held until then. A single pass of the event loop then delivers it.
    EXPECT_EQ(second, SingleInstance::Role::HandedOver);
    std::vector<QByteArray> handled;
    first.SetHandler([&handled](const QByteArray& request) { handled.push_back(request); });
    QCoreApplication::processEvents();
    EXPECT_EQ(handled, std::vector<QByteArray>{"open /tmp/x.tmplt"});
}

TEST(SingleInstanceTest, AnEditorOnItsWayOutLeavesTheNextStartToBecomeTheEditor)
{
    const QString name = UniqueName();
    SingleInstance first(name);
    ASSERT_EQ(first.Start("raise"), SingleInstance::Role::First);
    // After Release the name is free again, even though `first` still exists.
    first.Release();
    SingleInstance next(name);
    EXPECT_EQ(next.Start("raise"), SingleInstance::Role::First);
}

TEST(SingleInstanceTest, ALockHeldWithoutAnyoneListeningEndsTheWaitAfterTwoSeconds)
{
    const QString name = UniqueName();
    SingleInstance probe(name);
    // This test holds the instance's lock itself and never listens, so `later` finds the lock
    // taken and nobody answering.
    QLockFile held(probe.LockPath());
    ASSERT_TRUE(held.lock());
    SingleInstance later(name);
    EXPECT_EQ(later.Start("raise"), SingleInstance::Role::NoAnswer);
}

// The real editor, started as a user would, each round in a home of its own.
class EditorProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Replacing `home` deletes the previous temporary folder, so every call, including the
        // ones made in a loop, starts in an empty home.
        home = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(home->isValid());
        runtime = home->path() + QStringLiteral("/runtime");
        ASSERT_TRUE(QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home->path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home->path() + "/.config");
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home->path() + "/.local/share");
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }

    std::unique_ptr<QProcess> Start() const
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QStringLiteral(PANELORA_EDITOR_PATH), QStringList());
        return process;
    }

    // The process id of the editor that answers, or 0 when none does within `timeoutMs`.
    qint64 AnsweringEditor(int timeoutMs = 20000) const
    {
        // Sends "ping" at most once per 50 ms, each send waiting up to 1 s. The first three bytes
        // of the answer are skipped and the rest is read as a process id; text that is not a
        // number reads as 0.
        const QString server = SingleInstance::ServerPathIn(runtime, SingleInstance::DefaultName());
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < timeoutMs)
        {
            QByteArray answer;
            if (SingleInstance::Send(server, "ping", 1000, &answer))
                return answer.mid(3).toLongLong();
            QThread::msleep(50);
        }
        return 0;
    }

    std::unique_ptr<QTemporaryDir> home;
    QString runtime;
    QProcessEnvironment environment;
};

TEST_F(EditorProcessTest, EightSimultaneousStartsLeaveExactlyOneEditor)
{
    // PANELORA_START_ROUNDS sets the number of rounds; without it there are 20.
    const int rounds = qEnvironmentVariableIsSet("PANELORA_START_ROUNDS")
                           ? qEnvironmentVariableIntValue("PANELORA_START_ROUNDS")
                           : 20;
    for (int round = 0; round < rounds; ++round)
    {
        // A new home and runtime folder in every round, so the lock and socket of the editor
        // killed in the previous round cannot affect this one.
        SetUp();
        std::vector<std::unique_ptr<QProcess>> starts;
        for (int i = 0; i < 8; ++i)
            starts.push_back(Start());
        // Seven starts end on their own; the eighth is the editor and keeps running.
        int exited = 0;
        QElapsedTimer waited;
        waited.start();
        // The count is taken afresh on each pass, and every process still running gets up to 20 ms
        // to finish. The wait ends at seven exits or after 60 s.
        while (exited < 7 && waited.elapsed() < 60000)
        {
            exited = 0;
            for (auto& start : starts)
            {
                if (start->state() != QProcess::NotRunning)
                    start->waitForFinished(20);
                exited += start->state() == QProcess::NotRunning ? 1 : 0;
            }
        }
        QProcess* running = nullptr;
        for (auto& start : starts)
        {
            // Exactly one process may still run. Every other one must have exited normally with
            // code 0.
            if (start->state() != QProcess::NotRunning)
            {
                EXPECT_EQ(running, nullptr) << "round " << round << ": a second editor runs";
                running = start.get();
                continue;
            }
            EXPECT_EQ(start->exitStatus(), QProcess::NormalExit) << "round " << round;
            EXPECT_EQ(start->exitCode(), 0) << "round " << round;
        }
        EXPECT_EQ(exited, 7) << "round " << round;
        ASSERT_NE(running, nullptr) << "round " << round;
        // The process that stayed is the one that answers, so the survivor really holds the
        // instance.
        EXPECT_EQ(AnsweringEditor(), running->processId()) << "round " << round;
        running->kill();
        running->waitForFinished(10000);
    }
}

TEST_F(EditorProcessTest, AfterTheEditorIsKilledTheNextStartComesUp)
{
    std::unique_ptr<QProcess> first = Start();
    const qint64 firstId = AnsweringEditor();
    ASSERT_EQ(firstId, first->processId());
    ::kill(static_cast<pid_t>(firstId), SIGKILL);
    first->waitForFinished(10000);
    std::unique_ptr<QProcess> next = Start();
    EXPECT_EQ(AnsweringEditor(), next->processId());
    next->kill();
    next->waitForFinished(10000);
}

TEST_F(EditorProcessTest, ASecondStartToAHungEditorSaysSoAndExitsWithOne)
{
    std::unique_ptr<QProcess> first = Start();
    const qint64 editor = AnsweringEditor();
    ASSERT_NE(editor, 0);
    // Hung: its event loop never turns again (until the end of the test).
    ASSERT_EQ(::kill(static_cast<pid_t>(editor), SIGSTOP), 0);
    auto second = std::make_unique<QProcess>();
    second->setProcessEnvironment(environment);
    // A plain second start with a file argument and the default channel mode, so its standard
    // error can be read below.
    second->start(QStringLiteral(PANELORA_EDITOR_PATH),
                  {home->path() + QStringLiteral("/some.tmplt")});
    const bool ended = second->waitForFinished(30000);
    ::kill(static_cast<pid_t>(editor), SIGCONT);
    first->kill();
    first->waitForFinished(10000);
    ASSERT_TRUE(ended);
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    // The second start must give up on its own within 30 s, exit with code 1 and say on standard
    // error that the editor does not answer.
    EXPECT_EQ(second->exitCode(), 1);
    EXPECT_TRUE(second->readAllStandardError().contains("does not answer"));
}
} // namespace
