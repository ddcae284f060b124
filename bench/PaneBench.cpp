// The layer pane at 10 and at 10,000 layers: a paint and a scroll step must cost about the same,
// and a reorder drop must grow no faster than the number of layers.
#include "BenchTemplates.h"
#include "canvas/CLayerItemsListCtrl.h"
#include "canvas/CViewLayerWnd.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// The pane of a template of `layers` layers, shown, the second row selected, on the given tab.
std::unique_ptr<CViewLayerWnd> MakePane(int layers, int tab)
{
    FillTemplate(layers);
    CEditorContext& context = GetEditorContext();
    int number = 1;
    for (const auto& layer : *context.document->layers)
        layer->name =
            GetKindName(layer->kind) + QStringLiteral(" %1").arg(number++, 2, 10, QLatin1Char('0'));
    context.document->ClearUndo();
    context.layer_pane_tab = tab;
    context.document->layers->SelectIndex(context.document->layers->GetCount() - 2);
    auto pane = std::make_unique<CViewLayerWnd>(context);
    pane->show();
    return pane;
}

void EndPane(std::unique_ptr<CViewLayerWnd>& pane)
{
    pane.reset();
    CEditorContext& context = GetEditorContext();
    context.document->ClearUndo();
    context.document->layers->RemoveAll();
    context.layer_pane_tab = TabLayer;
}

void SendMouse(QWidget& widget, QEvent::Type type, QPoint point, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, point, widget.mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

QPoint InRow(int row, int dy)
{
    return QPoint(100, CLayerItemsListCtrl::kTopMargin + row * CLayerItemsListCtrl::kRowPitch + dy);
}

void PaintLayerPane(benchmark::State& state, int tab)
{
    auto pane = MakePane(static_cast<int>(state.range(0)), tab);
    QImage image(pane->size(), QImage::Format_ARGB32_Premultiplied);
    pane->render(&image);
    for (auto _ : state)
    {
        pane->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    EndPane(pane);
}

void PaintLayerTab(benchmark::State& state)
{
    PaintLayerPane(state, TabLayer);
}

void PaintSequenceTab(benchmark::State& state)
{
    PaintLayerPane(state, TabSequence);
}

// One line down or up (where the content is taller than the list) and the repaint of the list.
void ScrollStep(benchmark::State& state)
{
    auto pane = MakePane(static_cast<int>(state.range(0)), TabLayer);
    CLayerItemsListCtrl& list = pane->List();
    QImage image(pane->size(), QImage::Format_ARGB32_Premultiplied);
    pane->render(&image);
    const QRegion strip(list.geometry());
    int direction = 1;
    for (auto _ : state)
    {
        if (!list.ScrollBy(direction * CLayerItemsListCtrl::kLineStep))
            direction = -direction;
        pane->render(&image, QPoint(), strip);
        benchmark::DoNotOptimize(image.constBits());
    }
    EndPane(pane);
}

// Row 0 dragged into the lower half of row 2: the mouse handling and the command it pushes. The
// step is undone outside the timing.
void ReorderDrop(benchmark::State& state, int tab)
{
    const int layers = static_cast<int>(state.range(0));
    auto pane = MakePane(layers, tab);
    CLayerItemsListCtrl& list = pane->List();
    CEditorContext& context = GetEditorContext();
    for (auto _ : state)
    {
        SendMouse(list, QEvent::MouseButtonPress, InRow(0, 25), Qt::LeftButton);
        SendMouse(list, QEvent::MouseMove, InRow(2, 40), Qt::LeftButton);
        SendMouse(list, QEvent::MouseButtonRelease, InRow(2, 40), Qt::NoButton);
        state.PauseTiming();
        if (context.document->undo_stack->index() != 1)
            state.SkipWithError("the drop did not reorder");
        context.document->Undo();
        state.ResumeTiming();
    }
    state.SetComplexityN(layers);
    EndPane(pane);
}

void ReorderDropLayerTab(benchmark::State& state)
{
    ReorderDrop(state, TabLayer);
}

void ReorderDropSequenceTab(benchmark::State& state)
{
    ReorderDrop(state, TabSequence);
}
} // namespace

BENCHMARK(PaintLayerTab)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintSequenceTab)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScrollStep)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReorderDropLayerTab)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ReorderDropSequenceTab)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);
