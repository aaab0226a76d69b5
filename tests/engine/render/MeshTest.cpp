/*
 * Checks the built-in mesh shapes, the bounds and normals computed from vertices, and the messages
 * for broken data. The shapes are judged by geometry rather than by vertex lists: closed surface,
 * signed volume, bounds, and normals that agree with the winding. Smaller hand-made meshes then
 * cover normal averaging and validation. The fixture routes the log into memory so that reports
 * about bad sizes can be read back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/log/Log.h"
#include "engine/math/VectorChecks.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshChecks.h"

using namespace engine;
using engine::test::IsClosed;
using engine::test::Near;

namespace {

class MeshTest : public ::testing::Test {
protected:
    MeshTest() {
        Log::ClearSinks();
        Log::AddSink(log);
    }
    ~MeshTest() override { Log::ClearSinks(); }
    std::shared_ptr<MemoryLogSink> log = std::make_shared<MemoryLogSink>();
};

// Sums one triangle per side, each with area r² * sin(2π / sides) / 2. For radius 1 and 3 sides
// that is 0.5 * 3 * 0.866, about 1.299.
float RegularPolygonArea(float radius, int sides) {
    return 0.5f * sides * radius * radius * std::sin(2 * std::numbers::pi_v<float> / sides);
}

// Expected bounds are given as centre and full size, not as minimum and maximum.
struct PrimitiveCase {
    const char* name;
    Mesh mesh;
    Bounds bounds;
    float volume;
};

TEST_F(MeshTest, PrimitivesAreClosedOutwardAndSound) {
    // The prism's corners sit at 0°, 120° and 240° on a unit circle, so x runs from -0.5 to 1.
    // That gives centre 0.25 and width 1.5, while z spans √3. Cylinder volumes use the polygon's
    // area, since a true circle would be larger than the mesh.
    const PrimitiveCase cases[] = {
        {"unit box", Mesh::Box(), Bounds({0, 0, 0}, {1, 1, 1}), 1},
        {"flat box", Mesh::Box({2, 4, 6}), Bounds({0, 0, 0}, {2, 4, 6}), 48},
        {"default cylinder", Mesh::Cylinder(), Bounds({0, 0, 0}, {1, 2, 1}), RegularPolygonArea(0.5f, 24) * 2},
        {"triangular prism", Mesh::Cylinder(1, 3, 3), Bounds({0.25f, 0, 0}, {1.5f, 3, std::sqrt(3.0f)}),
         RegularPolygonArea(1, 3) * 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.mesh.Validate(), std::nullopt);
        EXPECT_TRUE(IsClosed(c.mesh));
        // The sign matters too: triangles wound inwards would give a negative volume.
        EXPECT_NEAR(test::SignedVolume(c.mesh), c.volume, 1e-3f);
        EXPECT_TRUE(Near(c.mesh.bounds().center, c.bounds.center));
        EXPECT_TRUE(Near(c.mesh.bounds().size(), c.bounds.size()));
        // Every vertex normal agrees with the faces that use it.
        for (std::size_t t = 0; t < c.mesh.triangles.size(); t += 3) {
            const int a = c.mesh.triangles[t], b = c.mesh.triangles[t + 1], d = c.mesh.triangles[t + 2];
            // The cross product points out of the side the winding faces. It is not normalised
            // because only the sign of the dot product is tested.
            const Vector3 face =
                Vector3::Cross(c.mesh.vertices[b] - c.mesh.vertices[a], c.mesh.vertices[d] - c.mesh.vertices[a]);
            for (int v : {a, b, d}) EXPECT_GT(Vector3::Dot(face, c.mesh.normals[v]), 0) << "triangle " << t / 3;
        }
    }
}

TEST_F(MeshTest, BoxHasFourVerticesPerFaceAndTwelveTriangles) {
    const Mesh box = Mesh::Box();
    // Six faces with four vertices each; corners are not shared between faces, so each face can
    // have its own flat normal.
    EXPECT_EQ(box.vertexCount(), 24);
    EXPECT_EQ(box.triangleCount(), 12);
    EXPECT_EQ(box.uv.size(), 24u);
    EXPECT_EQ(box.name, "Box");
}

TEST_F(MeshTest, QuadFacesMinusZAndIsOpenAlongItsOutline) {
    const Mesh quad = Mesh::Quad({2, 3});
    EXPECT_EQ(quad.triangleCount(), 2);
    // Two triangles have six edges between them; the diagonal is used twice, which leaves the four
    // outline edges open.
    EXPECT_EQ(test::OpenEdgeCount(quad), 4);
    EXPECT_TRUE(Near(quad.bounds().size(), {2, 3, 0}));
    for (std::size_t t = 0; t < quad.triangles.size(); t += 3) {
        const Vector3 a = quad.vertices[quad.triangles[t]], b = quad.vertices[quad.triangles[t + 1]],
                      c = quad.vertices[quad.triangles[t + 2]];
        EXPECT_TRUE(Near(Vector3::Cross(b - a, c - a).Normalized(), Vector3::back()));
    }
}

TEST_F(MeshTest, BoundsEncloseEveryVertexAndAnEmptyMeshHasNone) {
    Mesh mesh;
    EXPECT_EQ(mesh.bounds(), Bounds());
    mesh.vertices = {{1, -2, 3}, {-1, 4, 0}, {0.5f, 0, 5}};
    const Bounds b = mesh.bounds();
    EXPECT_TRUE(Near(b.min(), {-1, -2, 0}));
    EXPECT_TRUE(Near(b.max(), {1, 4, 5}));
    // The extreme vertices lie exactly on the boundary, so Contains has to include it.
    for (Vector3 v : mesh.vertices) EXPECT_TRUE(b.Contains(v));
}

TEST_F(MeshTest, RecalculateNormalsAveragesTheFacesOfEachVertex) {
    Mesh box = Mesh::Box();
    // Keeps a copy and clears the mesh's own normals, so the comparison cannot pass on leftover
    // values.
    const auto flat = box.normals;
    box.normals.clear();
    box.RecalculateNormals();
    ASSERT_EQ(box.normals.size(), flat.size());
    for (std::size_t i = 0; i < flat.size(); ++i) EXPECT_TRUE(Near(box.normals[i], flat[i]));

    // Two faces meeting at a shared edge: the shared vertices lean half way.
    Mesh roof;
    // Vertices 0 and 1 form the shared edge. Triangle 0, 1, 2 faces +y and triangle 0, 3, 1 faces
    // +x; both have area 0.5, so their sum at vertex 0 leans equally to both.
    roof.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    roof.triangles = {0, 1, 2, 0, 3, 1, 0, 1, 9};  // the last one is out of range and skipped
    roof.RecalculateNormals();
    EXPECT_TRUE(Near(roof.normals[2], {0, 1, 0}));
    EXPECT_TRUE(Near(roof.normals[3], {1, 0, 0}));
    EXPECT_TRUE(Near(roof.normals[0], Vector3{1, 1, 0}.Normalized()));
}

TEST_F(MeshTest, ValidateNamesWhatIsWrong) {
    struct Case {
        const char* name;
        Mesh mesh;
        const char* problem;
    };
    Mesh base("m");
    base.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // Applies one change to a copy of the valid base, so each case has a single fault.
    auto with = [&](auto change) {
        Mesh m = base;
        change(m);
        return m;
    };
    const Case cases[] = {
        {"partial triangle", with([](Mesh& m) {
             m.triangles = {0, 1};
         }),
         "2 triangle indices is not a multiple of 3"},
        {"index too large", with([](Mesh& m) {
             m.triangles = {0, 1, 3};
         }),
         "index 3 at 2 is outside the 3 vertices"},
        {"negative index", with([](Mesh& m) {
             m.triangles = {-1, 1, 2};
         }),
         "index -1 at 0"},
        {"normals", with([](Mesh& m) {
             m.normals = {{0, 0, 1}};
         }),
         "1 normals for 3 vertices"},
        {"uv", with([](Mesh& m) {
             m.uv = {{0, 0}, {1, 1}};
         }),
         "2 uv for 3 vertices"},
    };
    for (const auto& c : cases) {
        auto problem = c.mesh.Validate();
        ASSERT_TRUE(problem) << c.name;
        EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
        // The message also quotes the mesh's name, here "m".
        EXPECT_NE(problem->find("\"m\""), std::string::npos) << *problem;
    }
}

TEST_F(MeshTest, BadPrimitiveSizesAreReportedAndMadeUsable) {
    const Mesh few = Mesh::Cylinder(1, 1, 2);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "at least 3 segments, got 2"));
    EXPECT_TRUE(IsClosed(few));
    // Two segments are raised to three: 3 * 2 side triangles plus two caps of three, 12 in all.
    EXPECT_EQ(few.triangleCount(), 3 * 2 + 2 * 3);

    const Mesh mirrored = Mesh::Box({-2, 1, 1});
    EXPECT_TRUE(log->Contains(LogLevel::Error, "box size x must be a finite length >= 0, got -2"));
    // A volume above 0 shows that the box was neither turned inside out nor flattened to nothing.
    EXPECT_GT(test::SignedVolume(mirrored), 0);
}

}  // namespace
