// Export Image of a 3840 x 2160 template of 100 layers against its floor: the same layers drawn
// into a 3840 x 2160 picture with the bare drawing primitives, and that picture encoded.
#include "BenchTemplates.h"
#include "commands/ScreenSizeCommand.h"
#include "document/TemplateDocument.h"
#include "model/CObjectLayerList.h"
#include "render/CGdipTextHelper2.h"
#include "render/CanvasRenderer.h"
#include "render/DrawPrimitives.h"
#include "templatefile/TemplateImageExport.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{
constexpr int kLayers = 100;
constexpr int kOpacity = 50;

// The editor's template at 3840 x 2160 with 100 layers spread over it.
void PrepareTemplate()
{
    FillTemplate(kLayers);
    Doc().Push(
        std::make_unique<ScreenSizeCommand>(Doc(), QSize(3840, 2160), LayerFit::ScaleWithScreen));
}

QByteArray Encode(const QImage& picture, const QByteArray& format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(picture);
    return bytes;
}

// The floor: one opaque picture, every layer filled, framed and labelled at its template
// rectangle in one painter, and the picture encoded in memory. Nothing is written to disk.
void DrawAndEncodeFloor(benchmark::State& state, const QByteArray& format)
{
    PrepareTemplate();
    CGdipTextHelper2 label;
    label.SetFont(48.0f, 0);
    const int alpha = kOpacity * 255 / 100;
    for (auto _ : state)
    {
        QImage picture(3840, 2160, QImage::Format_RGB32);
        picture.fill(ToQColor(kCanvasBackground, 255));
        {
            QPainter painter(&picture);
            for (const auto& layer : DocLayers())
            {
                const Rect& r = layer->template_rect;
                const int width = static_cast<int>(r.Width());
                const int height = static_cast<int>(r.Height());
                FillRectDC(&painter, KindColor(layer->kind), r.left, r.top, width, height, alpha);
                FrameRectDC(&painter, 0, r.left, r.top, width, height, 1.0f, alpha);
                label.DrawTextToDC(&painter, layer->name, r, TextSingleLine, 0, alpha);
            }
        }
        benchmark::DoNotOptimize(Encode(picture, format));
    }
}

void ExportTemplate(benchmark::State& state, const QString& suffix)
{
    PrepareTemplate();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("export.") + suffix);
    for (auto _ : state)
    {
        if (!ExportTemplateImage(Doc(), DocLayers(), kOpacity, path))
            state.SkipWithError("the export failed");
    }
}

void DrawAndEncodePng(benchmark::State& state)
{
    DrawAndEncodeFloor(state, "png");
}
void ExportPng(benchmark::State& state)
{
    ExportTemplate(state, QStringLiteral("png"));
}
void DrawAndEncodeJpeg(benchmark::State& state)
{
    DrawAndEncodeFloor(state, "jpeg");
}
void ExportJpeg(benchmark::State& state)
{
    ExportTemplate(state, QStringLiteral("jpg"));
}
} // namespace

BENCHMARK(DrawAndEncodePng)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExportPng)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawAndEncodeJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExportJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
