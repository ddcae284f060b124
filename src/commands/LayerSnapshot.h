#pragma once

#include "model/CObjectLayer.h"

#include <memory>
#include <vector>

class CObjectLayerList;

// What an edit of one layer may change: both rectangles, the Video ratio and the template objects
// (by value). Assigned back directly, never through a rounding conversion.
class LayerSnapshot
{
public:
    static LayerSnapshot Of(const CObjectLayer& layer);

    LayerSnapshot(LayerSnapshot&&) = default;
    LayerSnapshot& operator=(LayerSnapshot&&) = default;
    LayerSnapshot Copy() const;

    void ApplyTo(CObjectLayer& layer) const;
    bool operator==(const LayerSnapshot& other) const;
    // Equal as the canvas shows it: the display rectangles of the layer and of its objects.
    bool LooksLike(const LayerSnapshot& other) const;

private:
    LayerSnapshot() = default;

    Rect m_display;
    Rect m_template;
    std::int32_t m_aspectIndex = 0;
    std::vector<std::unique_ptr<CBaseObject>> m_objects;
};

// The two numbers of every layer (item_id and z-order), in list order.
class LayerNumbering
{
public:
    static LayerNumbering Of(const CObjectLayerList& layers);
    // From numbers already known, list order: entry i is the list's layer i.
    static LayerNumbering From(std::vector<CObjectLayer*> layers, std::vector<std::int32_t> itemIds,
                               std::vector<std::int32_t> zOrders);
    void Restore() const;
    bool operator==(const LayerNumbering& other) const = default;

private:
    struct Entry
    {
        CObjectLayer* layer;
        std::int32_t item_id;
        std::int32_t z_order;
        bool operator==(const Entry& other) const = default;
    };
    std::vector<Entry> m_entries;
};
