#pragma once

#include <memory>
#include <span>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/text/EnumNames.h"

namespace engine {

/// The shapes a MeshFilter can build for itself (from its template fields).
enum class MeshPrimitive { None, Box, Cylinder, Quad };

/// Holds the mesh its node shows. The mesh is shared: replacing it here does not touch
/// colliders or other holders of the old one.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;

    /// The shape this filter built its mesh from; None when the mesh came from elsewhere.
    MeshPrimitive primitive() const { return primitive_; }
    /// The built shape's extent along x, y and z, centred on the node: a box of this
    /// size, an upright (possibly elliptic) cylinder filling it, or a quad of x by y.
    Vector3 size() const { return size_; }

    /// Each rebuilds `mesh` at once as a new mesh, so holders of the old one keep it.
    /// Setting None drops a mesh this filter built and keeps one given from outside.
    void SetPrimitive(MeshPrimitive primitive);
    void SetSize(Vector3 size);

private:
    void Rebuild();

    MeshPrimitive primitive_ = MeshPrimitive::None;
    Vector3 size_ = Vector3::one();
    std::weak_ptr<Mesh> built_;
};

inline constexpr EnumEntry<MeshPrimitive> kMeshPrimitiveEntries[] = {
    {MeshPrimitive::None, "None"},
    {MeshPrimitive::Box, "Box"},
    {MeshPrimitive::Cylinder, "Cylinder"},
    {MeshPrimitive::Quad, "Quad"},
};
constexpr std::span<const EnumEntry<MeshPrimitive>> EnumEntries(MeshPrimitive) { return kMeshPrimitiveEntries; }

}  // namespace engine
