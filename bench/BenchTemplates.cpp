/*
 * Runs the benchmark programs and builds their templates in the editor context. RunBenchmarks
 * makes the environment, then the application, then calls RunBenchmarksInApplication, which sizes
 * the canvas from the overridden screen size before any benchmark and destroys the context after
 * the last one. FillTemplate replaces the document's layers, and TemplateBytes formats them and
 * then empties the document again.
 */
#include "BenchTemplates.h"

#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/ScreenSize.h"
#include "model/CObjectLayerList.h"
#include "templatefile/TemplateFile.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

void PrepareBenchmarkEnvironment(const QTemporaryDir& home)
{
    // These must be set before the application is made, since Qt picks its platform plugin when
    // the application starts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
}

int RunBenchmarks(int argc, char** argv)
{
    // The folder lives until the benchmarks end, because HOME and the config folder point into it.
    const QTemporaryDir home;
    PrepareBenchmarkEnvironment(home);
    QGuiApplication application(argc, argv);
    return RunBenchmarksInApplication(argc, argv);
}

int RunBenchmarksInApplication(int argc, char** argv)
{
    SetScreenSizeOverride(QSize(1920, 1080));
    GetEditorContext().document->ComputeCanvasSize();
    benchmark::Initialize(&argc, argv);
    // Any argument Google Benchmark did not take ends the run with 2 before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DestroyEditorContext();
    return 0;
}

TemplateDocument& Doc()
{
    return *GetEditorContext().document;
}

CObjectLayerList& DocLayers()
{
    return *Doc().layers;
}

CanvasScale DocScale()
{
    return DocLayers().Scale();
}

void FillTemplate(int layers)
{
    CEditorContext& context = GetEditorContext();
    context.document->layers->RemoveAll();
    context.document->template_title = QStringLiteral("Benchmark template");
    for (int i = 0; i < layers; ++i)
    {
        auto layer = std::make_unique<CObjectLayer>();
        layer->kind = 1 + i % 6;
        // Kinds cycle from 1 to 6; for i = 50, x = 1850 % 1700 = 150, y = 2650 % 900 = 850 and the
        // rect is {150, 850, 320, 980}.
        const int x = (i * 37) % 1700;
        const int y = (i * 53) % 900;
        layer->SetTemplateRect(Rect{x, y, x + 120 + i % 200, y + 80 + i % 100}, DocScale(), 0);
        if (layer->kind == KindWallpaper)
            layer->full_image = layer->texture_fade = 1;
        if (layer->kind == KindVideo)
            layer->not_editable = 1;
        if (layer->kind == KindImageText)
            layer->AddDefaultObjects(DocScale());
        context.document->layers->Append(std::move(layer));
    }
}

QByteArray TemplateBytes(int layers)
{
    FillTemplate(layers);
    QByteArray bytes = FormatTemplateFile(Doc(), DocLayers());
    GetEditorContext().document->layers->RemoveAll();
    return bytes;
}
