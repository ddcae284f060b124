// Saving that survives being killed: panelora-tool shares the editor's writers, so killing it at
// many moments of a save shows what a crash or a power cut at that moment would leave.
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

namespace
{
// A template of `layers` Text layers, as another program might have written it.
QByteArray LargeTemplate(int layers)
{
    QByteArray bytes = "\xEF\xBB\xBF<Panelora><template><template_width>1920</template_width>"
                       "<template_height>1080</template_height></template>";
    for (int i = 0; i < layers; ++i)
        bytes += QStringLiteral("<item><item_id>%1</item_id><item_type>Text</item_type><rect><x>%2"
                                "</x><y>%3</y><width>100</width><height>50</height></rect>"
                                "<z-order>%1</z-order></item>")
                     .arg(i)
                     .arg(i % 1700)
                     .arg(i % 900)
                     .toUtf8();
    return bytes + "</Panelora>";
}

class KillSafeSavingTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(work.isValid()); }

    std::unique_ptr<QProcess> StartTool(const QStringList& arguments) const
    {
        auto tool = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        tool->setProcessEnvironment(environment);
        tool->start(QStringLiteral(PANELORA_TOOL_PATH), arguments);
        EXPECT_TRUE(tool->waitForStarted());
        return tool;
    }

    // How long a whole run takes, and when it starts writing into `folder` (a file it has open
    // there that has no name yet): the medians of three runs, in milliseconds.
    std::pair<qint64, qint64> Measure(const QStringList& arguments, const QString& folder) const
    {
        std::vector<qint64> starts, ends;
        for (int run = 0; run < 3; ++run)
        {
            QElapsedTimer clock;
            clock.start();
            std::unique_ptr<QProcess> tool = StartTool(arguments);
            const QString fds = QStringLiteral("/proc/%1/fd").arg(tool->processId());
            qint64 writing = -1;
            while (tool->state() != QProcess::NotRunning)
            {
                if (writing < 0)
                {
                    for (const QFileInfo& fd : QDir(fds).entryInfoList(QDir::System))
                    {
                        const QString target = fd.symLinkTarget();
                        if (target.startsWith(folder) && target.contains(u"(deleted)"))
                            writing = clock.elapsed();
                    }
                }
                tool->waitForFinished(1);
            }
            starts.push_back(writing < 0 ? 0 : writing);
            ends.push_back(clock.elapsed());
        }
        std::sort(starts.begin(), starts.end());
        std::sort(ends.begin(), ends.end());
        return {starts[1], ends[1]};
    }

    // Kills a run into `target` at each of `moments` (ms after its start) and checks what is left:
    // the old file or the new one, byte for byte, and nothing else in its folder. Returns how often
    // the new file was there.
    int KillAt(const std::vector<qint64>& moments, const QStringList& arguments,
               const QString& target, const QByteArray& oldBytes, const QByteArray& newBytes)
    {
        int replaced = 0;
        for (const qint64 moment : moments)
        {
            WriteTestFile(target, oldBytes);
            QElapsedTimer clock;
            clock.start();
            std::unique_ptr<QProcess> tool = StartTool(arguments);
            while (clock.elapsed() < moment && tool->state() != QProcess::NotRunning)
                tool->waitForFinished(1);
            // A run that has ended has no process to kill (and id 0 would be this process group).
            if (const qint64 id = tool->processId(); id > 0)
                ::kill(static_cast<pid_t>(id), SIGKILL);
            tool->waitForFinished(10000);
            const QByteArray left = ReadTestFile(target);
            EXPECT_TRUE(left == oldBytes || left == newBytes)
                << "killed at " << moment << " ms: " << left.size() << " bytes";
            replaced += left == newBytes ? 1 : 0;
            const QStringList files =
                QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden);
            EXPECT_EQ(files, QStringList{QFileInfo(target).fileName()}) << "killed at " << moment;
        }
        return replaced;
    }

    QTemporaryDir work;
};

TEST_F(KillSafeSavingTest, ASaveKilledAtAnyMomentLeavesTheOldTemplateOrTheNewOne)
{
    const QString input = WriteTestFile(work.filePath("input.tmplt"), LargeTemplate(10000));
    QDir().mkpath(work.filePath("scratch"));
    QDir().mkpath(work.filePath("target"));
    const QString scratch = work.filePath("scratch/out.tmplt");
    const QStringList calibrate{QStringLiteral("normalize"), input, scratch};
    const auto [writeStart, end] = Measure(calibrate, work.filePath("scratch"));
    const QByteArray newBytes = ReadTestFile(scratch);
    ASSERT_FALSE(newBytes.isEmpty());
    ASSERT_GT(end, writeStart);

    // A hundred moments spread over the write, from its first byte to just after its end.
    std::vector<qint64> moments;
    for (int i = 0; i < 100; ++i)
        moments.push_back(writeStart + (end - writeStart) * (2 * i + 1) / 200 + (i % 3));
    const QString target = work.filePath("target/lobby.tmplt");
    const int replaced =
        KillAt(moments, {QStringLiteral("normalize"), input, target}, target,
               QByteArrayLiteral("\xEF\xBB\xBF<Panelora>the old template</Panelora>"), newBytes);
    RecordProperty("replaced", replaced);
}

TEST_F(KillSafeSavingTest, AThumbnailKilledAtAnyMomentIsTheOldPictureOrTheNewOne)
{
    const QString input = WriteTestFile(work.filePath("input.tmplt"), LargeTemplate(3000));
    QDir().mkpath(work.filePath("scratch"));
    QDir().mkpath(work.filePath("target"));
    const QString scratch = work.filePath("scratch/out.png");
    const auto [writeStart, end] =
        Measure({QStringLiteral("thumbnail"), input, scratch}, work.filePath("scratch"));
    const QByteArray newBytes = ReadTestFile(scratch);
    ASSERT_FALSE(newBytes.isEmpty());
    // Moments over the whole run, closer together around the write.
    std::vector<qint64> moments;
    for (int i = 0; i < 30; ++i)
        moments.push_back(end * (2 * i + 1) / 60);
    for (int i = 0; i < 10; ++i)
        moments.push_back(writeStart + (end - writeStart) * i / 10);
    const QString target = work.filePath("target/lobby.png");
    KillAt(moments, {QStringLiteral("thumbnail"), input, target}, target,
           QByteArrayLiteral("\x89PNG old picture"), newBytes);
}
} // namespace
