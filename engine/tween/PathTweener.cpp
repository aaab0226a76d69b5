/*
 * Moves a position along a path through a getter and a setter. Startup reads the current position
 * and builds the path from it, so it must run before Apply, which evaluates that path at the eased
 * progress.
 */
#include "engine/tween/PathTweener.h"

#include <utility>

namespace engine {

PathTweener::PathTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                         std::vector<Vector3> waypoints, PathType type, int resolution)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      waypoints_(std::move(waypoints)),
      type_(type),
      resolution_(resolution) {}

void PathTweener::Startup() {
    std::vector<Vector3> points;
    points.reserve(waypoints_.size() + 1);
    Vector3 start = getter_();
    points.push_back(start);
    // Relative waypoints are offsets from the start, not from each other: from x = 1, offsets 2
    // and 3 give 3 and 4.
    for (Vector3 p : waypoints_) points.push_back(relative ? start + p : p);
    path_ = TweenPath(std::move(points), type_, resolution_);
}

void PathTweener::Apply(float eased, int cycle) {
    Vector3 offset;
    const int loopIndex = IncrementalCycles(cycle);
    // Each incremental cycle shifts the whole path by its end minus its start: a path from x = 0
    // to x = 5 is moved by 10 at index 2.
    if (loopIndex > 0 && path_.points().size() > 1)
        offset = (path_.points().back() - path_.points().front()) * static_cast<float>(loopIndex);
    setter_(path_.Evaluate(eased) + offset);
}

}  // namespace engine
