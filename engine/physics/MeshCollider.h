#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

/// The triangles of a mesh as a collider, in the node's object space. Rays hit the
/// front faces only, so a closed mesh is solid from outside. `convex` declares that
/// the mesh is its own convex hull (as the slicer's pieces of convex shapes are); the
/// ray test is the same either way. Triangles with indices out of range are ignored.
class MeshCollider : public Collider {
public:
    std::shared_ptr<Mesh> sharedMesh;
    bool convex = false;

protected:
    std::optional<RaycastHit> RaycastShape(const Ray& ray, float maxDistance) const override;
};

}  // namespace engine
