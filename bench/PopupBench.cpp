// Opening each popup kind as the user sees it: made, laid out with its pictures, fonts, values and
// window shape, shown and painted once.
#include "BenchTemplates.h"
#include "dialogs/CPopUpDlg.h"
#include "editor/CEditorContext.h"
#include "model/CObjectLayer.h"
#include "model/CTemplateObject.h"
#include "strings/CStringRSCHelper.h"

#include <QPixmap>

#include <benchmark/benchmark.h>

namespace
{
std::unique_ptr<CObjectLayer> MakeLayer(std::int32_t kind, const Rect& templateRect)
{
    auto layer = std::make_unique<CObjectLayer>();
    layer->kind = kind;
    layer->SetTemplateRect(templateRect, DocScale(), 0);
    if (kind == KindImageText)
        layer->AddDefaultObjects(DocScale());
    return layer;
}

// Each argument is a popup kind. The layer, title and message are made once outside the timing,
// and each iteration makes, fills, shows, grabs and hides a fresh popup.
void OpenPopup(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    CEditorContext& context = GetEditorContext();
    // Video and object property popups get a layer of their own kind; every other kind gets an
    // Image+Text layer, which AddDefaultObjects fills.
    const auto layer = MakeLayer(kind == PopupVideoProperty    ? KindVideo
                                 : kind == PopupObjectProperty ? KindImage
                                                               : KindImageText,
                                 Rect{0, 0, 1280, 720});
    const QString title = kind <= PopupNotice ? GetString(57) : GetString(17);
    const QString message = kind <= PopupNotice ? GetString(31) : QString();
    for (auto _ : state)
    {
        CPopUpDlg popup(context);
        popup.SetKind(kind, title, message);
        if (kind >= PopupObjectProperty && kind <= PopupImageTextProperty)
            popup.SetPropertyLayer(*layer);
        // GetAt(1) reads the second of the Image+Text layer's default objects.
        if (kind == PopupTemplateObjectProperty)
            popup.SetPropertyObject(*layer, *layer->objects->GetAt(1));
        popup.show();
        // grab renders the shown popup into a pixmap, so the first paint falls inside the timing.
        const QPixmap painted = popup.grab();
        benchmark::DoNotOptimize(painted.cacheKey());
        popup.hide();
    }
}
} // namespace

// DenseRange(1, 8) runs kinds 1 through 8, each as its own benchmark.
BENCHMARK(OpenPopup)->Name("OpenPopup")->DenseRange(1, 8)->Unit(benchmark::kMillisecond);
