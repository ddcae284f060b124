/*
 * Carries out the align, distribute and same-size commands on the selected layers. Taking picks
 * the selected layers that are not Wallpapers. Arrange works out a target rectangle for each
 * movable layer into a map and keeps only the layers whose rectangle really changes. It then
 * pushes one LayerEditCommand that applies the map, so the whole arrangement undoes as one step.
 * Alignment uses the box around the taken layers, or the template for a single layer, and
 * same-size copies the current layer's width or height within each layer's kind rules.
 */
#include "ArrangeOperations.h"

#include "CanvasCommandId.h"

#include "commands/LayerEditCommand.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace
{
// Locked layers still count toward the box and the distribution span but are never moved.
bool Movable(const CObjectLayer& layer)
{
    return layer.locked == 0 && layer.kind != KindWallpaper;
}

// The selected layers that take part: all but the Wallpapers.
std::vector<CObjectLayer*> Taking(const CEditorContext& context)
{
    std::vector<CObjectLayer*> taking;
    if (!context.document)
        return taking;
    for (CObjectLayer* layer : context.document->layers->SelectedLayers())
    {
        if (layer->kind != KindWallpaper)
            taking.push_back(layer);
    }
    return taking;
}

std::int64_t Width(const Rect& r)
{
    return r.Width();
}
std::int64_t Height(const Rect& r)
{
    return r.Height();
}

// A box of that size at (left, top), pushed back inside the template and shrunk where larger.
Rect Inside(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
            const TemplateHeader& header)
{
    // The size is limited first so that the position range 0..template-size never inverts; with a
    // template 1920 wide, a box 300 wide at left 1700 moves to left 1620.
    width = std::clamp<std::int64_t>(width, 1, header.template_width);
    height = std::clamp<std::int64_t>(height, 1, header.template_height);
    left = std::clamp<std::int64_t>(left, 0, header.template_width - width);
    top = std::clamp<std::int64_t>(top, 0, header.template_height - height);
    return MakeRect(left, top, left + width, top + height);
}

// A size that keeps the layer's rules: a Video its ratio, a news feed twice as wide as high.
void KeepRules(const CObjectLayer& layer, std::int64_t& width, std::int64_t& height,
               bool widthLeads)
{
    // The factor is width over height: with factor 1.5 and width 300 leading, height becomes 200;
    // a factor of zero or less leaves a Video's size free.
    const float factor = AspectRatioFactor(layer.aspect_index);
    if (layer.kind == KindVideo && factor > 0.0f)
    {
        if (widthLeads)
            height = RoundHalfUp(static_cast<double>(width) / factor);
        else
            width = RoundHalfUp(static_cast<double>(height) * factor);
    }
    // A news feed narrower than 2:1 is brought to exactly 2:1, while wider ones stay; width 301
    // leading gives height 150 through integer halving.
    if (layer.kind == KindRss && width < 2 * height)
    {
        if (widthLeads)
            height = width / 2;
        else
            width = 2 * height;
    }
}

// The rules kept, and the size no larger than the template: a side that does not fit shrinks and
// the other follows it.
void KeepRulesInside(const CObjectLayer& layer, std::int64_t& width, std::int64_t& height,
                     bool widthLeads, const TemplateHeader& header)
{
    KeepRules(layer, width, height, widthLeads);
    // After the width shrinks, the rules are applied again with width leading, and the height
    // check may then shrink it further; a news feed of 2000x1000 on a 1920x1080 template becomes
    // 1920x960.
    if (width > header.template_width)
    {
        width = header.template_width;
        KeepRules(layer, width, height, true);
    }
    if (height > header.template_height)
    {
        height = header.template_height;
        KeepRules(layer, width, height, false);
    }
}

// Equal gaps between neighbours along one axis; the first and the last stay.
void Distribute(std::vector<CObjectLayer*> layers, bool horizontal,
                std::unordered_map<CObjectLayer*, Rect>& placed)
{
    const auto low = [horizontal](const Rect& r) -> std::int64_t
    {
        return horizontal ? r.left : r.top;
    };
    const auto size = [horizontal](const Rect& r) -> std::int64_t
    {
        return horizontal ? Width(r) : Height(r);
    };
    // Sorted by leading edge; stable, so layers with equal edges keep their selection order.
    std::stable_sort(layers.begin(), layers.end(),
                     [&low](const CObjectLayer* a, const CObjectLayer* b)
                     { return low(a->template_rect) < low(b->template_rect); });
    const Rect& first = layers.front()->template_rect;
    const Rect& last = layers.back()->template_rect;
    // Example: layers at x 0, 150 and 500, each 100 wide, give a span of 600, free 300 and 2 gaps,
    // so the middle layer goes to 0+100+150 = 250; overlapping layers make free negative.
    const std::int64_t span = low(last) + size(last) - low(first);
    std::int64_t sizes = 0;
    for (const CObjectLayer* layer : layers)
        sizes += size(layer->template_rect);
    const std::int64_t free = span - sizes;
    const std::int64_t gaps = static_cast<std::int64_t>(layers.size()) - 1;
    std::int64_t at = low(first);
    for (std::size_t i = 0; i < layers.size(); ++i)
    {
        const Rect& r = layers[i]->template_rect;
        // The free space shared out exactly: gap i ends at round(free × i / gaps).
        const std::int64_t before =
            RoundHalfUp(static_cast<double>(free) * static_cast<double>(i) / gaps);
        const std::int64_t position = at + before;
        // First and last stay as anchors; a locked middle layer keeps its place, but its size
        // still advances at, so the others are spaced as if it had moved.
        if (i > 0 && i + 1 < layers.size() && Movable(*layers[i]))
            placed[layers[i]] =
                horizontal ? r.Offset(position - r.left, 0) : r.Offset(0, position - r.top);
        at += size(r);
    }
}
} // namespace

bool CanArrange(const CEditorContext& context, Arrangement arrangement)
{
    // Distribution needs three layers, since the two end layers never move; every other
    // arrangement needs one.
    const std::size_t count = Taking(context).size();
    if (arrangement == Arrangement::DistributeHorizontally ||
        arrangement == Arrangement::DistributeVertically)
        return count >= 3;
    return count >= 1;
}

void Arrange(CEditorContext& context, Arrangement arrangement)
{
    if (!CanArrange(context, arrangement))
        return;
    TemplateDocument& document = *context.document;
    const std::vector<CObjectLayer*> layers = Taking(context);
    // Aligned with the box around the layers; a layer alone with the template.
    Rect box{0, 0, document.template_width, document.template_height};
    if (layers.size() > 1)
    {
        box = layers.front()->template_rect;
        for (const CObjectLayer* layer : layers)
        {
            const Rect& r = layer->template_rect;
            box = Rect{std::min(box.left, r.left), std::min(box.top, r.top),
                       std::max(box.right, r.right), std::max(box.bottom, r.bottom)};
        }
    }
    // The reference for SameWidth and SameHeight: the selected layer, or the last taken layer when
    // none is selected or the selected one is a Wallpaper.
    const CObjectLayer* current = document.layers->GetSelected();
    if (current == nullptr || current->kind == KindWallpaper)
        current = layers.back();
    std::unordered_map<CObjectLayer*, Rect> placed;
    switch (arrangement)
    {
    case Arrangement::DistributeHorizontally:
    case Arrangement::DistributeVertically:
        Distribute(layers, arrangement == Arrangement::DistributeHorizontally, placed);
        break;
    default:
        for (CObjectLayer* layer : layers)
        {
            if (!Movable(*layer))
                continue;
            const Rect& r = layer->template_rect;
            std::int64_t left = r.left, top = r.top, width = Width(r), height = Height(r);
            switch (arrangement)
            {
            case Arrangement::AlignLeft:
                left = box.left;
                break;
            case Arrangement::AlignCentre:
                // Integer halving: with a box from 0 to 1000 and a width of 301, left becomes 349.
                left = box.left + (Width(box) - width) / 2;
                break;
            case Arrangement::AlignRight:
                left = box.right - width;
                break;
            case Arrangement::AlignTop:
                top = box.top;
                break;
            case Arrangement::AlignMiddle:
                top = box.top + (Height(box) - height) / 2;
                break;
            case Arrangement::AlignBottom:
                top = box.bottom - height;
                break;
            case Arrangement::SameWidth:
                width = Width(current->template_rect);
                KeepRulesInside(*layer, width, height, true, document);
                break;
            case Arrangement::SameHeight:
                height = Height(current->template_rect);
                KeepRulesInside(*layer, width, height, false, document);
                break;
            default:
                break;
            }
            // Every result is clamped inside the template, so it can miss the exact box edge.
            placed[layer] = Inside(left, top, width, height, document);
        }
        break;
    }
    std::vector<CObjectLayer*> changing;
    for (CObjectLayer* layer : layers)
    {
        const auto found = placed.find(layer);
        // Unchanged rectangles are dropped, so an arrangement that moves nothing pushes no undo
        // step.
        if (found != placed.end() && found->second != layer->template_rect)
            changing.push_back(layer);
    }
    if (changing.empty())
        return;
    // The scale is captured now and handed over with each stored rectangle when the command
    // applies them.
    const CanvasScale scale = document.layers->Scale();
    document.Push(std::make_unique<LayerEditCommand>(
        document, changing,
        [placed = std::move(placed), scale](CObjectLayer& layer)
        { layer.SetTemplateRect(placed.at(&layer), scale, 1); }));
}

const std::vector<ArrangeCommand>& ArrangeCommands()
{
    // Built once on first use; each entry ties a canvas command id to its arrangement.
    static const std::vector<ArrangeCommand> commands = {
        {CommandAlignLeft, Arrangement::AlignLeft, 122},
        {CommandAlignCentre, Arrangement::AlignCentre, 123},
        {CommandAlignRight, Arrangement::AlignRight, 124},
        {CommandAlignTop, Arrangement::AlignTop, 125},
        {CommandAlignMiddle, Arrangement::AlignMiddle, 126},
        {CommandAlignBottom, Arrangement::AlignBottom, 127},
        {CommandDistributeHorizontally, Arrangement::DistributeHorizontally, 128},
        {CommandDistributeVertically, Arrangement::DistributeVertically, 129},
        {CommandSameWidth, Arrangement::SameWidth, 130},
        {CommandSameHeight, Arrangement::SameHeight, 131},
    };
    return commands;
}

bool StartsArrangeGroup(Arrangement arrangement)
{
    // These two each open a new group, splitting the table into aligns, distributes and same
    // sizes.
    return arrangement == Arrangement::DistributeHorizontally ||
           arrangement == Arrangement::SameWidth;
}
