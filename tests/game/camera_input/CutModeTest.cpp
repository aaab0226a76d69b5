/*
 * Checks a cutter that splits a tagged mesh object in two along a plane, both by filling in its
 * stored hit by hand and by swiping across the screen. In either case the cut object keeps the
 * part on the side the plane normal points to, and a new node named newObj plus a running number
 * takes the other part. Results are judged as solids: each piece has to be a closed surface, lie
 * on its own side of the plane, and together they must keep the volume. The swipe tests also cover
 * what is hit, what is ignored and what is reported.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/VectorChecks.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshChecks.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/camera_input/CutMode.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using engine::Mesh;
using engine::Node;
using engine::Vector2;
using engine::Vector3;
using engine::test::IsClosed;
using engine::test::Near;
using engine::test::SignedVolume;

// Two different materials, so that a copy of only the first one would be noticed.
const std::vector<engine::Material> kMaterials{{"Wood", {0.6f, 0.4f, 0.2f, 1}}, {"Paint", {1, 0, 0, 1}}};

class CutModeTest : public test::GameTest {
protected:
    /// A cuttable unit cube with its mesh shared by filter and collider.
    Node* MakeCube(const char* name = "Cube", Vector3 position = {}) {
        Node* cube = Node::Create(name);
        cube->SetTag("cutObj");
        cube->SetPosition(position);
        // Each cube gets its own mesh, so changing one cube's mesh in a test cannot reach another
        // cube.
        auto mesh = std::make_shared<Mesh>(Mesh::Box());
        cube->AddComponent<engine::MeshFilter>()->mesh = mesh;
        cube->AddComponent<engine::MeshRenderer>()->materials = kMaterials;
        cube->AddComponent<engine::MeshCollider>()->sharedMesh = mesh;
        return cube;
    }
    /// The main camera at z = -10 looking along +z, and the cutter.
    CutMode* MakeCutter() {
        Node* camera = Node::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>();
        return Node::Create("CutMode")->AddComponent<CutMode>();
    }
    static const Mesh& MeshOf(const Node* node) { return *node->GetComponent<engine::MeshFilter>()->mesh; }
    // Calls the pointer handlers directly, without the input queue or an engine step, so the cut
    // is finished when this returns.
    static void Swipe(CutMode* cutter, Vector2 from, Vector2 to) {
        cutter->OnPointerDown(from);
        cutter->OnPointerUp(to);
    }
    /// Every world-space vertex of the piece on `node`, tested against the plane.
    static ::testing::AssertionResult OnSide(const Node* node, Vector3 normal, Vector3 point, float sign) {
        for (Vector3 v : MeshOf(node).vertices) {
            // The sign turns the test around for the piece on the negative side. Vertices within
            // 1e-4 of the plane pass for both pieces, as the vertices along the cut belong to
            // both. The normal must have length 1 for d to be a distance, and a mesh without
            // vertices passes.
            const float d = Vector3::Dot(normal, node->TransformPoint(v) - point) * sign;
            if (d < -1e-4f) return ::testing::AssertionFailure() << "a vertex lies " << -d << " across the plane";
        }
        return ::testing::AssertionSuccess();
    }
    /// Triangles lying in the plane carry the cap normal and face along it.
    static void ExpectCapFacing(const Node* node, Vector3 normal, Vector3 point, Vector3 capNormal) {
        // The plane is tested in world space, but the normals and the winding are compared in the
        // mesh's own space. Use this only on nodes that are not rotated.
        const Mesh& m = MeshOf(node);
        int capTriangles = 0;
        for (std::size_t t = 0; t < m.triangles.size(); t += 3) {
            bool inPlane = true;
            for (int k = 0; k < 3; ++k)
                inPlane = inPlane && std::fabs(Vector3::Dot(
                                         normal, node->TransformPoint(m.vertices[m.triangles[t + k]]) - point)) < 1e-4f;
            // A triangle belongs to the cap only if all three corners lie in the plane. Side
            // triangles along the cut have at most an edge there.
            if (!inPlane) continue;
            ++capTriangles;
            const Vector3 a = m.vertices[m.triangles[t]], b = m.vertices[m.triangles[t + 1]],
                          c = m.vertices[m.triangles[t + 2]];
            for (int k = 0; k < 3; ++k) EXPECT_TRUE(Near(m.normals[m.triangles[t + k]], capNormal));
            // A triangle without area has no direction to compare, so its winding is skipped. Its
            // stored normals have been checked all the same.
            if (Vector3::Cross(b - a, c - a).SqrMagnitude() > 1e-10f) {
                EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), capNormal), 0);
            }
        }
        // Without this count a mesh that has no cap at all would pass.
        EXPECT_GT(capTriangles, 0);
    }
};

// The cutter sits on the cube itself here and test() cuts it level through the middle, with no
// camera or swipe involved.
TEST_F(CutModeTest, CuttingACubeThroughItsCentreGivesTwoClosedHalves) {
    Node* cube = MakeCube();
    CutMode* cutter = cube->AddComponent<CutMode>();
    // Keeping a reference to the old mesh stops its memory from being reused, which makes the
    // address comparison below meaningful.
    const auto original = cube->GetComponent<engine::MeshFilter>()->mesh;
    cutter->test();

    const Mesh& top = MeshOf(cube);
    EXPECT_EQ(top.name, "leftMesh");
    EXPECT_NE(&top, original.get());
    EXPECT_EQ(top.uv.size(), 0u) << "texture coordinates are not carried over";
    Node* piece = engine->FindNode("newObj0");
    ASSERT_NE(piece, nullptr);
    const Mesh& bottom = MeshOf(piece);
    EXPECT_EQ(bottom.name, "rightMesh");

    for (const Mesh* half : {&top, &bottom}) {
        EXPECT_TRUE(IsClosed(*half)) << half->name;
        EXPECT_NEAR(SignedVolume(*half), 0.5f, 1e-4f) << half->name;
    }
    EXPECT_TRUE(OnSide(cube, Vector3::up(), {}, 1));
    EXPECT_TRUE(OnSide(piece, Vector3::up(), {}, -1));
    // Each cap has to face out of its own solid: down from the upper half and up from the lower
    // one.
    ExpectCapFacing(cube, Vector3::up(), {}, Vector3::down());
    ExpectCapFacing(piece, Vector3::up(), {}, Vector3::up());
    // Each crossed triangle adds the two points where the plane meets its edges, and points shared
    // with a neighbour are kept twice: 4 sides · 2 triangles · 2 points = 16.
    EXPECT_EQ(cutter->_rectionVertexs.size(), 16u) << "two crossed triangles on each of the four sides";
}

TEST_F(CutModeTest, TheNewPieceTakesTheTagMaterialsPlaceAndAConvexCollider) {
    Node* cube = MakeCube("Cube", {2, 1, -3});
    cube->SetEulerAngles({0, 30, 0});
    CutMode* cutter = cube->AddComponent<CutMode>();
    // Fills in the stored hit by hand, so that Cut can run without a camera or a ray.
    cutter->_hitTrans = cube;
    cutter->_leftMeshFilter = cube->GetComponent<engine::MeshFilter>();
    cutter->_mesh = cube->GetComponent<engine::MeshFilter>()->mesh;
    cutter->cutMaterial = kMaterials;
    cutter->_hitPos = {2, 1, -3};
    cutter->_planeNormal = Vector3{1, 1, 0}.Normalized();
    cutter->Cut();

    Node* piece = engine->FindNode("newObj0");
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->tag(), "cutObj");
    EXPECT_TRUE(Near(piece->position(), cube->position()));
    EXPECT_TRUE(engine::test::SameRotation(piece->rotation(), cube->rotation()));
    EXPECT_EQ(piece->GetComponent<engine::MeshRenderer>()->materials, kMaterials);
    auto* collider = piece->GetComponent<engine::MeshCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->convex);
    EXPECT_EQ(collider->sharedMesh, piece->GetComponent<engine::MeshFilter>()->mesh);
    // The piece is named with the number before it is raised, so the first one is newObj0 while
    // the counter already reads 1.
    EXPECT_EQ(cutter->newObjNum, 1);
    EXPECT_EQ(cube->GetComponent<engine::MeshCollider>()->sharedMesh, cube->GetComponent<engine::MeshFilter>()->mesh)
        << "the cut object's collider follows its new shape";
}

// One cutting plane and the cube it is applied to. The normal is in world space and need not have
// length 1, as the test normalizes it.
struct PlaneCase {
    const char* name;
    Vector3 normal;
    Vector3 offset;  // of the plane's point from the cube's centre
    Vector3 scale;
};

TEST_F(CutModeTest, PiecesAreClosedAndOnTheirSideForPlanesOfAnyDirection) {
    const PlaneCase cases[] = {
        {"through the centre along x", {1, 0, 0}, {}, {1, 1, 1}},
        {"off centre along z", {0, 0, -1}, {0, 0, 0.2f}, {1, 1, 1}},
        {"diagonal", {1, 1, 0}, {}, {1, 1, 1}},
        {"slanted and off centre", {0.3f, 1, 0.2f}, {0, 0.1f, 0}, {1, 1, 1}},
        {"scaled cube", {1, 2, 0}, {0.1f, 0, 0}, {2, 1, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the piece of the previous case, so that the lookup by name finds the new one.
        // Each case also makes a new cutter, whose numbering starts at 0 again.
        engine->DestroyAll();
        Node* cube = MakeCube("Cube", {3, -1, 2});
        cube->SetEulerAngles({10, 40, 0});
        cube->SetLocalScale(c.scale);
        CutMode* cutter = cube->AddComponent<CutMode>();
        cutter->_hitTrans = cube;
        cutter->_leftMeshFilter = cube->GetComponent<engine::MeshFilter>();
        cutter->_mesh = cube->GetComponent<engine::MeshFilter>()->mesh;
        // The plane is given in world space while the cube is moved, turned and sometimes scaled,
        // so Cut has to bring plane and vertices into one space to pass the side checks below.
        cutter->_hitPos = cube->position() + c.offset;
        cutter->_planeNormal = c.normal.Normalized();
        cutter->Cut();

        Node* piece = engine->FindNode("newObj0");
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(IsClosed(MeshOf(cube)));
        EXPECT_TRUE(IsClosed(MeshOf(piece)));
        EXPECT_TRUE(OnSide(cube, cutter->_planeNormal, cutter->_hitPos, 1));
        EXPECT_TRUE(OnSide(piece, cutter->_planeNormal, cutter->_hitPos, -1));
        EXPECT_TRUE(Near(piece->lossyScale(), c.scale));
        // The volumes are measured on the unit box before the node's scale applies, so they add up
        // to 1 in every case.
        EXPECT_NEAR(SignedVolume(MeshOf(cube)) + SignedVolume(MeshOf(piece)), 1, 1e-4f)
            << "object-space volumes add up";
    }
}

// The cube reaches only from -0.5 to 0.5, so a plane at y = 5 or -5 misses it. At 5 the whole cube
// lies on the negative side: the new piece takes all 12 triangles and the cut object is left with
// an empty mesh. At -5 it is the other way round. The new node is made in both cases.
TEST_F(CutModeTest, APlaneThatMissesTheMeshLeavesOnePieceEmpty) {
    for (float side : {1.0f, -1.0f}) {
        engine->DestroyAll();
        Node* cube = MakeCube();
        CutMode* cutter = cube->AddComponent<CutMode>();
        cutter->_hitTrans = cube;
        cutter->_leftMeshFilter = cube->GetComponent<engine::MeshFilter>();
        cutter->_mesh = cube->GetComponent<engine::MeshFilter>()->mesh;
        cutter->_hitPos = {0, 5 * side, 0};
        cutter->_planeNormal = Vector3::up();
        cutter->Cut();

        const Mesh& left = MeshOf(cube);
        const Mesh& right = MeshOf(engine->FindNode("newObj0"));
        const Mesh& whole = side > 0 ? right : left;
        const Mesh& empty = side > 0 ? left : right;
        EXPECT_EQ(empty.vertexCount(), 0);
        EXPECT_EQ(empty.triangleCount(), 0);
        EXPECT_EQ(whole.triangleCount(), 12);
        EXPECT_TRUE(IsClosed(whole));
        EXPECT_TRUE(cutter->_rectionVertexs.empty());
    }
}

TEST_F(CutModeTest, ASwipeAcrossTheCubeCutsAlongItAndThePiecesCanBeCutAgain) {
    Node* cube = MakeCube();
    CutMode* cutter = MakeCutter();

    Swipe(cutter, {275, 667}, {475, 667});  // horizontal, through the centre of the screen
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "我切到了Cube"));
    // The swipe's midpoint (375, 667) looks at the middle of the front face, half a unit in front
    // of the cube's centre. The normal is the view direction crossed with the swipe, (0, 0, 1) ×
    // (1, 0, 0) = (0, 1, 0), so the cube keeps its upper half.
    EXPECT_TRUE(Near(cutter->_hitPos, {0, 0, -0.5f}));
    EXPECT_TRUE(Near(cutter->_dir, {0, 0, 1}));
    EXPECT_TRUE(Near(cutter->_planeNormal, {0, 1, 0}));
    EXPECT_EQ(cutter->cutMaterial, kMaterials);
    Node* bottom = engine->FindNode("newObj0");
    ASSERT_NE(bottom, nullptr);
    EXPECT_TRUE(OnSide(cube, Vector3::up(), {}, 1));
    EXPECT_TRUE(OnSide(bottom, Vector3::up(), {}, -1));

    // A vertical swipe below and right of the centre meets the lower piece only. It stays
    // clear of x = 0, where the first cut left vertices: a plane through a vertex gives
    // zero-area triangles, which draw as nothing but are no closed surface.
    Swipe(cutter, {400, 600}, {400, 660});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "我切到了newObj0"));
    Node* quarter = engine->FindNode("newObj1");
    ASSERT_NE(quarter, nullptr);
    // This piece was the new one in the first cut and is the cut object in the second, so it now
    // holds the left mesh. A piece has no fixed role.
    EXPECT_EQ(MeshOf(bottom).name, "leftMesh");
    EXPECT_EQ(quarter->GetComponent<engine::MeshRenderer>()->materials, kMaterials);
    EXPECT_TRUE(IsClosed(MeshOf(bottom)));
    EXPECT_TRUE(IsClosed(MeshOf(quarter)));
    // The two parts add up to the lower half they came from, not to the whole cube.
    EXPECT_NEAR(SignedVolume(MeshOf(bottom)) + SignedVolume(MeshOf(quarter)), 0.5f, 1e-4f);
    EXPECT_NEAR(SignedVolume(MeshOf(cube)), 0.5f, 1e-4f) << "the upper half is untouched";
    EXPECT_EQ(cutter->newObjNum, 2);
}

TEST_F(CutModeTest, MissesAndUntaggedObjectsChangeNothing) {
    Node* cube = MakeCube();
    CutMode* cutter = MakeCutter();
    const auto original = cube->GetComponent<engine::MeshFilter>()->mesh;

    // A miss leaves no stored hit behind, which the last Cut in this test relies on.
    Swipe(cutter, {10, 10}, {60, 20});  // the corner of the screen shows nothing
    EXPECT_EQ(cutter->_mesh, nullptr);
    EXPECT_TRUE(Near(cutter->_hitPos, {0, 0, 0}));

    // The ray now does meet the cube, so only the missing cutObj tag can stop the cut.
    cube->SetTag("Untagged");
    Swipe(cutter, {275, 667}, {475, 667});
    EXPECT_FALSE(log->Contains("我切到了"));

    // The same pointer with the same name shows that the mesh was neither replaced nor renamed.
    EXPECT_EQ(cube->GetComponent<engine::MeshFilter>()->mesh, original);
    EXPECT_EQ(original->name, "Box");
    EXPECT_EQ(engine->FindNode("newObj0"), nullptr);
    EXPECT_EQ(cutter->newObjNum, 0);
    cutter->Cut();  // nothing stored, nothing to cut
    EXPECT_EQ(engine->FindNode("newObj0"), nullptr);
}

TEST_F(CutModeTest, ACuttableObjectWithoutAMeshOrWithABrokenOneIsReported) {
    CutMode* cutter = MakeCutter();
    Node* bare = Node::Create("Bare");
    bare->SetTag("cutObj");
    // The collider lets the ray find the object although it has no mesh to cut.
    bare->AddComponent<engine::BoxCollider>();
    Swipe(cutter, {275, 667}, {475, 667});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "cut object has no MeshFilter with a mesh: Bare"));

    // Both objects stand at the origin, so the first has to go before the swipe can reach the
    // second.
    Node::Destroy(bare);
    Node* broken = MakeCube("Broken");
    // A single extra index leaves the list with an incomplete last triangle. The cut has to be
    // refused as a whole, without making a new piece.
    broken->GetComponent<engine::MeshFilter>()->mesh->triangles.push_back(99);
    Swipe(cutter, {275, 667}, {475, 667});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "cannot cut mesh \"Box\""));
    EXPECT_EQ(engine->FindNode("newObj0"), nullptr);
}

TEST_F(CutModeTest, WithoutAMainCameraASwipeIsOnlyReported) {
    MakeCube();
    // Built by hand because MakeCutter would add the camera this test has to do without. The cube
    // stands ready, so only the missing camera prevents a cut.
    CutMode* cutter = Node::Create("CutMode")->AddComponent<CutMode>();
    Swipe(cutter, {275, 667}, {475, 667});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "CutMode needs a camera tagged MainCamera"));
    EXPECT_EQ(engine->FindNode("newObj0"), nullptr);
}

// A swipe direction on the screen and the up direction the cut should get from it.
struct SwipeCase {
    const char* name;
    Vector2 swipe;
    Vector3 upDir;
};

TEST_F(CutModeTest, TheCuttingPlaneHoldsTheViewDirectionAndTheSwipe) {
    const float h = std::sqrt(0.5f);
    // Looking along +z, screen right is +x and screen up +y; the cut's up runs along the swipe.
    const SwipeCase cases[] = {
        {"up", {0, 1}, {0, 1, 0}},           {"down", {0, -1}, {0, 1, 0}},     {"right", {1, 0}, {1, 0, 0}},
        {"left", {-1, 0}, {-1, 0, 0}},       {"up right", {1, 1}, {h, h, 0}},  {"down left", {-1, -1}, {h, h, 0}},
        {"down right", {1, -1}, {-h, h, 0}}, {"up left", {-1, 1}, {-h, h, 0}}, {"a tap", {0, 0}, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every swipe starts away from the screen's origin, so only the difference between the two
        // ends can give the right answer. Up right, for example, runs from (100, 200) to (150,
        // 250).
        const auto plane = CutMode::GetSwipePlane({0, 0, 1}, {100, 200}, Vector2{100, 200} + c.swipe * 50, {0, 1, 0});
        EXPECT_TRUE(Near(plane.upDir, c.upDir));
        EXPECT_TRUE(Near(plane.planeNormal, Vector3::Cross({0, 0, 1}, c.upDir)));
        // The plane contains the swipe when its normal is at right angles to it. For the tap this
        // holds trivially, and the checks above do the work.
        EXPECT_NEAR(Vector3::Dot(plane.planeNormal, {c.swipe.x, c.swipe.y, 0}), 0, 1e-4f);
        EXPECT_NEAR(plane.planeNormal.Magnitude(), 1, 1e-5f);
    }
}

TEST_F(CutModeTest, TheSwipePlaneOfAViewStraightDownUsesTheScreensUp) {
    // World up is parallel to this view and could not span a plane with it, so the up direction is
    // passed in. Here it is +z, and (0, -1, 0) × (0, 0, 1) gives (-1, 0, 0).
    const auto plane = CutMode::GetSwipePlane({0, -1, 0}, {0, 0}, {0, 10}, {0, 0, 1});
    EXPECT_TRUE(Near(plane.upDir, {0, 0, 1}));
    EXPECT_TRUE(Near(plane.planeNormal, {-1, 0, 0}));

    // The up direction passed here is not at right angles to the pitched view. The plane must
    // still contain both the view direction and the screen's horizontal.
    const auto pitched = CutMode::GetSwipePlane(Vector3{0, -1, 1}.Normalized(), {0, 0}, {10, 0}, {0, 1, 0});
    EXPECT_NEAR(Vector3::Dot(pitched.planeNormal, Vector3{0, -1, 1}.Normalized()), 0, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(pitched.planeNormal, {1, 0, 0}), 0, 1e-5f) << "a horizontal swipe cuts horizontally";
}

}  // namespace
}  // namespace game
