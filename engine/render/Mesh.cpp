/*
 * Builds the box, cylinder and quad primitives, and measures, checks and shades indexed triangle
 * geometry. The primitives pass their sizes through one guard that logs a bad length and carries
 * on with a usable one, then append vertices, normals and uv in step, so that one index serves all
 * three. Bounds and normals are computed from the vertices only when asked, so normals must be
 * recalculated after vertices move. RecalculateNormals skips triangles with bad indices by itself,
 * whereas Validate reports the first fault and changes nothing.
 */
#include "engine/render/Mesh.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace engine {

namespace {

// The caller guarantees that `at + 2` is a valid position in `triangles`; only the vertex indices
// stored there are checked.
bool TriangleInRange(const std::vector<int>& triangles, std::size_t at, int vertexCount) {
    for (std::size_t k = at; k < at + 3; ++k)
        if (triangles[k] < 0 || triangles[k] >= vertexCount) return false;
    return true;
}

// Sizes are lengths: a negative one is taken by its magnitude, since a mirrored
// primitive would turn its faces inside out.
float Length(float value, const char* what) {
    // NaN compares false with `< 0`, so the finite test is what catches it.
    if (value < 0 || !std::isfinite(value)) {
        Log::Error(fmt::format("Mesh primitive {} must be a finite length >= 0, got {}", what, value));
        // A size of -2 becomes 2; infinities and NaN have no usable magnitude and become 0, which
        // flattens the shape.
        return std::isfinite(value) ? -value : 0.0f;
    }
    return value;
}

}  // namespace

Bounds Mesh::bounds() const {
    Bounds b;
    if (vertices.empty()) return b;
    // Starting from a real vertex rather than from zero keeps the origin out of the box of a mesh
    // that lies away from it.
    Vector3 lo = vertices.front(), hi = vertices.front();
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    b.SetMinMax(lo, hi);
    return b;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sum(vertices.size());
    // Written as `t + 2 < size` because `size - 2` would wrap round for an empty unsigned size; it
    // also leaves out a trailing partial triangle.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        if (!TriangleInRange(triangles, t, vertexCount())) continue;
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // The cross product is as long as twice the triangle's area. Adding it before any
        // normalizing is what gives larger faces more weight in the average.
        Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        sum[a] += face;
        sum[b] += face;
        sum[c] += face;
    }
    normals.clear();
    normals.reserve(sum.size());
    // A vertex that no valid triangle uses still gets an entry, made from a zero sum, so the
    // normals keep matching the vertices one to one.
    for (const Vector3& n : sum) normals.push_back(n.Normalized());
}

std::optional<std::string> Mesh::Validate() const {
    if (triangles.size() % 3 != 0)
        return fmt::format("mesh \"{}\": {} triangle indices is not a multiple of 3", name, triangles.size());
    for (std::size_t i = 0; i < triangles.size(); ++i)
        if (triangles[i] < 0 || triangles[i] >= vertexCount())
            return fmt::format("mesh \"{}\": triangle index {} at {} is outside the {} vertices", name, triangles[i], i,
                               vertices.size());
    if (!normals.empty() && normals.size() != vertices.size())
        return fmt::format("mesh \"{}\": {} normals for {} vertices", name, normals.size(), vertices.size());
    if (!uv.empty() && uv.size() != vertices.size())
        return fmt::format("mesh \"{}\": {} uv for {} vertices", name, uv.size(), vertices.size());
    return std::nullopt;
}

// The name stays; only the geometry goes.
void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
    normals.clear();
    uv.clear();
}

Mesh Mesh::Box(Vector3 size) {
    size = {Length(size.x, "box size x"), Length(size.y, "box size y"), Length(size.z, "box size z")};
    // Each face: its normal n and two axes u, v with Cross(u, v) = n; over the corners
    // -u-v, +u-v, +u+v, -u+v the triangles (0,1,2) and (0,2,3) then face along n.
    struct Face {
        Vector3 n, u, v;
    };
    static constexpr Face faces[6] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},  {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    static constexpr float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    Mesh mesh("Box");
    mesh.vertices.reserve(24);
    mesh.normals.reserve(24);
    mesh.uv.reserve(24);
    mesh.triangles.reserve(36);
    for (const Face& f : faces) {
        // Read before the face's vertices are added, so it is the index of its first corner: 0 for
        // +x, 4 for +y, whose triangles are then (4,5,6) and (4,6,7).
        const int first = mesh.vertexCount();
        for (const auto& c : corners) {
            // `n ± u ± v` is a corner of a cube reaching from -1 to 1, hence the half. With size
            // (2, 4, 6) the first +x corner (1, -1, -1) becomes (1, -2, -3).
            mesh.vertices.push_back((f.n + f.u * c[0] + f.v * c[1]).Scaled(size) * 0.5f);
            mesh.normals.push_back(f.n);
            mesh.uv.push_back({(c[0] + 1) * 0.5f, (c[1] + 1) * 0.5f});
        }
        for (int k : {0, 1, 2, 0, 2, 3}) mesh.triangles.push_back(first + k);
    }
    return mesh;
}

Mesh Mesh::Cylinder(float radius, float height, int segments) {
    radius = Length(radius, "cylinder radius");
    height = Length(height, "cylinder height");
    // With fewer than three columns the wall would enclose no volume, and zero would be a divisor
    // in `angle` and `u`.
    if (segments < 3) {
        Log::Error(fmt::format("Mesh primitive cylinder needs at least 3 segments, got {}; using 3", segments));
        segments = 3;
    }
    const float half = height * 0.5f;
    auto angle = [segments](int i) { return 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / segments; };
    Mesh mesh("Cylinder");
    // Side columns and two caps of a centre and a ring: 4 (segments + 1) vertices and
    // 4 segments triangles, made in place (start-up builds a cylinder per pooled worker).
    const std::size_t vertexCount = 4 * static_cast<std::size_t>(segments) + 4;
    // For 24 segments this is 100 vertices and 288 indices, that is 96 triangles: 48 on the side
    // and 24 on each cap.
    mesh.vertices.reserve(vertexCount);
    mesh.normals.reserve(vertexCount);
    mesh.uv.reserve(vertexCount);
    mesh.triangles.reserve(12 * static_cast<std::size_t>(segments));

    // Side: segments + 1 columns of a bottom and a top vertex; the last column repeats
    // the first in position so the texture can wrap without a jump.
    for (int i = 0; i <= segments; ++i) {
        // The modulo gives the last column exactly the angle of the first. Computing 2π in floats
        // instead would leave the two a rounding error apart and open the seam.
        const float a = angle(i % segments);
        // The normal comes from the angle and not from the position, so it keeps unit length even
        // when the radius is 0.
        const Vector3 radial{std::cos(a), 0, std::sin(a)};
        const float u = static_cast<float>(i) / segments;
        mesh.vertices.push_back(radial * radius + Vector3{0, -half, 0});
        mesh.vertices.push_back(radial * radius + Vector3{0, half, 0});
        mesh.normals.insert(mesh.normals.end(), {radial, radial});
        mesh.uv.insert(mesh.uv.end(), {Vector2{u, 0}, Vector2{u, 1}});
    }
    for (int i = 0; i < segments; ++i) {
        // Column i owns vertices 2i and 2i + 1, so segment 0 gives (0,1,2) and (2,1,3), both
        // facing outwards. The extra last column means no index has to wrap here.
        const int b0 = 2 * i, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        mesh.triangles.insert(mesh.triangles.end(), {b0, t0, b1, b1, t0, t1});
    }

    // Caps: a centre and a ring each, with the cap's flat normal.
    for (float side : {1.0f, -1.0f}) {
        const Vector3 normal{0, side, 0};
        // The caps get vertices of their own, since rim vertices shared with the side could not
        // hold both a radial and a flat normal.
        const int centre = mesh.vertexCount();
        mesh.vertices.push_back(normal * half);
        mesh.normals.push_back(normal);
        mesh.uv.push_back({0.5f, 0.5f});
        for (int i = 0; i < segments; ++i) {
            const float a = angle(i);
            mesh.vertices.push_back({std::cos(a) * radius, side * half, std::sin(a) * radius});
            mesh.normals.push_back(normal);
            mesh.uv.push_back({0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f});
        }
        for (int i = 0; i < segments; ++i) {
            // A cap ring has no repeated vertex, so the last segment wraps to the first ring
            // vertex through the modulo.
            const int here = centre + 1 + i, next = centre + 1 + (i + 1) % segments;
            // Angles run from +x towards +z, so (centre, next, here) faces +y; the bottom cap
            // needs the opposite order to face -y.
            if (side > 0) mesh.triangles.insert(mesh.triangles.end(), {centre, next, here});
            else mesh.triangles.insert(mesh.triangles.end(), {centre, here, next});
        }
    }
    return mesh;
}

Mesh Mesh::Quad(Vector2 size) {
    const float w = Length(size.x, "quad width") * 0.5f, h = Length(size.y, "quad height") * 0.5f;
    Mesh mesh("Quad");
    mesh.vertices = {{-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}};
    mesh.normals.assign(4, Vector3::back());
    mesh.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The order is the reverse of the one a box face uses: Cross(v2 - v0, v1 - v0) points along
    // -z, in agreement with the normals.
    mesh.triangles = {0, 2, 1, 0, 3, 2};
    return mesh;
}

}  // namespace engine
