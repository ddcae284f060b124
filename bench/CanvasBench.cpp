// One drag step on the canvas (a mouse move of one layer and the repaint it causes) against a full
// DrawCanvas of the same template in the same state (a layer selected and dragged, so the guides
// show).
#include "BenchTemplates.h"
#include "canvas/CViewTemplateWnd.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"
#include "render/CanvasRenderer.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace
{
// The template with its layers named, and the layer to drag: the topmost one, which has nothing
// above it to catch the press (an Image+Text layer in these templates, movable and free).
CObjectLayer* PrepareTemplate(int layers)
{
    FillTemplate(layers);
    CObjectLayerList& list = *GetEditorContext().document->layers;
    int number = 1;
    for (const auto& layer : list)
        layer->SetName(MakeLayerName(layer->kind, number++));
    GetEditorContext().layer_alpha = 50;
    return list.GetAt(list.GetCount() - 1);
}

void SendMouse(QWidget& widget, QEvent::Type type, QPoint point, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(point), widget.mapToGlobal(QPointF(point)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void DragStep(benchmark::State& state)
{
    CObjectLayer* layer = PrepareTemplate(static_cast<int>(state.range(0)));
    CViewTemplateWnd view(GetEditorContext());
    view.show();
    while (view.windowHandle() == nullptr || !view.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const Rect& r = layer->display_rect;
    const QPoint grab((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    SendMouse(view, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    if (!view.IsDragging() || GetEditorContext().document->layers->GetDragTarget() != layer)
    {
        state.SkipWithError("the press did not start a drag of the layer");
        return;
    }
    // Back and forth, toward the middle of the canvas so that no border stops the layer.
    const QPoint toward(grab.x() < 640 ? 9 : -9, grab.y() < 360 ? 4 : -4);
    int step = 0;
    for (auto _ : state)
    {
        const QPoint point = grab + (step % 2 == 0 ? toward : QPoint());
        ++step;
        SendMouse(view, QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton);
        // The repaint of the strip that changed, as the event loop does it.
        QCoreApplication::processEvents();
    }
    if (GetEditorContext().document->undo_stack->count() == 0 && step > 1)
        state.SkipWithError("the layer did not move");
    SendMouse(view, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
    GetEditorContext().document->undo_stack->clear();
}

void FullDrawCanvasWhileDragging(benchmark::State& state)
{
    CObjectLayer* layer = PrepareTemplate(static_cast<int>(state.range(0)));
    CObjectLayerList& list = *GetEditorContext().document->layers;
    list.Select(layer);
    list.SetDragging(1);
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
    {
        QPainter painter(&image);
        DrawCanvas(painter, image.width(), image.height(), DocLayers(), GetEditorContext().Paint());
    }
    list.SetDragging(0);
}
// A view on the template, shown and painted once, as the user sees it before the press.
struct ShownCanvas
{
    explicit ShownCanvas(int layers) : layer(PrepareTemplate(layers)), view(GetEditorContext())
    {
        view.show();
        while (view.windowHandle() == nullptr || !view.windowHandle()->isExposed())
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const Rect& r = layer->display_rect;
        grab = QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    CObjectLayer* layer;
    CViewTemplateWnd view;
    QPoint grab;
};

// A click on a layer that is not selected yet: press, release and the repaints they cause.
void Click(benchmark::State& state)
{
    ShownCanvas canvas(static_cast<int>(state.range(0)));
    CObjectLayerList& list = *GetEditorContext().document->layers;
    for (auto _ : state)
    {
        state.PauseTiming();
        list.Select(list.GetAt(0));
        QCoreApplication::processEvents();
        state.ResumeTiming();
        SendMouse(canvas.view, QEvent::MouseButtonPress, canvas.grab, Qt::LeftButton,
                  Qt::LeftButton);
        QCoreApplication::processEvents();
        SendMouse(canvas.view, QEvent::MouseButtonRelease, canvas.grab, Qt::LeftButton,
                  Qt::NoButton);
        QCoreApplication::processEvents();
    }
    if (list.GetSelected() != canvas.layer)
        state.SkipWithError("the click did not select the layer");
}

// The start of a drag: the press, the first move and their repaints.
void DragStart(benchmark::State& state)
{
    ShownCanvas canvas(static_cast<int>(state.range(0)));
    CObjectLayerList& list = *GetEditorContext().document->layers;
    const QPoint toward(canvas.grab.x() < 640 ? 9 : -9, canvas.grab.y() < 360 ? 4 : -4);
    for (auto _ : state)
    {
        state.PauseTiming();
        list.Select(list.GetAt(0));
        QCoreApplication::processEvents();
        state.ResumeTiming();
        SendMouse(canvas.view, QEvent::MouseButtonPress, canvas.grab, Qt::LeftButton,
                  Qt::LeftButton);
        QCoreApplication::processEvents();
        SendMouse(canvas.view, QEvent::MouseMove, canvas.grab + toward, Qt::NoButton,
                  Qt::LeftButton);
        QCoreApplication::processEvents();
        state.PauseTiming();
        SendMouse(canvas.view, QEvent::MouseButtonRelease, canvas.grab + toward, Qt::LeftButton,
                  Qt::NoButton);
        GetEditorContext().document->Undo();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    GetEditorContext().document->undo_stack->clear();
}

// A full DrawCanvas of the template as it stands (nothing dragged).
void FullDrawCanvas(benchmark::State& state)
{
    PrepareTemplate(static_cast<int>(state.range(0)));
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
    {
        QPainter painter(&image);
        DrawCanvas(painter, image.width(), image.height(), DocLayers(), GetEditorContext().Paint());
    }
}

// The overlay alone (selection frame and the guides of every layer) while a layer is dragged.
void OverlayWhileDragging(benchmark::State& state)
{
    CObjectLayer* layer = PrepareTemplate(static_cast<int>(state.range(0)));
    CObjectLayerList& list = *GetEditorContext().document->layers;
    list.Select(layer);
    list.SetDragging(1);
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
    {
        QPainter painter(&image);
        DrawCanvasOverlay(&painter, DocLayers());
    }
    list.SetDragging(0);
}
} // namespace

BENCHMARK(Click)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(DragStart)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(FullDrawCanvas)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(OverlayWhileDragging)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(DragStep)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(FullDrawCanvasWhileDragging)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
