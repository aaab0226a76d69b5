#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

/// One rectangle of ground in a plane (x along the world x axis, y along world z).
/// Walkable rectangles add ground; blocked ones cut holes (obstacles) into it.
struct WalkableRect {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool walkable = true;
};

/// The geometry of a walkable area: a union of rectangles minus blocked rectangles,
/// and shortest paths across it. Walkable ground is closed (its edges can be walked),
/// obstacles are open (paths may run along their edges). Paths go straight when the
/// straight line stays on the ground, otherwise through the corners of the rectangles
/// (A* over the corners that can see each other, built once per area).
class WalkableArea {
public:
    enum class Result { Complete, Partial, Invalid };
    struct Path {
        Result result = Result::Invalid;
        std::vector<Vector2> points;  // from the start to the end; empty when invalid
    };

    WalkableArea() = default;
    explicit WalkableArea(std::vector<WalkableRect> rects);

    bool empty() const { return rects_.empty(); }
    const std::vector<WalkableRect>& rects() const { return rects_; }

    bool Contains(Vector2 p) const;
    /// Whether every point of the segment is on the ground.
    bool SegmentInside(Vector2 a, Vector2 b) const;
    /// The nearest point on the ground; none without walkable ground.
    std::optional<Vector2> ClosestPoint(Vector2 p) const;

    /// From a point on the ground to `to`: Complete when `to` is on the ground and
    /// reachable; Partial (to the reachable point nearest `to`) when it is not; Invalid
    /// when `from` is not on the ground.
    Path FindPath(Vector2 from, Vector2 to) const;

    /// Corner points the paths may turn at (for tests and debug drawing).
    const std::vector<Vector2>& corners() const { return corners_; }

private:
    struct Edge {
        int to;
        float length;
    };
    /// Shortest corner route from `from` to `to`; empty when there is none.
    std::vector<Vector2> Route(Vector2 from, Vector2 to) const;
    /// Corners reachable from `from`.
    std::vector<bool> Reachable(Vector2 from) const;

    std::vector<WalkableRect> rects_;
    std::vector<Vector2> corners_;
    std::vector<std::vector<Edge>> edges_;
};

}  // namespace engine
