// panelora-tool over 2,000 templates (a contact sheet of 200), one core against two: the same work,
// the same output.
#include "BenchTemplates.h"
#include "PaneloraTool.h"
#include "document/TemplateDocument.h"
#include "templatefile/TemplateFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{
constexpr int kTemplates = 2000;

// 2,000 template files of 20 to 60 layers, written once for every benchmark.
const QStringList& TemplateFiles()
{
    // Static, so the folder and its files last until the program exits and are shared by every
    // benchmark.
    static QTemporaryDir folder;
    // The lambda runs on the first call only; later calls return the same list.
    static const QStringList files = []
    {
        QStringList made;
        for (int i = 0; i < kTemplates; ++i)
        {
            // Ten files are written from templates of 20, 24, up to 56 layers; every later one is
            // a copy of the file with the same last digit, so t1234 copies t4.
            if (i < 10)
            {
                FillTemplate(20 + i * 4);
                WriteTemplateFile(folder.filePath(QStringLiteral("t%1.tmplt").arg(i)), Doc(),
                                  DocLayers());
            }
            else
            {
                QFile::copy(made[i % 10], folder.filePath(QStringLiteral("t%1.tmplt").arg(i)));
            }
            made << folder.filePath(QStringLiteral("t%1.tmplt").arg(i));
        }
        return made;
    }();
    return files;
}

// Input and output paths alternate: t7.tmplt is followed by t7.png in the output folder.
QStringList ThumbnailPairs()
{
    static QTemporaryDir out;
    QStringList pairs;
    for (const QString& file : TemplateFiles())
        pairs << file << out.filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".png"));
    return pairs;
}

void RunTool(benchmark::State& state, const QString& command, const QStringList& files)
{
    // The first argument stands as the program name, and --jobs takes the benchmark argument, 1 or
    // 2.
    const QStringList arguments =
        QStringList{QStringLiteral("panelora-tool"), QStringLiteral("--jobs"),
                    QString::number(state.range(0)), command} +
        files;
    for (auto _ : state)
    {
        // Fresh buffers are made each iteration, so output never piles up across runs.
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        if (RunPaneloraTool(arguments, out, err) != ToolSuccess)
            state.SkipWithError("the tool failed");
        benchmark::DoNotOptimize(out.data());
    }
}

void ToolCheck(benchmark::State& state)
{
    RunTool(state, QStringLiteral("check"), TemplateFiles());
}

void ToolThumbnail(benchmark::State& state)
{
    RunTool(state, QStringLiteral("thumbnail"), ThumbnailPairs());
}

// A contact sheet of 200 of the templates.
void ToolSheet(benchmark::State& state)
{
    static QTemporaryDir out;
    // The sheet's output path comes first, then the first 200 template files.
    RunTool(state, QStringLiteral("sheet"),
            QStringList{out.filePath(QStringLiteral("sheet.pdf"))} + TemplateFiles().mid(0, 200));
}
} // namespace

// Real time is reported, so the one-job and two-job runs compare by elapsed time rather than by
// the main thread's CPU time.
BENCHMARK(ToolCheck)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ToolThumbnail)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ToolSheet)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
