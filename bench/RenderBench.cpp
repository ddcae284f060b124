// Composing the canvas against a floor of the same translucent fills, frames and labels drawn with
// bare QPainter calls, and making a thumbnail.
#include "BenchTemplates.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/DataFolders.h"
#include "model/CObjectLayerList.h"
#include "render/CGdipTextHelper2.h"
#include "render/CanvasRenderer.h"
#include "render/DrawPrimitives.h"
#include "templatefile/TemplateThumbnail.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace
{
// The size of the picture that every benchmark here draws into.
constexpr int kCanvasWidth = 1280;
constexpr int kCanvasHeight = 720;

// Each call makes a fresh white picture, always outside the timed loops.
QImage CanvasImage()
{
    QImage image(kCanvasWidth, kCanvasHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// Layers named as the editor names them, the first one selected.
void PrepareCanvas(int layers)
{
    FillTemplate(layers);
    CObjectLayerList& list = *GetEditorContext().document->layers;
    int number = 1;
    // Names read the kind name and a number padded to two digits: layer 7 gets "07", and layer 123
    // keeps all three digits.
    for (const auto& layer : list)
        layer->name =
            GetKindName(layer->kind) + QStringLiteral(" %1").arg(number++, 2, 10, QLatin1Char('0'));
    list.SelectIndex(0);
    GetEditorContext().layer_alpha = 50;
}

void DrawCanvasBench(benchmark::State& state)
{
    PrepareCanvas(static_cast<int>(state.range(0)));
    QImage image = CanvasImage();
    for (auto _ : state)
    {
        // A painter per iteration puts its begin and end inside the timing.
        QPainter painter(&image);
        DrawCanvas(painter, kCanvasWidth, kCanvasHeight, DocLayers(), GetEditorContext().Paint());
    }
    // Emptying the layers leaves the next benchmark to fill its own template.
    GetEditorContext().document->layers->RemoveAll();
}

// The same picture with nothing but QPainter: background, boxes, frames, labels, selection.
void BarePainterFloor(benchmark::State& state)
{
    PrepareCanvas(static_cast<int>(state.range(0)));
    const CObjectLayerList& layers = *GetEditorContext().document->layers;
    // The font is taken once, outside the loop, at a resolution of 96.
    const QFont& font = GetEditorContext().object_text_helper->FontForResolution(96);
    QImage image = CanvasImage();
    const QColor background(225, 225, 225);
    // Alpha 127 of 255 makes the frames and the text half transparent, as are the fills below
    // them.
    const QColor black(0, 0, 0, 127);
    for (auto _ : state)
    {
        QPainter painter(&image);
        painter.fillRect(image.rect(), background);
        painter.setFont(font);
        painter.setPen(black);
        for (const auto& layer : layers)
        {
            const Rect& r = layer->display_rect;
            // Rect's right and bottom become the QRect's width and height, so QRect's right() and
            // bottom() are one less than them.
            const QRect box(r.left, r.top, r.right - r.left, r.bottom - r.top);
            painter.fillRect(box, ToQColor(KindColor(layer->kind), 127));
            // The four one-pixel edges run through r.right and r.bottom themselves: for a box at
            // 10, 20 of 100 x 50, the top row spans x 10 to 110, the bottom row is y 70, and the
            // side columns are x 10 and x 110 from y 21 to 69.
            painter.fillRect(QRect(box.left(), box.top(), box.width() + 1, 1), black);
            painter.fillRect(QRect(box.left(), box.bottom() + 1, box.width() + 1, 1), black);
            painter.fillRect(QRect(box.left(), box.top() + 1, 1, box.height() - 1), black);
            painter.fillRect(QRect(box.right() + 1, box.top() + 1, 1, box.height() - 1), black);
            // TextDontClip lets a long name run past its box; the half-pixel shift moves the label
            // down.
            painter.drawText(QRectF(box).translated(0, 0.5), Qt::TextDontClip, layer->name);
        }
    }
    GetEditorContext().document->layers->RemoveAll();
}

void MakeThumbnailBench(benchmark::State& state)
{
    PrepareCanvas(static_cast<int>(state.range(0)));
    // The data folders are made before the first thumbnail is written.
    PrepareDataFolders();
    const QString templatePath = QStringLiteral("/bench/Benchmark.tmplt");
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeTemplateThumbnail(
            *GetEditorContext().document->layers, templatePath, GetEditorContext().Thumbnails()));
    GetEditorContext().document->layers->RemoveAll();
}
} // namespace

BENCHMARK(DrawCanvasBench)
    ->Name("DrawCanvas")
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BarePainterFloor)
    ->Name("BarePainterFloor")
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(MakeThumbnailBench)
    ->Name("MakeTemplateThumbnail")
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
