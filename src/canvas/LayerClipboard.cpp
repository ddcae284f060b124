/*
 * Moves layers between the editor and the system clipboard. Copy turns the selected layers into
 * their <item> text with FormatLayerItem, and Cut copies and then pushes one RemoveLayerCommand.
 * Paste reads the items back with ReadLayerItems and drops Video and RSS layers that the
 * one-of-each rule refuses. It then shrinks and clamps the rest into the template, shifts the
 * whole set while it would cover identical layers, renames them and pushes them as one
 * AddLayerCommand. Every entry point does nothing outside Template Design mode or without a
 * document.
 */
#include "LayerClipboard.h"

#include "ObjectOperations.h"
#include "commands/AddLayerCommand.h"
#include "commands/RemoveLayerCommand.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"
#include "templatefile/TemplateFile.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>
#include <map>

namespace
{
// Template pixels.
constexpr int kPasteOffset = 10;

// The shared gate of the copy, cut and paste operations: editing needs Template Design mode and an
// open document.
bool CanEdit(const CEditorContext& context)
{
    return context.mode == ModeTemplateDesign && context.document;
}

// A pasted layer counts as lying on an existing one only when both kind and template rectangle are
// equal; an overlap alone does not count.
bool SamePlaceTaken(const CObjectLayerList& layers, const CObjectLayer& pasted)
{
    return std::any_of(layers.begin(), layers.end(),
                       [&pasted](const auto& layer) {
                           return layer->kind == pasted.kind &&
                                  layer->template_rect == pasted.template_rect;
                       });
}

// The layer moved by (dx, dy) template pixels and kept inside the template, its size kept.
void MoveInTemplate(CObjectLayer& layer, const CanvasScale& scale, int dx, int dy)
{
    const Rect& t = layer.template_rect;
    // The sums are done in 64 bits so a large offset cannot overflow. A layer wider than the
    // template gets a negative upper bound, which the max turns into 0. Example: template 1920
    // wide, left 1900, width 100, dx 10 gives min(1910, 1820) = 1820.
    std::int64_t left = std::int64_t{t.left} + dx;
    std::int64_t top = std::int64_t{t.top} + dy;
    left = std::max<std::int64_t>(0, std::min(left, scale.template_width - t.Width()));
    top = std::max<std::int64_t>(0, std::min(top, scale.template_height - t.Height()));
    // An unchanged position calls nothing, so a layer already in place is left untouched.
    if (left != t.left || top != t.top)
        layer.SetTemplateRect(t.Offset(left - t.left, top - t.top), scale, 0);
}
} // namespace

std::unique_ptr<QMimeData> LayerMimeData(const std::vector<const CObjectLayer*>& layers)
{
    QByteArray items;
    for (const CObjectLayer* layer : layers)
        items += FormatLayerItem(*layer);
    auto data = std::make_unique<QMimeData>();
    // The same bytes go out under the editor's private type and, as UTF-8, as plain text for other
    // programs.
    data->setData(QString::fromLatin1(kLayerMimeType), items);
    data->setText(QString::fromUtf8(items));
    return data;
}

std::unique_ptr<QMimeData> LayerMimeData(const CObjectLayer& layer)
{
    return LayerMimeData(std::vector<const CObjectLayer*>{&layer});
}

bool CopySelectedLayer(CEditorContext& context)
{
    if (!CanEdit(context) || context.document->layers->GetSelected() == nullptr)
        return false;
    const std::vector<CObjectLayer*> selected = context.document->layers->SelectedLayers();
    QGuiApplication::clipboard()->setMimeData(
        LayerMimeData({selected.begin(), selected.end()}).release());
    return true;
}

bool CutSelectedLayer(CEditorContext& context)
{
    if (!CopySelectedLayer(context))
        return false;
    TemplateDocument& document = *context.document;
    document.Push(
        std::make_unique<RemoveLayerCommand>(document, document.layers->SelectedLayers()));
    return true;
}

bool PasteLayer(CEditorContext& context)
{
    return PasteLayerFrom(context, QGuiApplication::clipboard()->mimeData());
}

bool PasteLayerFrom(CEditorContext& context, const QMimeData* data)
{
    const QString type = QString::fromLatin1(kLayerMimeType);
    if (!CanEdit(context) || data == nullptr || !data->hasFormat(type))
        return false;
    TemplateDocument& document = *context.document;
    CObjectLayerList& layers = *document.layers;
    const CanvasScale& scale = layers.Scale();
    std::vector<std::unique_ptr<CObjectLayer>> pasted;
    // The counts start from the layers already in the template and grow with each accepted paste,
    // so a second pasted Video is refused even in a template without one.
    int videos = layers.CountKind(KindVideo);
    int feeds = layers.CountKind(KindRss);
    for (std::unique_ptr<CObjectLayer>& layer : ReadLayerItems(data->data(type), scale))
    {
        // At most one Video and one RSS layer, counting those pasted with it.
        int& existing = layer->kind == KindVideo ? videos : feeds;
        // `existing` binds to the feeds count for any kind other than Video, but it is read and
        // raised only for RSS.
        if ((layer->kind == KindVideo || layer->kind == KindRss) &&
            RefusesAnother(context, layer->kind, existing))
            continue;
        if (layer->kind == KindVideo || layer->kind == KindRss)
            ++existing;
        // A layer from a larger template is scaled down, proportions kept, until it fits this
        // one.
        const Rect& t = layer->template_rect;
        if (t.Width() > scale.template_width || t.Height() > scale.template_height)
        {
            // Example: a 3840×1080 layer pasted into a 1920×1080 template gives a factor of
            // min(0.5, 1.0) = 0.5 and a 1920×540 rectangle at the origin; each side stays at least
            // 1.
            const double factor = std::min(static_cast<double>(scale.template_width) / t.Width(),
                                           static_cast<double>(scale.template_height) / t.Height());
            const auto width =
                std::max<std::int64_t>(1, static_cast<std::int64_t>(t.Width() * factor));
            const auto height =
                std::max<std::int64_t>(1, static_cast<std::int64_t>(t.Height() * factor));
            layer->SetTemplateRect(Rect{0, 0, SaturateToInt32(width), SaturateToInt32(height)},
                                   scale, 1);
        }
        // A zero move still clamps a layer lying partly outside this template back inside it.
        MoveInTemplate(*layer, scale, 0, 0);
        pasted.push_back(std::move(layer));
    }
    if (pasted.empty())
        return false;
    // While an identical layer lies where a pasted one would, the whole paste steps down and
    // right, in the template pixels the property popup and the file show.
    const auto takenByAny = [&layers, &pasted]
    {
        return std::any_of(pasted.begin(), pasted.end(),
                           [&layers](const auto& layer) { return SamePlaceTaken(layers, *layer); });
    };
    // There is at most one round per existing layer, so the search always ends; with no layers, no
    // round runs.
    for (int step = 0; step < layers.GetCount() && takenByAny(); ++step)
    {
        bool moved = false;
        for (const auto& layer : pasted)
        {
            const Rect before = layer->template_rect;
            MoveInTemplate(*layer, scale, kPasteOffset, kPasteOffset);
            moved = moved || layer->template_rect != before;
        }
        if (!moved)
            break; // the corner of the canvas: no further place
    }
    // Per kind, the first pasted layer takes the list's next free number and later ones count on
    // from it, since the pasted layers are not in the list yet.
    std::map<std::int32_t, std::int32_t> numbers;
    for (const auto& layer : pasted)
    {
        const auto next = numbers.try_emplace(layer->kind, layers.NextNumber(layer->kind)).first;
        layer->SetName(MakeLayerName(layer->kind, next->second++));
    }
    // One command for all pasted layers, so Undo removes the whole paste at once.
    document.Push(std::make_unique<AddLayerCommand>(document, std::move(pasted)));
    return true;
}
