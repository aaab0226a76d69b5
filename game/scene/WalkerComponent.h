#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "game/util/BasePool.h"

namespace game {

class WalkPathComponent;

/// A pedestrian: shows one of its appearance meshes, chosen at random, and walks a path
/// once from its first waypoint, in straight lines at kSpeed, facing the waypoint it
/// walks to.
class WalkerComponent : public BasePool {
public:
    static constexpr float kSpeed = 1.5f;
    /// Appearance indices are drawn from 0 to this, both included.
    static constexpr int kMaxMeshIndex = 7;

    /// Appearance meshes; exactly one is shown. A drawn index beyond the list shows mesh 0.
    std::vector<engine::Node*> meshList;
    /// Draws an appearance index in [0, kMaxMeshIndex], for tests that fix one walker's
    /// look; empty (the default) draws from the engine's random source.
    std::function<int()> randomIndex;
    /// Called once when the end of the path is reached.
    std::function<void()> onPathEnd;

    WalkerComponent();

    /// Starts the walk at the path's first waypoint with a newly drawn appearance.
    /// A path of fewer than two waypoints ends at once.
    void Walk(const WalkPathComponent& path);
    /// The same over explicit world positions.
    void Walk(std::vector<engine::Vector3> points);
    /// Shows mesh `index` only (mesh 0 for an index out of the list).
    void ShowMesh(int index);

    bool IsWalking() const { return walking_; }
    /// The appearance index last drawn.
    int meshIndex() const { return meshIndex_; }
    /// Seconds the whole path takes: its length ÷ kSpeed.
    float Duration() const;

    void Update() override;
    void RecycleNode() override;

private:
    void FaceNext();
    void Finish();

    std::vector<engine::Vector3> points_;
    std::size_t next_ = 0;
    bool walking_ = false;
    int meshIndex_ = 0;
};

}  // namespace game
