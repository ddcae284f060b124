#pragma once

#include "Rect.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class CObjectLayer;
class CObjectLayerList;

// How near (canvas pixels) an edge or a centre comes before it snaps.
constexpr std::int64_t kSnapDistance = 5;

// A line the canvas draws while a snap holds: through the aligned edges or centres, from the top
// (or left) of the two boxes to the bottom (or right) of them.
struct SnapLine
{
    bool vertical = true;
    // x of a vertical line, y of a horizontal one.
    std::int32_t at = 0;
    std::int32_t from = 0;
    std::int32_t to = 0;

    bool operator==(const SnapLine& other) const = default;
};

// Where a moved or resized box lands once snapped, and the lines that show why.
struct Snapped
{
    Rect rect;
    std::vector<SnapLine> lines;
};

// The smart guides of one gesture: the left edges, centres and right edges (and the same
// vertically) of every layer that does not move and of the canvas, sorted once when the gesture
// starts, so that each step finds the nearest candidate by search instead of by walking the
// layers. On each axis the nearest candidate within kSnapDistance wins; on a tie the first layer
// in list order (the canvas comes after every layer).
class SmartGuides
{
public:
    // The candidates of `layers` but those for which `moves` is true, and of a canvas of that
    // size.
    SmartGuides(const CObjectLayerList& layers,
                const std::function<bool(const CObjectLayer*)>& moves, std::int32_t canvasWidth,
                std::int32_t canvasHeight);

    // A box moved as one: its left, centre and right (top, middle and bottom) snap.
    Snapped SnapMove(const Rect& box) const;
    // A box resized: only the edges that move snap, each on its own.
    Snapped SnapEdges(const Rect& box, bool left, bool top, bool right, bool bottom) const;

private:
    struct Candidate
    {
        std::int32_t at;
        // List position of the layer (the canvas: after every layer).
        std::int32_t order;
        // The candidate box's extent across the axis, for the line.
        std::int32_t from;
        std::int32_t to;
    };
    struct Match
    {
        std::int64_t distance;
        const Candidate* candidate;
    };

    void Add(const Rect& box, std::int32_t order);
    void Sort();
    // The nearest candidate to `at` within the snap distance on one axis, or none.
    static std::optional<Match> Nearest(const std::vector<Candidate>& candidates, std::int64_t at);
    static bool Better(const Match& a, const std::optional<Match>& b);

    std::vector<Candidate> m_columns;
    std::vector<Candidate> m_rows;
};
