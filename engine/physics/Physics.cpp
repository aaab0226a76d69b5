/*
 * Casts a ray against the colliders the current engine finds, skipping those whose layer is
 * outside the mask. RaycastAll collects and sorts every hit, while Raycast keeps only the best one
 * and needs no list. Both come back empty when there is no engine.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"

namespace engine {

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layerMask) {
    std::vector<RaycastHit> hits;
    Engine* engine = Engine::Current();
    if (!engine) return hits;
    for (const Collider* collider : engine->FindObjectsOfType<Collider>()) {
        if (!layerMask.Contains(collider->node()->layer())) continue;
        if (auto hit = collider->Raycast(ray, maxDistance)) hits.push_back(*hit);
    }
    // Stable, so equal distances keep scene order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layerMask) {
    std::optional<RaycastHit> nearest;
    Engine* engine = Engine::Current();
    if (!engine) return nearest;
    for (const Collider* collider : engine->FindObjectsOfType<Collider>()) {
        if (!layerMask.Contains(collider->node()->layer())) continue;
        // The range shrinks to the best distance so far, so farther colliders can fail early; the
        // strict comparison below then keeps the earlier collider on a tie.
        auto hit = collider->Raycast(ray, nearest ? nearest->distance : maxDistance);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

}  // namespace engine
