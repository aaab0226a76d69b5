/*
 * Checks the shipped scenery after a normal start: halls against their touch areas and worker
 * places, ground slabs against the camera's area, and whether shapes can be drawn. Each test calls
 * StartToBattle first, then the helpers go from the WorldManager's models to the scene components
 * bound to them. Sizes and positions are compared in world space. Colours are gathered in sets,
 * where a duplicate disappears, so the size of a set tells whether its members all differ.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "app/support/GameScenarioTest.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/economy/WorldManager.h"
#include "game/scene/FactoryComponent.h"
#include "game/scene/FactoryWorkPosComponent.h"
#include "game/scene/WorldComponent.h"

namespace app {
namespace {

using engine::Vector3;

// What the shipped scenery shows: plain shapes in their own colours, placed on the
// touch areas and ground the game already uses, and in view of the world camera.
class WorldLookScenarioTest : public test::GameScenarioTest {
protected:
    // The cast gives null when the model has no component or one of another type. The world and
    // factory models themselves are dereferenced directly, so both IDs must exist.
    static game::FactoryComponent* Scenery(int worldID, int sortID) {
        return dynamic_cast<game::FactoryComponent*>(
            game::WorldManager::Instance().GetWorldInfo(worldID)->GetFactory(sortID)->component);
    }
    static game::WorldComponent* World(int worldID) {
        return dynamic_cast<game::WorldComponent*>(game::WorldManager::Instance().GetWorldInfo(worldID)->component);
    }
    // The world-space box a shape fills (nodes here are neither turned nor scaled).
    static engine::Bounds WorldBox(const engine::MeshFilter& filter) {
        // The centre goes through the node's whole transform, but the size is only multiplied by
        // the scale, so the box of a turned node could be wrong. The mesh must be present; callers
        // assert that before they come here.
        const engine::Bounds local = filter.mesh->bounds();
        return {filter.node()->TransformPoint(local.center), local.size().Scaled(filter.node()->lossyScale())};
    }
    static void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
    }
    // Alpha is left out, so two colours that differ only in transparency count as the same. The
    // tuple supplies the ordering that std::set needs.
    static std::tuple<float, float, float> Rgb(const engine::MeshRenderer& r) {
        return {r.material()->color.r, r.material()->color.g, r.material()->color.b};
    }
};

// The opening view is centred on the world's axis, and factory 1 stands left of it: only
// the building's right-hand end is on screen. Every part of it is in front of the camera
// and within its clip range, so it is drawn where it is in view.
TEST_F(WorldLookScenarioTest, TheWorldCameraSeesPartOfTheFirstFactoryOfWorldOneAtStart) {
    StartToBattle();
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The on-screen check below uses 750 and 1334 as literals, so the camera must have exactly
    // this size for its result to mean anything.
    ASSERT_EQ(camera->pixelWidth(), 750);
    ASSERT_EQ(camera->pixelHeight(), 1334);
    engine::Node* building = Scenery(1, 1)->Unlock->Find("Building");
    ASSERT_NE(building, nullptr);
    const auto* collider = building->GetComponent<engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    const Vector3 centre = building->TransformPoint(collider->center);
    const Vector3 half = collider->size * 0.5f;
    int inView = 0, points = 0;
    // Samples a grid of 5 x 3 x 5 = 75 points over the collider box, faces and corners included. A
    // half width of 4 would give x offsets of -4, -2, 0, 2 and 4. The points between the faces
    // matter because the view may hold part of the building without holding a corner.
    for (float sx : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f})
        for (float sy : {-1.0f, 0.0f, 1.0f})
            for (float sz : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
                const Vector3 point = centre + Vector3{half.x * sx, half.y * sy, half.z * sz};
                const Vector3 screen = camera->WorldToScreenPoint(point);
                ++points;
                // The z of a screen point is its depth, hence the comparison with the clip planes.
                // EXPECT lets the loop go on, so each point out of range is reported with its
                // position.
                EXPECT_GT(screen.z, camera->nearClipPlane) << point.x << ", " << point.y << ", " << point.z;
                EXPECT_LT(screen.z, camera->farClipPlane) << point.x << ", " << point.y << ", " << point.z;
                if (screen.x >= 0 && screen.x <= 750 && screen.y >= 0 && screen.y <= 1334) ++inView;
            }
    // One visible point is enough, since only an end of the building is meant to show.
    EXPECT_GT(inView, 0) << "none of " << points << " points of the building is on screen";
}

TEST_F(WorldLookScenarioTest, EachFactoryHallStandsInsideItsTouchAreaBehindItsWorkersInAColourOfItsOwn) {
    StartToBattle();
    for (auto& world : game::WorldManager::Instance().WorldInfoList) {
        // A fresh set for each world: roofs must differ within a world, while two worlds may share
        // a colour.
        std::set<std::tuple<float, float, float>> colours;
        for (auto& factory : world->FactoryList) {
            game::FactoryComponent* scenery = Scenery(world->WorldID, factory->SortID);
            ASSERT_NE(scenery, nullptr);
            engine::Node* building = scenery->Unlock->Find("Building");
            ASSERT_NE(building, nullptr);
            const auto* collider = building->GetComponent<engine::BoxCollider>();
            const auto* filter = building->GetComponentInChildren<engine::MeshFilter>(true);
            ASSERT_TRUE(collider && filter && filter->mesh) << building->GetPath();
            const engine::Bounds hall = WorldBox(*filter);
            const Vector3 centre = building->TransformPoint(collider->center);
            const Vector3 half = collider->size * 0.5f;
            // Lets a hall fill its touch area exactly without failing on float rounding. Only x
            // and z are bounded, so the hall may rise above the collider.
            constexpr float kSlack = 1e-3f;
            EXPECT_GE(hall.min().x, centre.x - half.x - kSlack) << building->GetPath();
            EXPECT_LE(hall.max().x, centre.x + half.x + kSlack) << building->GetPath();
            EXPECT_GE(hall.min().z, centre.z - half.z - kSlack) << building->GetPath();
            EXPECT_LE(hall.max().z, centre.z + half.z + kSlack) << building->GetPath();
            // The camera looks towards +z: every worker's place is in front of the hall.
            for (const game::FactoryWorkPosComponent* bench : scenery->WorkbenchList) {
                ASSERT_NE(bench->WokerPos, nullptr) << building->GetPath();
                // Compares the worker's position as a point with the front face of the hall. The
                // comparison is strict, so a place exactly on the wall fails.
                EXPECT_LT(bench->WokerPos->position().z, hall.min().z) << bench->node()->GetPath();
            }
            // Walls take the world's tone; the roof tells the factories apart.
            const engine::Node* roof = filter->node()->Find("Roof");
            // The search starts at the node that carries the hall's mesh, not at Building, so the
            // roof has to hang below that node.
            ASSERT_NE(roof, nullptr) << building->GetPath();
            const auto* renderer = roof->GetComponent<engine::MeshRenderer>();
            ASSERT_TRUE(renderer && renderer->material()) << building->GetPath();
            colours.insert(Rgb(*renderer));
        }
        // With ten factories and two roofs alike the set would hold nine colours and the check
        // would fail.
        EXPECT_EQ(colours.size(), world->FactoryList.size()) << "world " << world->WorldID;
    }
}

TEST_F(WorldLookScenarioTest, EachWorldStandsOnASlabWhoseTopIsItsGroundInAColourOfItsOwn) {
    StartToBattle();
    std::set<std::tuple<float, float, float>> colours;
    for (auto& info : game::WorldManager::Instance().WorldInfoList) {
        game::WorldComponent* world = World(info->WorldID);
        ASSERT_NE(world, nullptr);
        engine::Node* floor = world->node()->Find("Ground/Floor");
        ASSERT_NE(floor, nullptr);
        const auto* filter = floor->GetComponent<engine::MeshFilter>();
        ASSERT_TRUE(filter && filter->mesh);
        const engine::Bounds box = WorldBox(*filter);
        // The slab's upper face, not its centre, has to lie at the height of the world node, so
        // the slab's thickness extends downwards from the ground.
        EXPECT_NEAR(box.max().y, world->node()->position().y, 1e-4f);
        // It covers the whole area the camera may show.
        const game::CameraArea area = world->GetCameraArea();
        // Size and centre prove the cover together: a slab at least as wide and deep as the area,
        // with the same centre, reaches its edges on all sides. The area's Height is measured
        // along z.
        EXPECT_GE(box.size().x, area.Width);
        EXPECT_GE(box.size().z, area.Height);
        // The y parts are zeroed on both sides because only the position on the ground plane
        // counts here; the height was compared above.
        ExpectNear({box.center.x, 0, box.center.z}, {area.centre.x, 0, area.centre.z},
                   "world " + std::to_string(info->WorldID));
        colours.insert(Rgb(*floor->GetComponent<engine::MeshRenderer>()));
    }
    EXPECT_EQ(colours.size(), game::WorldManager::Instance().WorldInfoList.size());
}

TEST_F(WorldLookScenarioTest, EveryShapeInTheSceneHasItsMeshAndAMaterialToBeDrawnWith) {
    StartToBattle();
    int shapes = 0;
    for (const engine::MeshFilter* filter : game->engine().FindObjectsOfType<engine::MeshFilter>(true)) {
        // Filters without a primitive are neither checked nor counted towards the minimum below.
        if (filter->primitive() == engine::MeshPrimitive::None) continue;
        ++shapes;
        EXPECT_TRUE(filter->mesh && filter->mesh->triangleCount() > 0) << filter->node()->GetPath();
        const auto* renderer = filter->node()->GetComponent<engine::MeshRenderer>();
        // Stops the test, unlike the mesh check above, because the renderer is dereferenced next.
        ASSERT_NE(renderer, nullptr) << filter->node()->GetPath();
        EXPECT_NE(renderer->material(), nullptr) << filter->node()->GetPath();
    }
    // Three worlds of ten factories at least show their buildings.
    EXPECT_GE(shapes, 30);
    // The sink has been listening since the fixture was built, so an error logged while the game
    // was loading fails this test too.
    for (const auto& line : log->lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
}

}  // namespace
}  // namespace app
