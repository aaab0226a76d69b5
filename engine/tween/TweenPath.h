#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

/// How a path joins its points.
enum class PathType {
    Linear,      // straight segments
    CatmullRom,  // a smooth curve through every point
};

/// A path through points, walked at constant speed: Evaluate(p) is the point at
/// fraction p of the path's length. Catmull-Rom segments are measured with
/// `resolution` samples each; the curve still passes exactly through every point.
/// The ends get mirrored phantom neighbours, so the curve leaves the first point
/// towards the second and arrives at the last from the one before it.
class TweenPath {
public:
    TweenPath() = default;
    TweenPath(std::vector<Vector3> points, PathType type, int resolution = 10);

    const std::vector<Vector3>& points() const { return points_; }
    PathType type() const { return type_; }
    float length() const { return length_; }

    /// The point at fraction `percentage` (0..1) of the length.
    Vector3 Evaluate(float percentage) const;
    /// The point at parameter `s` in [0, segments]: segment floor(s), local s − floor(s).
    Vector3 PointAtParameter(float s) const;
    /// Fraction of the length at which the path reaches points()[index].
    float PercentageAtPoint(std::size_t index) const;

private:
    struct Sample {
        float parameter;
        float distance;
    };
    Vector3 Neighbour(int index) const;

    std::vector<Vector3> points_;
    PathType type_ = PathType::Linear;
    std::vector<Sample> samples_;
    float length_ = 0;
};

}  // namespace engine
