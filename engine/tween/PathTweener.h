#pragma once

#include <functional>
#include <vector>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPath.h"

namespace engine {

/// Moves a position along a path that starts where the position is when the tween
/// starts and passes through `waypoints`, at constant speed along the path.
class PathTweener final : public TweenCore {
public:
    PathTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> waypoints,
                PathType type, int resolution);

    /// The path, built when the tween starts (empty before).
    const TweenPath& path() const { return path_; }

protected:
    void Startup() override;
    void Apply(float eased, int loopIndex) override;

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    std::vector<Vector3> waypoints_;
    PathType type_;
    int resolution_;
    TweenPath path_;
};

}  // namespace engine
