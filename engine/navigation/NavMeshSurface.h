#pragma once

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/WalkableArea.h"
#include "engine/scene/Component.h"

namespace engine {

class Engine;

/// Walkable ground at the height of its node: the NavMeshArea rectangles on its node
/// and below it (active ones, when the ground is built). The ground is built the first
/// time it is asked for and again on BuildNavMesh(); it is kept relative to the node,
/// so moving the node (the farm placed high above the worlds) moves the ground along.
class NavMeshSurface : public Component {
public:
    /// Agents farther than this from any ground (across it) are off the ground.
    static constexpr float kSnapDistance = 1.0f;
    /// Agents more than this above or below the ground do not stand on it (the farm's
    /// ground far above the worlds is not the worlds' ground).
    static constexpr float kHeightTolerance = 5.0f;

    /// Collects the areas again (after adding, moving or removing some).
    void BuildNavMesh();
    const WalkableArea& area() const;

    /// World height of the ground (the node's).
    float height() const;
    /// Whether (x, z) of `world` is on the ground; the height is not looked at.
    bool Contains(Vector3 world) const;
    /// The nearest ground point within `maxDistance` across the ground, at its height.
    bool SamplePosition(Vector3 world, float maxDistance, Vector3& hit) const;
    /// A path across this ground. The start is first moved onto the ground (within
    /// kSnapDistance); a destination off the ground or on ground out of reach gives a
    /// partial path. Corners are at the ground's height.
    NavMeshPath CalculatePath(Vector3 from, Vector3 to) const;

    /// The enabled surface of the scene under `world`: within `maxDistance` across and
    /// kHeightTolerance in height, and of those the nearest in height (on a tie, the one
    /// enabled first). Null when none is. Inactive surfaces are no ground.
    static NavMeshSurface* Find(Engine& engine, Vector3 world, float maxDistance = kSnapDistance);
    /// Whether the scene has any enabled, active surface.
    static bool AnyIn(Engine& engine);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Build() const;
    Vector2 ToLocal(Vector3 world) const;
    Vector3 ToWorld(Vector2 local) const;

    mutable WalkableArea area_;
    mutable bool built_ = false;
};

}  // namespace engine
