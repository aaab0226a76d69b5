#include "engine/render/MeshFilter.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// A mirrored primitive would turn its faces inside out, so sizes are taken by their
// magnitude, and a size that is no number at all becomes zero.
float Extent(float value, char axis, const MeshFilter& filter) {
    if (std::isfinite(value) && value >= 0) return value;
    const float used = std::isfinite(value) ? -value : 0.0f;
    Log::Error(fmt::format("MeshFilter on {}: size {} must be a finite length >= 0, got {}; using {}",
                           filter.node() ? filter.node()->GetPath() : std::string("(no node)"), axis, value, used));
    return used;
}

// The unit cylinder stretched to fill `size`; normals follow the stretch so an
// elliptic cylinder still shades as a smooth wall.
Mesh StretchedCylinder(Vector3 size) {
    // Every filter stretches the same unit cylinder, a constant made once.
    static const Mesh kUnit = Mesh::Cylinder(0.5f, 1.0f);
    Mesh mesh = kUnit;
    for (Vector3& v : mesh.vertices) v = v.Scaled(size);
    for (Vector3& n : mesh.normals) {
        const Vector3 bent{size.x > 0 ? n.x / size.x : n.x, size.y > 0 ? n.y / size.y : n.y,
                           size.z > 0 ? n.z / size.z : n.z};
        n = bent.Normalized();
    }
    return mesh;
}

}  // namespace

void MeshFilter::SetPrimitive(MeshPrimitive primitive) {
    primitive_ = primitive;
    Rebuild();
}

void MeshFilter::SetSize(Vector3 size) {
    size_ = {Extent(size.x, 'x', *this), Extent(size.y, 'y', *this), Extent(size.z, 'z', *this)};
    Rebuild();
}

void MeshFilter::Rebuild() {
    std::shared_ptr<Mesh> made;
    switch (primitive_) {
        case MeshPrimitive::None:
            if (mesh && mesh == built_.lock()) mesh.reset();
            built_.reset();
            return;
        case MeshPrimitive::Box: made = std::make_shared<Mesh>(Mesh::Box(size_)); break;
        case MeshPrimitive::Cylinder: made = std::make_shared<Mesh>(StretchedCylinder(size_)); break;
        case MeshPrimitive::Quad: made = std::make_shared<Mesh>(Mesh::Quad(Vector2{size_.x, size_.y})); break;
    }
    mesh = made;
    built_ = made;
}

}  // namespace engine
