#include "BenchTemplates.h"

#include "editor/CEditorContext.h"
#include "editor/ScreenSize.h"
#include "model/CObjectLayerList.h"
#include "templatefile/TemplateFile.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

void PrepareBenchEnvironment(const QString& home)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
}

int RunBenchmarks(int argc, char** argv)
{
    const QTemporaryDir home;
    PrepareBenchEnvironment(home.path());
    QGuiApplication application(argc, argv);
    return RunBenchmarksInApplication(argc, argv);
}

int RunBenchmarksInApplication(int argc, char** argv)
{
    SetScreenSizeOverride(QSize(1920, 1080));
    GetEditorContext().ComputeCanvasSize();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DestroyEditorContext();
    return 0;
}

void FillTemplate(int layers)
{
    CEditorContext& context = GetEditorContext();
    context.layers->RemoveAll();
    context.template_title = QStringLiteral("Benchmark template");
    for (int i = 0; i < layers; ++i)
    {
        auto layer = std::make_unique<CObjectLayer>();
        layer->kind = 1 + i % 6;
        const int x = (i * 37) % 1700;
        const int y = (i * 53) % 900;
        layer->SetTemplateRect(Rect{x, y, x + 120 + i % 200, y + 80 + i % 100}, 0);
        if (layer->kind == KindWallpaper)
            layer->full_image = layer->texture_fade = 1;
        if (layer->kind == KindVideo)
            layer->not_editable = 1;
        if (layer->kind == KindImageText)
            layer->AddDefaultObjects();
        context.layers->Append(std::move(layer));
    }
}

QByteArray TemplateBytes(int layers)
{
    FillTemplate(layers);
    QByteArray bytes = FormatTemplateFile();
    GetEditorContext().layers->RemoveAll();
    return bytes;
}
