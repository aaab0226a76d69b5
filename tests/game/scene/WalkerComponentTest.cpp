/*
 * Checks a walker that shows one mesh out of a list and follows a path of waypoints once at
 * constant speed. A path component supplies the world positions of its child nodes, and Walk draws
 * the mesh, puts the walker on the first point and turns it towards the next. Engine steps then
 * carry it along until the end callback runs. The fixture replaces the random draw with a fixed
 * number and counts the callbacks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "game/scene/WalkPathComponent.h"
#include "game/scene/WalkerComponent.h"
#include "game/support/GameTest.h"
#include "support/TestNames.h"

namespace game {
namespace {

using engine::Vector3;

class WalkerComponentTest : public test::GameTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    WalkerComponent* MakeWalker(int meshes, int drawn) {
        engine::Node* node = engine::Node::Create("Walker");
        auto* walker = node->AddComponent<WalkerComponent>();
        for (int i = 0; i < meshes; ++i)
            walker->meshList.push_back(engine::Node::Create("Mesh_" + std::to_string(i), node));
        // Replaces the random draw with a fixed number, so a test decides which mesh is asked for.
        walker->randomIndex = [drawn] { return drawn; };
        walker->onPathEnd = [this] { ++ends; };
        return walker;
    }
    /// A path node whose children are at `points` (world positions).
    WalkPathComponent* MakePath(const std::vector<Vector3>& points) {
        engine::Node* node = engine::Node::Create("Path");
        node->SetPosition({100, 0, 100});  // children's world positions are what counts
        // Each point is parented first and then given a world position, so the path node's offset
        // of (100, 0, 100) does not end up in the result.
        for (std::size_t i = 0; i < points.size(); ++i)
            engine::Node::Create("Point_" + std::to_string(i), node)->SetPosition(points[i]);
        return node->AddComponent<WalkPathComponent>();
    }
    void Seconds(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so a product that lands just
        // under a whole number does not lose a step. 3.5 s becomes 210 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) engine->Step(kFrame);
    }

    int ends = 0;
};

TEST_F(WalkerComponentTest, ThePathIsItsChildrenWorldPositionsInOrder) {
    const std::vector<Vector3> points{{0, 0, 0}, {3, 0, 0}, {3, 0, 4}};
    EXPECT_EQ(MakePath(points)->GetPath(), points);
}

struct MeshCase {
    int meshes;
    int drawn;
    // Index of the mesh expected to be visible. It differs from the drawn number when the draw
    // lies beyond the list.
    std::size_t shown;
};

class WalkerMeshTest : public WalkerComponentTest, public ::testing::WithParamInterface<MeshCase> {};

TEST_P(WalkerMeshTest, TheDrawnMeshShowsAloneAndOneBeyondTheListShowsMeshZero) {
    WalkerComponent* walker = MakeWalker(GetParam().meshes, GetParam().drawn);
    walker->Walk(*MakePath({{0, 0, 0}, {1, 0, 0}}));
    // The index keeps the number as drawn, even beyond the list: with 3 meshes and a draw of 7 it
    // reads 7 while mesh 0 is the one shown.
    EXPECT_EQ(walker->meshIndex(), GetParam().drawn);
    for (std::size_t i = 0; i < walker->meshList.size(); ++i)
        EXPECT_EQ(walker->meshList[i]->activeSelf(), i == GetParam().shown) << "mesh " << i;
}

INSTANTIATE_TEST_SUITE_P(Draws, WalkerMeshTest,
                         ::testing::Values(MeshCase{8, 0, 0}, MeshCase{8, 5, 5}, MeshCase{8, 7, 7}, MeshCase{3, 7, 0}),
                         [](const auto& info) {
                             return "Draw" + test_names::Number(info.param.drawn) + "Of" +
                                    test_names::Number(info.param.meshes);
                         });

TEST_F(WalkerComponentTest, TheDefaultDrawStaysWithinZeroToSeven) {
    WalkerComponent* walker = MakeWalker(8, 0);
    // Takes the draw function from a freshly constructed component, undoing the fixed draw that
    // MakeWalker put in.
    walker->randomIndex = WalkerComponent().randomIndex;
    // A new mesh is drawn on each Walk. The result is random, so the range is checked over 200
    // draws.
    for (int i = 0; i < 200; ++i) {
        walker->Walk({{0, 0, 0}, {1, 0, 0}});
        EXPECT_GE(walker->meshIndex(), 0);
        EXPECT_LE(walker->meshIndex(), WalkerComponent::kMaxMeshIndex);
    }
}

TEST_F(WalkerComponentTest, TheWalkerFollowsThePathOnceAtOneAndAHalfUnitsPerSecondFacingTheNextPoint) {
    WalkerComponent* walker = MakeWalker(8, 1);
    walker->Walk(*MakePath({{0, 0, 0}, {3, 0, 0}, {3, 0, 6}}));
    EXPECT_FLOAT_EQ(walker->Duration(), 6.0f);  // 9 units at 1.5
    EXPECT_EQ(walker->node()->position(), (Vector3{0, 0, 0}));
    // No frame has run yet: Walk itself turns the walker towards the second point.
    EXPECT_LT(Vector3::Distance(walker->node()->forward(), Vector3{1, 0, 0}), 1e-4f);

    Seconds(1);
    EXPECT_NEAR(walker->node()->position().x, 1.5f, 1e-3f);
    Seconds(1.5f);  // past the corner at 2 s
    // 2.5 s at 1.5 units per second is 3.75 units: 3 along x to the corner, then 0.75 along z.
    EXPECT_NEAR(Vector3::Distance(walker->node()->position(), Vector3{3, 0, 0.75f}), 0.0f, 1e-3f);
    EXPECT_LT(Vector3::Distance(walker->node()->forward(), Vector3{0, 0, 1}), 1e-4f);
    EXPECT_TRUE(walker->IsWalking());
    EXPECT_EQ(ends, 0);

    Seconds(3.5f);  // 6 s in all
    EXPECT_NEAR(Vector3::Distance(walker->node()->position(), Vector3{3, 0, 6}), 0.0f, 1e-3f);
    EXPECT_FALSE(walker->IsWalking());
    EXPECT_EQ(ends, 1);
    Seconds(2);  // once: it stays at the end
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(Vector3::Distance(walker->node()->position(), Vector3{3, 0, 6}), 0.0f, 1e-3f);
}

TEST_F(WalkerComponentTest, AShortPathEndsAtOnceAndAnEmptyOneIsNamed) {
    WalkerComponent* walker = MakeWalker(8, 0);
    // A single point leaves no distance to cover, so the walker is placed and the end callback
    // runs inside Walk, before any frame.
    walker->Walk({{2, 0, 2}});
    EXPECT_EQ(walker->node()->position(), (Vector3{2, 0, 2}));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(walker->IsWalking());
    // With no first point to stand on, the walk does not start and the error log says why.
    walker->Walk(std::vector<Vector3>{});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "the path has no waypoints"));
    EXPECT_FALSE(walker->IsWalking());
}

}  // namespace
}  // namespace game
