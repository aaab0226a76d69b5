/*
 * Shoots rays at boxes, spheres and meshes placed by hand and checks distance, point, normal and
 * the collider that was hit. The queries are static and find the colliders through their nodes, so
 * a test only has to create nodes and ask. No frame is stepped between a change and the next ray,
 * which means that moves, switches and removals must show at once. Most rays start at the origin
 * and run along +z.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/math/VectorChecks.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

using namespace engine;
using engine::test::Near;

namespace {

class PhysicsTest : public ::testing::Test {
protected:
    // Clears the nodes while the engine member is still there, since members are destroyed only
    // after this body.
    ~PhysicsTest() override { engine.DestroyAll(); }

    static Node* At(const char* name, Vector3 position) {
        Node* n = Node::Create(name);
        n->SetPosition(position);
        return n;
    }
    // The three helpers return the base type, so that hits can be compared with them whatever the
    // shape. With default sizes each shape reaches 0.5 from its centre.
    static Collider* UnitBox(Node* n) { return n->AddComponent<BoxCollider>(); }
    static Collider* UnitSphere(Node* n) { return n->AddComponent<SphereCollider>(); }
    static Collider* UnitMesh(Node* n) {
        auto* c = n->AddComponent<MeshCollider>();
        c->sharedMesh = std::make_shared<Mesh>(Mesh::Box());
        return c;
    }

    Engine engine;
};

// Pairs a label with a maker, so one test body can run over all the shapes.
struct ShapeCase {
    const char* name;
    std::function<Collider*(Node*)> make;
};

const ShapeCase kShapes[] = {
    {"box", [](Node* n) -> Collider* { return n->AddComponent<BoxCollider>(); }},
    {"sphere", [](Node* n) -> Collider* { return n->AddComponent<SphereCollider>(); }},
    {"mesh",
     [](Node* n) -> Collider* {
         auto* c = n->AddComponent<MeshCollider>();
         c->sharedMesh = std::make_shared<Mesh>(Mesh::Box());
         return c;
     }},
};

TEST_F(PhysicsTest, EveryShapeIsHitOnItsNearSurfaceWithAnOutwardNormal) {
    for (const auto& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        // The centre is at z = 5 and the near surface half a unit before it, which gives the
        // distance of 4.5.
        Node* n = At(shape.name, {0, 0, 5});
        Collider* collider = shape.make(n);
        auto hit = Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}));
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
        EXPECT_TRUE(Near(hit->point, {0, 0, 4.5f}));
        EXPECT_TRUE(Near(hit->normal, {0, 0, -1}));
        EXPECT_EQ(hit->collider, collider);
        EXPECT_EQ(hit->node, n);

        // 4.4 ends just short of the surface, and the height of 0.6 below just clears the half
        // size of 0.5.
        EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), 4.4f)) << "beyond maxDistance";
        EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, -1}))) << "behind the origin";
        EXPECT_FALSE(Physics::Raycast(Ray({0, 0.6f, 0}, {0, 0, 1}))) << "passes beside it";
        EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 5}, {0, 0, 1}))) << "starts inside";
        // The shapes share one place, so this one must be gone before the next is tested, or it
        // could take the hit.
        Node::Destroy(n);
    }
}

TEST_F(PhysicsTest, BoxesTurnAndScaleWithTheirNode) {
    Node* n = At("box", {10, 0, 0});
    n->SetEulerAngles({0, 45, 0});
    n->SetLocalScale({2, 1, 1});
    auto* box = n->AddComponent<BoxCollider>();
    box->center = {0.5f, 0, 0};
    // Local +x runs along world (cos45, 0, -sin45); the box spans local x 0..1, so 0..2 in world units.
    const Vector3 axis = n->right();
    const Vector3 outside = n->position() + axis * 5;
    // The ray starts 5 out along the turned axis and the box ends at 2, which leaves 3.
    auto hit = Physics::Raycast(Ray(outside, -axis));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 3, 1e-4f);
    EXPECT_TRUE(Near(hit->normal, axis));

    // A thin box seen along its short axis under non-uniform scale keeps a true normal.
    auto hitFromAbove = Physics::Raycast(Ray(n->position() + axis + Vector3{0, 5, 0}, {0, -1, 0}));
    // One unit along the axis is the middle of the box. Its height is not scaled, so the top is at
    // 0.5 and a ray from 5 travels 4.5.
    ASSERT_TRUE(hitFromAbove);
    EXPECT_NEAR(hitFromAbove->distance, 4.5f, 1e-4f);
    EXPECT_TRUE(Near(hitFromAbove->normal, {0, 1, 0}));
}

TEST_F(PhysicsTest, SpheresUseTheLargestScaleAndMeshesHitFrontFacesOnly) {
    Node* s = At("sphere", {0, 0, 10});
    // The largest factor makes the radius 3 in every direction, so the sphere begins at z = 7.
    // With the z factor alone it would begin at 9.
    s->SetLocalScale({1, 3, 1});
    s->AddComponent<SphereCollider>()->radius = 1;
    auto hit = Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 7, 1e-4f);
    Node::Destroy(s);

    Node* quad = At("quad", {0, 0, 3});
    auto* mesh = quad->AddComponent<MeshCollider>();
    mesh->sharedMesh = std::make_shared<Mesh>(Mesh::Quad());
    EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}))) << "the quad faces -z, towards the ray";
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 6}, {0, 0, -1}))) << "its back face lets rays through";
    // Triangles take three indices each, so a lone one at the end makes no triangle, and those
    // before it must still be hit.
    mesh->sharedMesh->triangles.push_back(7);  // a broken mesh is read as far as it is sound
    EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1})));
    // A collider without a mesh is simply not hit.
    mesh->sharedMesh = nullptr;
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1})));
}

TEST_F(PhysicsTest, RaycastPicksTheNearestAndRaycastAllSortsByDistance) {
    // The far one is created first, so the expected order cannot come from the order of creation.
    Collider* far = UnitSphere(At("far", {0, 0, 20}));
    Collider* near = UnitMesh(At("near", {0, 0, 8}));
    Collider* middle = UnitBox(At("middle", {0, 0, 12}));
    auto hit = Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);

    auto all = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, near);
    EXPECT_EQ(all[1].collider, middle);
    EXPECT_EQ(all[2].collider, far);
    // The surfaces are at 7.5, 11.5 and 19.5, so a limit of 12 keeps two of them.
    EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 12).size(), 2u);
}

TEST_F(PhysicsTest, LayerMaskInactiveNodesAndDisabledCollidersAreLeftOut) {
    // Both boxes lie on the ray. Whenever the near one is left out the back one is hit, which
    // shows that it was skipped and did not block the ray.
    Node* nearNode = At("near", {0, 0, 3});
    Collider* nearCollider = UnitBox(nearNode);
    Collider* back = UnitBox(At("back", {0, 0, 9}));
    const Ray ray({0, 0, 0}, {0, 0, 1});

    nearNode->SetLayer(Layers::World);
    EXPECT_EQ(Physics::Raycast(ray, Physics::kInfinity, Layers::MaskOf(Layers::Default))->collider, back);
    EXPECT_EQ(Physics::Raycast(ray, Physics::kInfinity, Layers::MaskOf(Layers::World))->collider, nearCollider);
    EXPECT_FALSE(Physics::Raycast(ray, Physics::kInfinity, Layers::Nothing));

    nearNode->SetLayer(Layers::IgnoreRaycast);
    EXPECT_EQ(Physics::Raycast(ray)->collider, back) << "the default mask leaves out Ignore Raycast";
    EXPECT_EQ(Physics::Raycast(ray, Physics::kInfinity, Layers::Everything)->collider, nearCollider);

    nearNode->SetLayer(Layers::Default);
    nearNode->SetActive(false);
    EXPECT_EQ(Physics::Raycast(ray)->collider, back);
    // Switched on again, so that the disabled collider is the only reason for the next miss.
    nearNode->SetActive(true);
    nearCollider->SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(ray)->collider, back);
    // Asking the collider directly gives the same answer as the search over all of them.
    EXPECT_FALSE(nearCollider->Raycast(ray, 100));
    nearCollider->SetEnabled(true);
    nearCollider->isTrigger = true;
    EXPECT_EQ(Physics::Raycast(ray)->collider, nearCollider) << "triggers are hit too";

    // A scale of 0 in y leaves the box without volume, so the ray passes through to the back one.
    nearNode->SetLocalScale({1, 0, 1});
    EXPECT_EQ(Physics::Raycast(ray)->collider, back) << "a flattened collider has no inside";
}

}  // namespace
