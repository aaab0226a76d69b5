#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Bounds.h"

namespace engine {

/// Triangle geometry in object space. Triangles list three vertex indices each; a
/// triangle's front face is the one its normal Cross(v1 - v0, v2 - v0) points out of,
/// and meshes that enclose a volume wind every triangle outwards. Normals and uv are
/// optional: empty, or one per vertex.
///
/// Meshes are plain values shared by pointer: a MeshFilter, a MeshCollider and the
/// drawing code may all hold the same one.
class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;

    Mesh() = default;
    explicit Mesh(std::string meshName) : name(std::move(meshName)) {}

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    /// Whole triangles only; a trailing partial one is not counted.
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    /// The box around every vertex; zero-sized at the origin for an empty mesh.
    Bounds bounds() const;
    /// One normal per vertex: the area-weighted average of the faces that use it.
    /// Triangles with an index out of range are skipped.
    void RecalculateNormals();
    /// The first thing that makes the mesh unusable, named, or nothing when it is sound:
    /// a partial triangle, an index out of range, or normals or uv that do not match
    /// the vertices.
    std::optional<std::string> Validate() const;
    void Clear();

    // Primitives, centred on the origin, with outward normals and uv -------------------
    /// A box of the given size along x, y and z: 24 vertices (4 per face, flat
    /// normals), 12 triangles. Faces in the order +x, +y, +z, −x, −y, −z: opposite
    /// faces three apart, so a slice through the middle crosses opposite faces half a
    /// crossing list apart, which keeps the slicer's cap centre inside the section.
    static Mesh Box(Vector3 size = Vector3::one());
    /// An upright cylinder (axis y) with flat caps; `segments` is at least 3.
    static Mesh Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    /// A flat rectangle in the xy plane facing −z (towards a camera looking along +z).
    /// Open by nature: its outline edges belong to one triangle each.
    static Mesh Quad(Vector2 size = Vector2::one());
};

}  // namespace engine
