/*
 * Carries out the canvas's object commands: adding a layer of a kind, copying, deleting, locking
 * and editing properties. Each operation reads the context's current document, checks its
 * precondition and turns the change into at most one command pushed on the document's undo stack.
 * Adding and copying go through RefusesAnother, which shows a notice and blocks a second Video or
 * RSS layer. Operations that show a popup check afterwards that the document and the layer are
 * still there before pushing.
 */
#include "ObjectOperations.h"

#include "commands/AddLayerCommand.h"
#include "commands/LayerEditCommand.h"
#include "commands/LayerFlagCommand.h"
#include "commands/RemoveLayerCommand.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/Prompts.h"
#include "model/CObjectLayerList.h"
#include "strings/CStringRSCHelper.h"

#include <algorithm>

namespace
{
constexpr int kPlacementTries = 50;

struct Size
{
    std::int64_t width;
    std::int64_t height;
};

// The default size in canvas pixels. On a landscape canvas it comes from the width alone. Example:
// W=1024, H=768 gives Text 300×100, Video 600×338 (337.5 rounded), RSS 400×50 and any other kind
// 200×200.
Size DefaultSize(const TemplateDocument& document, std::int32_t kind)
{
    const std::int64_t W = document.canvas_width;
    const std::int64_t H = document.canvas_height;
    if (H < W)
    {
        switch (kind)
        {
        case KindText:
            return {W * 300 / 1024, W * 300 / 3072};
        case KindVideo:
        {
            const std::int64_t width = W * 600 / 1024;
            return {width, TruncateToInt32(static_cast<double>(width) * 9 / 16 + 0.5)};
        }
        case KindRss:
            return {W * 400 / 1024, W * 400 / 8192};
        default:
            return {W * 200 / 1024, W * 200 / 1024};
        }
    }
    // On a square or portrait canvas, Text, RSS and the other kinds take larger shares of the
    // width, and Video is sized from the template instead.
    switch (kind)
    {
    case KindText:
        return {W * 600 / 1024, W * 600 / 3072};
    case KindVideo:
    {
        // Video takes two thirds of the template width at 16:9, then each side is scaled into
        // canvas pixels; the max with 1 prevents division by zero. Example: template 1080×1920 and
        // canvas 540×960 give V=720 and a height of 405, so 360×203 (202.5 rounded).
        const double T = std::max(document.template_width, 1);
        const double TH = std::max(document.template_height, 1);
        const double V = TruncateToInt32(T * 1280 / 1920 + 0.5);
        const double videoHeight = TruncateToInt32(V * 9 / 16 + 0.5);
        return {TruncateToInt32(V * static_cast<double>(W) / T + 0.5),
                TruncateToInt32(static_cast<double>(H) * videoHeight / TH + 0.5)};
    }
    case KindRss:
        return {W * 600 / 1024, W * 600 / 8192};
    default:
        return {W * 400 / 1024, W * 400 / 1024};
    }
}

// Only top-left corners are compared, so the placement search rejects a corner that an existing
// layer starts on, while an overlap alone is allowed.
bool CornerTaken(const CObjectLayerList& layers, std::int64_t x, std::int64_t y)
{
    return std::any_of(layers.begin(), layers.end(),
                       [x, y](const auto& layer)
                       { return layer->display_rect.left == x && layer->display_rect.top == y; });
}

} // namespace

// Only a second Video or a second RSS layer is refused. The notice is shown here, so callers just
// stop or skip.
bool RefusesAnother(CEditorContext& context, std::int32_t kind, int existing)
{
    int message = 0;
    if (kind == KindVideo && existing > 0)
        message = 54;
    else if (kind == KindRss && existing > 0)
        message = 55;
    if (message == 0)
        return false;
    context.GetPrompts().Notice(GetString(message));
    return true;
}

Rect PlaceNewObject(TemplateDocument& document, std::int32_t kind)
{
    const std::int64_t W = document.canvas_width;
    const std::int64_t H = document.canvas_height;
    // A Wallpaper always covers the whole canvas.
    if (kind == KindWallpaper)
        return MakeRect(0, 0, W, H);
    const Size size = DefaultSize(document, kind);
    std::int64_t x = 0;
    std::int64_t y = 0;
    // Up to 50 random corners are tried, each at 1% to 69% of its side for non-negative draws. A
    // corner is rejected when the object would reach or pass an edge, or when a layer already
    // starts there.
    for (int attempt = 0; attempt < kPlacementTries; ++attempt)
    {
        const std::int64_t r1 = document.Random().Next();
        const std::int64_t r2 = document.Random().Next();
        x = (r1 % 69 + 1) * W / 100;
        y = H * (r2 % 69 + 1) / 100;
        if (x + size.width >= W || y + size.height >= H)
            continue;
        if (CornerTaken(*document.layers, x, y))
            continue;
        break;
    }
    // This test uses > where the loop used >=. A final corner that just touches an edge or is
    // taken therefore stands; only an object passing an edge falls back to the origin, sized by
    // the canvas's shorter side: 16:9 for Video, square otherwise. Example: a 1024×768 canvas
    // gives Video 768×432.
    if (x + size.width > W || y + size.height > H)
    {
        const std::int64_t s = std::min(W, H);
        return MakeRect(0, 0, s, kind == KindVideo ? s * 9 / 16 : s);
    }
    return MakeRect(x, y, x + size.width, y + size.height);
}

void AddLayerOfKind(CEditorContext& context, std::int32_t kind)
{
    if (!context.document)
        return;
    TemplateDocument& document = *context.document;
    CObjectLayerList& layers = *document.layers;
    // The count covers only layers of the same kind, so the rule bites for Video and RSS alone.
    if (RefusesAnother(context, kind, layers.CountKind(kind)))
        return;
    auto layer = std::make_unique<CObjectLayer>();
    layer->kind = kind;
    layer->fill_colour = 0x00FFFFFF;
    layer->SetDisplayRect(PlaceNewObject(document, kind), layers.Scale(), 0, 0);
    if (kind == KindWallpaper)
    {
        layer->full_image = 1;
        layer->texture_fade = 1;
    }
    if (kind == KindVideo)
        layer->not_editable = 1;
    // The layer is numbered from the list's next free number for its kind before it joins the
    // list.
    layer->SetName(MakeLayerName(kind, layers.NextNumber(kind)));
    if (kind == KindImageText)
        layer->AddDefaultObjects(layers.Scale());
    document.Push(std::make_unique<AddLayerCommand>(document, std::move(layer)));
}

void MakeObjectCopy(CEditorContext& context)
{
    if (!context.document)
        return;
    TemplateDocument& document = *context.document;
    CObjectLayerList& layers = *document.layers;
    CObjectLayer* const source = layers.GetSelected();
    if (source == nullptr)
        return;
    // The selection itself counts: Video and RSS layers are never copied.
    if (RefusesAnother(context, source->kind, layers.CountKind(source->kind)))
        return;
    std::unique_ptr<CObjectLayer> copy = CopyLayer(*source);
    copy->SetName(MakeLayerName(source->kind, layers.NextNumber(source->kind)));

    StyleTypeChange styleChange;
    // An Image+Text source without a style gets a fresh style number, one above the highest of all
    // layers, and the source and copy share it. The source, its old value and the new one go into
    // the same command as the copy.
    if (source->kind == KindImageText && source->style_type == 0)
    {
        std::int32_t highest = 0;
        for (const auto& layer : layers)
            highest = std::max(highest, layer->style_type);
        // Saturating keeps a highest value at the int32 limit from wrapping.
        const std::int32_t shared = SaturateToInt32(std::int64_t{highest} + 1);
        styleChange = {source, source->style_type, shared};
        copy->style_type = shared;
    }

    // The copy is offset by 100 template pixels each way. When that passes the right or bottom
    // edge, it goes to the origin with its size. Example: template 1920×1080, source at 1000,900
    // sized 200×150: the bottom 1150 exceeds 1080, so the copy lands at 0,0 sized 200×150.
    Rect moved = source->template_rect.Offset(100, 100);
    if (moved.right > document.template_width || moved.bottom > document.template_height)
        moved = Rect{0, 0, 0, 0}.WithSizeOf(moved);
    copy->SetTemplateRect(moved, layers.Scale(), 0);
    document.Push(std::make_unique<AddLayerCommand>(document, std::move(copy), styleChange));
}

// Returns the number of layers removed, 0 or 1; a null layer or one not in the list is refused
// before the question.
int DeleteObject(CEditorContext& context, CObjectLayer* layer)
{
    if (layer == nullptr || !context.document || context.document->layers->IndexOf(layer) < 0)
        return 0;
    const QString message = FormatString(26, GetKindName(layer->kind));
    if (!context.GetPrompts().Confirm(message))
        return 0;
    // The popup may have run for a while; delete only a layer that is still there.
    if (!context.document || context.document->layers->IndexOf(layer) < 0)
        return 0;
    context.document->Push(std::make_unique<RemoveLayerCommand>(*context.document, *layer));
    return 1;
}

int DeleteSelectedObject(CEditorContext& context)
{
    if (!context.document)
        return 0;
    const std::vector<CObjectLayer*> selected = context.document->layers->SelectedLayers();
    // With none or one selected, the single-layer path runs on the primary selection.
    if (selected.size() <= 1)
        return DeleteObject(context, context.document->layers->GetSelected());
    // Several layers: one question, one step.
    if (!context.GetPrompts().Confirm(FormatString(132, QString::number(selected.size()))))
        return 0;
    // The popup may have run for a while; delete only layers that are still there.
    std::vector<CObjectLayer*> still;
    for (CObjectLayer* layer : selected)
    {
        if (context.document && context.document->layers->IndexOf(layer) >= 0)
            still.push_back(layer);
    }
    if (still.empty())
        return 0;
    context.document->Push(std::make_unique<RemoveLayerCommand>(*context.document, still));
    return static_cast<int>(still.size());
}

void ToggleLock(CEditorContext& context, CObjectLayer& layer)
{
    ToggleLock(context, std::vector<CObjectLayer*>{&layer}, layer);
}

void ToggleLock(CEditorContext& context, const std::vector<CObjectLayer*>& layers,
                const CObjectLayer& leading)
{
    // As the leading layer goes: all locked, or all unlocked; a Wallpaper is never locked.
    const std::int32_t locked = leading.locked == 0 && leading.kind != KindWallpaper ? 1 : 0;
    // Only layers whose flag differs are collected, and a Wallpaper is left out when locking.
    // Example: an unlocked Text leads, with a locked Image and an unlocked Wallpaper. The target
    // is 1, the Image already has it and the Wallpaper is skipped, so only the Text changes.
    std::vector<CObjectLayer*> changing;
    for (CObjectLayer* layer : layers)
    {
        if (layer->locked != locked && (locked == 0 || layer->kind != KindWallpaper))
            changing.push_back(layer);
    }
    // An unchanged flag pushes nothing: even an empty step would drop the redo history.
    if (!changing.empty())
        context.document->Push(std::make_unique<LayerFlagCommand>(
            *context.document, changing, LayerFlagCommand::Flag::Locked, locked));
}

void EditObjectProperties(CEditorContext& context)
{
    if (!context.document)
        return;
    CObjectLayer* const layer = context.document->layers->GetSelected();
    // Locked layers and Wallpapers open no property popup.
    if (layer == nullptr || layer->locked != 0 || layer->kind == KindWallpaper)
        return;
    const std::int32_t kind = layer->kind;
    const QString title = GetString(17) + QStringLiteral(" (") + GetKindName(kind) + u')';
    // Video and Image+Text have their own popups; every other kind shares the object popup.
    const int popupKind = kind == KindVideo       ? PopupVideoProperty
                          : kind == KindImageText ? PopupImageTextProperty
                                                  : PopupObjectProperty;
    // Shared, so the edit function kept by the command still holds the popup's result after this
    // function returns.
    auto result = std::make_shared<LayerPropertyResult>();
    if (!context.GetPrompts().EditLayerProperties(popupKind, title, *layer, *result))
        return;
    // Checked again after the popup, as in DeleteObject, so a layer removed meanwhile gets no
    // edit.
    if (!context.document || context.document->layers->IndexOf(layer) < 0)
        return;
    // The scale is copied now, so the edit uses the scale as it was when pushed, whenever the
    // command runs it.
    const CanvasScale scale = context.document->layers->Scale();
    auto edit = [result, popupKind, scale](CObjectLayer& target)
    {
        // The objects first, so that the new rectangle refits the ones still in their default
        // place.
        if (popupKind == PopupImageTextProperty && result->edited_copy)
            target.ReplaceObjects(result->edited_copy.get());
        target.SetTemplateRect(result->template_rect, scale, 1);
        // Only the Video popup's aspect choice is applied; other popups leave aspect_index
        // unchanged.
        if (popupKind == PopupVideoProperty)
            target.aspect_index = result->aspect_index;
    };
    context.document->Push(
        std::make_unique<LayerEditCommand>(*context.document, *layer, std::move(edit)));
}
