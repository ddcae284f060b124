/*
 * Copies what an edit may change of a layer into a LayerSnapshot, by value, and assigns it back.
 * It also records and restores every layer's item_id and z-order in list order. Objects are cloned
 * each time they go in or out, so a snapshot never shares objects with a layer or another
 * snapshot, and one snapshot can be applied any number of times.
 */
#include "LayerSnapshot.h"

#include "model/CObjectLayerList.h"

namespace
{
// A clone that keeps the hidden flag too, so that a snapshot gives back exactly what it took.
std::unique_ptr<CBaseObject> ExactClone(const CBaseObject& object)
{
    std::unique_ptr<CBaseObject> clone = object.Clone();
    if (clone && object.IsHidden() != 0)
        clone->SetHidden();
    return clone;
}

bool SameObject(const CBaseObject& a, const CBaseObject& b)
{
    // Two objects count as the same when class, kind, color, index, hidden flag, both rectangles
    // and rotation match; their other properties are not compared.
    return a.GetRuntimeClass() == b.GetRuntimeClass() && a.GetObjectKind() == b.GetObjectKind() &&
           a.GetColor() == b.GetColor() && a.GetIndex() == b.GetIndex() &&
           a.IsHidden() == b.IsHidden() && a.GetDisplayRect() == b.GetDisplayRect() &&
           a.GetTemplateRect() == b.GetTemplateRect() && a.GetRotation() == b.GetRotation();
}
} // namespace

LayerSnapshot LayerSnapshot::Of(const CObjectLayer& layer)
{
    LayerSnapshot snapshot;
    snapshot.m_display = layer.display_rect;
    snapshot.m_template = layer.template_rect;
    snapshot.m_aspectIndex = layer.aspect_index;
    for (const auto& object : *layer.objects)
        snapshot.m_objects.push_back(ExactClone(*object));
    return snapshot;
}

LayerSnapshot LayerSnapshot::Copy() const
{
    LayerSnapshot copy;
    copy.m_display = m_display;
    copy.m_template = m_template;
    copy.m_aspectIndex = m_aspectIndex;
    for (const auto& object : m_objects)
        copy.m_objects.push_back(ExactClone(*object));
    return copy;
}

void LayerSnapshot::ApplyTo(CObjectLayer& layer) const
{
    layer.display_rect = m_display;
    layer.template_rect = m_template;
    layer.aspect_index = m_aspectIndex;
    // A new list replaces the old one whole, so objects added or removed since the snapshot was
    // taken are undone too.
    auto objects = std::make_unique<CEntityList>();
    for (const auto& object : m_objects)
        objects->AddTail(ExactClone(*object));
    layer.objects = std::move(objects);
}

bool LayerSnapshot::operator==(const LayerSnapshot& other) const
{
    // The size check comes first, so the index loop stays within both vectors.
    if (m_display != other.m_display || m_template != other.m_template ||
        m_aspectIndex != other.m_aspectIndex || m_objects.size() != other.m_objects.size())
        return false;
    for (std::size_t i = 0; i < m_objects.size(); ++i)
    {
        if (!SameObject(*m_objects[i], *other.m_objects[i]))
            return false;
    }
    return true;
}

bool LayerSnapshot::LooksLike(const LayerSnapshot& other) const
{
    // The template rectangles, of the layer and of its objects, and the objects' other properties
    // are not compared.
    if (m_display != other.m_display || m_aspectIndex != other.m_aspectIndex ||
        m_objects.size() != other.m_objects.size())
        return false;
    for (std::size_t i = 0; i < m_objects.size(); ++i)
    {
        if (m_objects[i]->GetDisplayRect() != other.m_objects[i]->GetDisplayRect())
            return false;
    }
    return true;
}

LayerNumbering LayerNumbering::Of(const CObjectLayerList& layers)
{
    LayerNumbering numbering;
    numbering.m_entries.reserve(static_cast<std::size_t>(layers.GetCount()));
    for (const auto& layer : layers)
        numbering.m_entries.push_back({layer.get(), layer->item_id, layer->z_order});
    return numbering;
}

LayerNumbering LayerNumbering::From(std::vector<CObjectLayer*> layers,
                                    std::vector<std::int32_t> itemIds,
                                    std::vector<std::int32_t> zOrders)
{
    LayerNumbering numbering;
    numbering.m_entries.reserve(layers.size());
    // itemIds and zOrders need at least as many entries as layers; index i of each of the three
    // belongs together.
    for (std::size_t i = 0; i < layers.size(); ++i)
        numbering.m_entries.push_back({layers[i], itemIds[i], zOrders[i]});
    return numbering;
}

void LayerNumbering::Restore() const
{
    // Writes the numbers straight into each layer, wherever it now stands, so the layers must be
    // back in the list first.
    for (const Entry& entry : m_entries)
    {
        entry.layer->item_id = entry.item_id;
        entry.layer->z_order = entry.z_order;
    }
}
