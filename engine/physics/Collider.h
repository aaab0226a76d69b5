#pragma once

#include <optional>

#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"

namespace engine {

/// A shape on its node (the attached node, node()) that rays can hit, placed, turned
/// and scaled by the node's world transform.
///
/// As in the physics engines the scene follows, a ray hits a surface only on its way
/// in: a ray that starts inside a box or sphere, or meets a mesh triangle from behind,
/// passes through.
class Collider : public Component {
public:
    /// Triggers mark areas rather than solids; ray casts hit them like any collider.
    bool isTrigger = false;

    /// The first entry point within maxDistance along the ray, or nothing; nothing too
    /// while the collider is disabled or its node inactive, or when a scale of its node
    /// is 0 (a flat shape has no inside).
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

protected:
    /// The shape's own test; the checks above have passed.
    virtual std::optional<RaycastHit> RaycastShape(const Ray& ray, float maxDistance) const = 0;

    /// The ray in the node's object space. Its direction is the world unit direction
    /// mapped there (so not unit under scale), which keeps ray parameters equal to world
    /// distances.
    struct LocalRay {
        Vector3 origin;
        Vector3 direction;
    };
    LocalRay ToLocal(const Ray& ray) const;
    /// The hit at `distance` along the world ray, with an object-space outward normal.
    RaycastHit MakeHit(const Ray& ray, float distance, Vector3 localNormal) const;
};

}  // namespace engine
