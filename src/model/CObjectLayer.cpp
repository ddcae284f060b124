/*
 * Keeps one layout area: its two rectangles, the objects it owns and its file fields. The
 * rectangle setters store one rectangle and derive the other through the canvas scale. For
 * Image+Text layers, when asked, they also move objects that are still in their default place to
 * fit the new size. Objects are numbered by their list position when added. Copying a layer or
 * replacing its objects goes through clones. Drawing scales each visible object from the layer's
 * display size into the target box.
 */
#include "CObjectLayer.h"

#include "CTemplateObject.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CObjectLayer, CObject)

namespace
{
// The height of the default caption band: a third of the layer, rounded.
std::int64_t CaptionBand(std::int64_t height)
{
    // A 100-high layer gives 100 / 3 = 33.33, so the band is 33.
    return RoundHalfUp(static_cast<double>(height) / 3.0);
}

// The default caption over the lower third of a layer of that size.
Rect DefaultCaptionRect(std::int64_t w, std::int64_t h)
{
    const std::int64_t margin = CaptionSideMargin(w);
    // The band ends 10 above the bottom: a 200 by 90 layer gives margin 10 and band 30, so the
    // rectangle is (10, 50, 190, 80).
    return MakeRect(margin, h - CaptionBand(h) - 10, w - margin, h - 10);
}

void AppendClones(CEntityList& target, const CEntityList& source)
{
    for (const auto& object : source)
    {
        // An object that cannot be cloned is skipped and the next clone takes its number, so the
        // indexes run 0, 1, 2 without gaps.
        std::unique_ptr<CBaseObject> clone = object->Clone();
        if (!clone)
            continue;
        clone->SetIndex(target.GetCount());
        target.AddTail(std::move(clone));
    }
}
} // namespace

std::int64_t CaptionSideMargin(std::int64_t layerWidth)
{
    // Width 20 gives 5, width 8 gives 2, and a negative width gives 0.
    return layerWidth > 20 ? 10 : std::max<std::int64_t>(layerWidth, 0) / 4;
}

float AspectRatioFactor(std::int32_t aspectIndex)
{
    switch (aspectIndex)
    {
    case Aspect16x9:
        return 16.0f / 9.0f;
    case Aspect4x3:
        return 4.0f / 3.0f;
    case Aspect9x16:
        return 9.0f / 16.0f;
    case Aspect3x4:
        return 3.0f / 4.0f;
    default:
        // AspectFree and unknown indexes give 0, so a caller that divides by the result must check
        // for 0 first.
        return 0.0f;
    }
}

CObjectLayer::CObjectLayer()
    : objects(std::make_unique<CEntityList>()), undo_list(std::make_unique<CUndoList>())
{
}

CObjectLayer::~CObjectLayer() = default;

void CObjectLayer::AddObject(std::unique_ptr<CBaseObject> object)
{
    if (!object)
        return;
    // The index is the count before appending, so objects are numbered 0, 1, 2 in list order.
    object->SetIndex(objects->GetCount());
    objects->AddTail(std::move(object));
}

void CObjectLayer::RemoveObject(const CBaseObject* object)
{
    // An object the list does not hold is ignored; the others keep their indexes, so the numbering
    // can have gaps after a removal.
    objects->RemoveAndDelete(object);
}

void CObjectLayer::ReplaceObjects(const CObjectLayer* source)
{
    if (source == nullptr || !source->objects)
        return;
    // The clones go into a fresh list that replaces the old one only at the end. Even a layer
    // given itself as the source still clones its old objects.
    auto fresh = std::make_unique<CEntityList>();
    AppendClones(*fresh, *source->objects);
    objects = std::move(fresh);
}

void CObjectLayer::AddDefaultObjects(const CanvasScale& scale)
{
    const std::int64_t w = template_rect.Width();
    const std::int64_t h = template_rect.Height();

    auto image = std::make_unique<CTemplateImageObject>();
    // The picture starts at the layer's own origin because object rectangles are relative to the
    // layer.
    image->SetTemplateRect(Rect{0, 0, SaturateToInt32(w), SaturateToInt32(h)}, scale);
    AddObject(std::move(image));

    auto text = std::make_unique<CTemplateTextObject>();
    text->SetTemplateRect(DefaultCaptionRect(w, h), scale);
    AddObject(std::move(text));
}

void CObjectLayer::SetDisplayRect(const Rect& rect, const CanvasScale& scale, int keepSize,
                                  int relayout)
{
    const Rect old = template_rect;
    display_rect = rect;
    template_rect = scale.ToTemplateRect(rect);
    if (keepSize != 0)
        template_rect = template_rect.WithSizeOf(old); // a move keeps the template size exact
    // Relayout compares against the template rectangle from before this call; when keepSize is set
    // the size has not changed, so the objects keep the template rectangles they had.
    if (relayout != 0 && kind == KindImageText)
        RelayoutObjects(old, scale);
}

void CObjectLayer::SetTemplateRect(const Rect& rect, const CanvasScale& scale, int relayout)
{
    const Rect old = template_rect;
    template_rect = rect;
    display_rect = scale.ToDisplayRect(rect);
    if (relayout != 0 && kind == KindImageText)
        RelayoutObjects(old, scale);
}

void CObjectLayer::RelayoutObjects(const Rect& oldTemplateRect, const CanvasScale& scale)
{
    const std::int64_t oldW = oldTemplateRect.Width();
    const std::int64_t oldH = oldTemplateRect.Height();
    const std::int64_t w = template_rect.Width();
    const std::int64_t h = template_rect.Height();
    for (const auto& object : *objects)
    {
        const Rect r = object->GetTemplateRect();
        // Any object with the old full size counts as the default picture, wherever it sits, and
        // is stretched to the new full size: a layer going from 200x90 to 400x180 turns it into
        // (0, 0, 400, 180).
        if (r.Width() == oldW && r.Height() == oldH)
        {
            object->SetTemplateRect(Rect{0, 0, SaturateToInt32(w), SaturateToInt32(h)}, scale);
        }
        else if (r == DefaultCaptionRect(oldW, oldH))
        {
            object->SetTemplateRect(DefaultCaptionRect(w, h), scale);
        }
    }
}

void CObjectLayer::DrawLayerObjects(QPainter* dc, int x, int y, int width, int height,
                                    const LayerPaint& paint)
{
    // The opacity is stored even when the early return below draws nothing.
    opacity = paint.opacity;
    if (display_rect.Width() <= 0 || display_rect.Height() <= 0)
        return; // nothing to scale the objects into
    // A 100-wide layer drawn 250 wide gives sx 2.5; each object's layer-relative rectangle is
    // scaled by it and moved by (x, y).
    const float sx = static_cast<float>(width) / static_cast<float>(display_rect.Width());
    const float sy = static_cast<float>(height) / static_cast<float>(display_rect.Height());
    for (const auto& object : *objects)
    {
        // Hidden objects are skipped, and the rest are drawn at the opacity just stored.
        if (object->IsHidden() == 0)
            object->DrawToDC(dc, x, y, sx, sy, opacity, paint.label);
    }
}

std::unique_ptr<CObjectLayer> CopyLayer(const CObjectLayer& source)
{
    // The copy keeps its own fresh undo list; the objects are cloned first, so their numbers
    // follow the copy's list.
    auto copy = std::make_unique<CObjectLayer>();
    AppendClones(*copy->objects, *source.objects);
    copy->fill_colour = source.fill_colour;
    copy->reserved = source.reserved;
    copy->item_id = source.item_id;
    copy->visible = source.visible;
    copy->locked = source.locked;
    copy->display_rect = source.display_rect;
    copy->template_rect = source.template_rect;
    copy->kind = source.kind;
    copy->aspect_index = source.aspect_index;
    copy->opacity = source.opacity;
    copy->name = source.name;
    copy->rotation = source.rotation;
    copy->z_order = source.z_order;
    copy->not_editable = source.not_editable;
    copy->text_multiline = source.text_multiline;
    copy->is_background = source.is_background;
    copy->inner_item_id = source.inner_item_id;
    copy->edit_border = source.edit_border;
    copy->full_image = source.full_image;
    copy->texture_fade = source.texture_fade;
    copy->style_type = source.style_type;
    return copy;
}
