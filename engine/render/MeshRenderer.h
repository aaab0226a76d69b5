#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

/// Draws its node's MeshFilter mesh with these materials (one per sub-mesh; a single
/// mesh uses the first). Drawn while enabled and its node active.
class MeshRenderer : public Component {
public:
    std::vector<Material> materials;
    /// Drawn around the mesh while enabled.
    OutlineHighlight outline;

    /// The first material, or nothing when the list is empty.
    const Material* material() const { return materials.empty() ? nullptr : &materials.front(); }
};

}  // namespace engine
