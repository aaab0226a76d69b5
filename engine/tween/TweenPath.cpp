/*
 * Walks a path at even speed with the help of a table that pairs curve parameters with distances.
 * The constructor fills the table by adding up the straight distances between sampled points.
 * Evaluate turns a fraction of the length into a distance, finds the samples on both sides, blends
 * their parameters and gets the point from PointAtParameter. With fewer than two points there is
 * no table.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>
#include <cmath>

namespace engine {

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution)
    : points_(std::move(points)), type_(type) {
    if (points_.size() < 2) return;
    const int segments = static_cast<int>(points_.size()) - 1;
    // One sample measures a straight segment exactly; a curve needs more, and a resolution below 1
    // counts as 1.
    const int perSegment = type_ == PathType::Linear ? 1 : std::max(1, resolution);
    samples_.push_back({0, 0});
    Vector3 previous = points_.front();
    for (int seg = 0; seg < segments; ++seg) {
        for (int k = 1; k <= perSegment; ++k) {
            // Segment ends are exact integers, so the table has each point's exact distance.
            float s = k == perSegment
                          ? static_cast<float>(seg + 1)
                          : static_cast<float>(seg) + static_cast<float>(k) / static_cast<float>(perSegment);
            Vector3 p = PointAtParameter(s);
            length_ += Vector3::Distance(previous, p);
            samples_.push_back({s, length_});
            previous = p;
        }
    }
}

Vector3 TweenPath::Neighbour(int index) const {
    const int last = static_cast<int>(points_.size()) - 1;
    // Mirrors the second point through the first: on one axis, points 0 and 3 give -3. It needs
    // two points, which PointAtParameter has checked.
    if (index < 0) return points_[0] * 2.0f - points_[1];
    if (index > last) return points_[last] * 2.0f - points_[last - 1];
    return points_[index];
}

Vector3 TweenPath::PointAtParameter(float s) const {
    if (points_.empty()) return {};
    if (points_.size() == 1) return points_.front();
    const int segments = static_cast<int>(points_.size()) - 1;
    s = std::clamp(s, 0.0f, static_cast<float>(segments));
    // Keeps the very end in the last segment: with 3 segments, s = 3 gives seg 2 and u = 1, which
    // returns the last point.
    int seg = std::min(static_cast<int>(std::floor(s)), segments - 1);
    float u = s - static_cast<float>(seg);
    if (u <= 0) return points_[seg];
    if (u >= 1) return points_[seg + 1];
    if (type_ == PathType::Linear) return points_[seg] * (1 - u) + points_[seg + 1] * u;
    Vector3 p0 = Neighbour(seg - 1), p1 = points_[seg], p2 = points_[seg + 1], p3 = Neighbour(seg + 2);
    float u2 = u * u, u3 = u2 * u;
    // Uniform Catmull-Rom: u = 0 gives p1, u = 1 gives p2, and the slope at p1 is half of p2 - p0.
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

Vector3 TweenPath::Evaluate(float percentage) const {
    if (points_.empty()) return {};
    if (percentage <= 0 || samples_.empty()) return points_.front();
    if (percentage >= 1) return points_.back();
    if (length_ <= 0) return points_.front();
    const float d = percentage * length_;
    // Finds the first sample at or beyond d. With distances 0, 4, 10 at parameters 0, 1, 2, a
    // percentage of 0.7 gives d = 7, f = 0.5 and parameter 1.5.
    auto it = std::lower_bound(samples_.begin(), samples_.end(), d,
                               [](const Sample& sample, float distance) { return sample.distance < distance; });
    if (it == samples_.begin()) return PointAtParameter(it->parameter);
    if (it == samples_.end()) return points_.back();
    const Sample& hi = *it;
    const Sample& lo = *(it - 1);
    float span = hi.distance - lo.distance;
    float f = span > 0 ? (d - lo.distance) / span : 0;
    return PointAtParameter(lo.parameter + (hi.parameter - lo.parameter) * f);
}

float TweenPath::PercentageAtPoint(std::size_t index) const {
    if (length_ <= 0 || index >= points_.size()) return 0;
    // The exact float comparison works because the constructor stores whole numbers at the segment
    // ends.
    for (const Sample& s : samples_)
        if (s.parameter == static_cast<float>(index)) return s.distance / length_;
    return 0;
}

}  // namespace engine
