#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Layers.h"

namespace engine {

/// Ray casts against the colliders of the current engine's scene: those that are
/// enabled, on an active node, and on a layer of the mask. Triggers count.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    /// Every layer but "Ignore Raycast".
    static constexpr LayerMask DefaultRaycastLayers = ~Layers::MaskOf(Layers::IgnoreRaycast);

    /// The nearest hit within maxDistance; of hits at the same distance, the collider
    /// that comes first in the scene. Nothing without an engine.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             LayerMask layerMask = DefaultRaycastLayers);
    /// Every collider's hit within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              LayerMask layerMask = DefaultRaycastLayers);
};

}  // namespace engine
