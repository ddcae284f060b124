// Opening the template gallery (the library listed and the first paint, which reads the thumbnails
// of the cells shown) with 20 and with 2,000 saved templates: the larger library may cost at most
// three times as much.
#include "BenchTemplates.h"
#include "dialogs/CPopUpDlg.h"
#include "dialogs/CTemplateItemsGridCtrl.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/DataFolders.h"
#include "model/CObjectLayerList.h"
#include "render/CMemDC.h"
#include "render/DrawPrimitives.h"
#include "templatefile/TemplateFile.h"
#include "templatefile/TemplateThumbnail.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace
{
// The gallery where the Open Template popup puts it, painted as the popup paints it.
class GalleryHost final : public QWidget
{
public:
    GalleryHost()
    {
        resize(696, 626);
        gallery = new CTemplateItemsGridCtrl(GetEditorContext(), this);
        gallery->PlaceAt(AsQRect(CPopUpDlg::kGalleryArea));
    }

    CTemplateItemsGridCtrl* gallery; // a child of the host

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        CMemDC dc(painter, event->rect());
        FillRectDC(&dc, 0xF0F0F0, 0, 0, width(), height(), 255);
        gallery->PaintInto(dc);
    }
};

// A library of `count` copies of one template of a dozen layers with its thumbnail, under names
// in no particular order.
bool PrepareLibrary(int count)
{
    QDir(GetDataRoot()).removeRecursively();
    PrepareDataFolders();
    FillTemplate(12);
    const QString first = GetTemplateFolder() + QStringLiteral("/Template first.tmplt");
    if (!WriteTemplateFile(first, Doc(), DocLayers()) ||
        !MakeTemplateThumbnail(*GetEditorContext().document->layers, first,
                               GetEditorContext().Thumbnails()))
        return false;
    GetEditorContext().document->layers->RemoveAll();
    for (int i = 1; i < count; ++i)
    {
        const QString path =
            GetTemplateFolder() + QStringLiteral("/Template %1.tmplt").arg((i * 7919) % 100003);
        if (!QFile::copy(first, path) ||
            !QFile::copy(ThumbnailPathOf(first, GetTemplateThumbnailFolder()),
                         ThumbnailPathOf(path, GetTemplateThumbnailFolder())))
            return false;
    }
    return true;
}

void OpenGallery(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    if (!PrepareLibrary(count))
    {
        state.SkipWithError("the library could not be written");
        return;
    }
    QImage surface(696, 626, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
    {
        GalleryHost host;
        host.gallery->LoadTemplates();
        host.render(&surface);
        benchmark::DoNotOptimize(surface.constBits());
        if (host.gallery->GetItemCount() != count || !host.gallery->GetItem(0)->thumbnail)
        {
            state.SkipWithError("the gallery did not show the library");
            break;
        }
    }
    QDir(GetDataRoot()).removeRecursively();
}
} // namespace

BENCHMARK(OpenGallery)->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond);
