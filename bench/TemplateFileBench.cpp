// The XML reader against pugixml's DOM parse of the same bytes, and opening and saving templates
// of growing size.
#include "BenchTemplates.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"
#include "templatefile/CXmlParser.h"
#include "templatefile/TemplateFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

namespace
{
void XmlReader(benchmark::State& state)
{
    // The bytes are made once before the timing, and TemplateBytes leaves the document empty.
    const QByteArray bytes = TemplateBytes(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        // A parser per iteration, so each load starts from a fresh one.
        CXmlParser parser;
        benchmark::DoNotOptimize(LoadXmlBytes(parser, bytes));
    }
    // Bytes processed turns into a throughput figure; the file_bytes counter reports the size of
    // one file.
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

void Pugixml(benchmark::State& state)
{
    const QByteArray bytes = TemplateBytes(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        pugi::xml_document document;
        // The DOM parse of the same bytes, kept from being optimized away like the reader's
        // result.
        benchmark::DoNotOptimize(document.load_buffer(bytes.constData(), bytes.size()));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// Open of a file.
void ReadTemplate(benchmark::State& state)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.tmplt"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(TemplateBytes(static_cast<int>(state.range(0))));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(OpenTemplateFile(Doc(), path));
    GetEditorContext().document->layers->RemoveAll();
    // Items are layers: the iterations times the layer count given as the argument.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Save's writing step: the file written through a temporary one and put in place.
void WriteTemplate(benchmark::State& state)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.tmplt"));
    // The template is filled once; each iteration writes the same layers to the same path.
    FillTemplate(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteTemplateFile(path, Doc(), DocLayers()));
    GetEditorContext().document->layers->RemoveAll();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
} // namespace

BENCHMARK(XmlReader)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Pugixml)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadTemplate)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteTemplate)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
