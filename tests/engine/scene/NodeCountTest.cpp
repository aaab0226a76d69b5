/*
 * Checks the two node counters of an Engine, one for nodes ever created and one for nodes still
 * alive. Each parameterised case runs one action on a fresh two-node scene, then reads both
 * counters before and after a single Step. The created count must not fall, while the alive count
 * may fall only once Step has ended the frame. A separate test runs two engines side by side to
 * show that their counts don't mix.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/template/NodeCloner.h"

using namespace engine;

namespace {

struct CountCase {
    std::string name;
    // Acts on a scene that holds one root "a" with a child "b".
    std::function<void(Engine&, Node* a, Node* b)> act;
    std::uint64_t createdAfterAct;
    std::uint64_t aliveInFrame;     // before the frame ends
    std::uint64_t aliveAfterFrame;  // once destroyed nodes are freed
};

// The fixture is empty because the Engine lives in the test body, so its counters start from zero
// in each case.
class NodeCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(NodeCountTest, CreatedOnlyGrowsAndAliveFallsWhenTheFrameFreesTheDestroyed) {
    const CountCase& c = GetParam();
    Engine engine;
    ASSERT_EQ(engine.NodesCreated(), 0u);
    ASSERT_EQ(engine.NodesAlive(), 0u);
    Node* a = Node::Create(engine, "a");
    Node* b = Node::Create(engine, "b", a);
    ASSERT_EQ(engine.NodesCreated(), 2u);
    ASSERT_EQ(engine.NodesAlive(), 2u);

    c.act(engine, a, b);
    EXPECT_EQ(engine.NodesCreated(), c.createdAfterAct);
    EXPECT_EQ(engine.NodesAlive(), c.aliveInFrame);
    // A destroyed node still counts as alive until this step. Destroying the root gives 2 before
    // it and 0 after, since the child goes too.
    engine.Step(0.1f);
    EXPECT_EQ(engine.NodesCreated(), c.createdAfterAct);
    EXPECT_EQ(engine.NodesAlive(), c.aliveAfterFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NodeCountTest,
    ::testing::Values(
        CountCase{"NothingMore", [](Engine&, Node*, Node*) {}, 2, 2, 2},
        CountCase{"MovingAndSwitchingOffCreateNothing",
                  [](Engine&, Node* a, Node* b) {
                      // Detaching and reattaching must reuse the same node, so both counters stay
                      // at 2.
                      b->SetParent(nullptr);
                      a->SetActive(false);
                      b->SetParent(a);
                  },
                  2, 2, 2},
        CountCase{"ANewChild", [](Engine& e, Node* a, Node*) { Node::Create(e, "c", a); }, 3, 3, 3},
        CountCase{"DestroyingTheChild", [](Engine&, Node*, Node* b) { Node::Destroy(b); }, 2, 2, 1},
        CountCase{"DestroyingTheRootTakesItsChild", [](Engine&, Node* a, Node*) { Node::Destroy(a); }, 2, 2, 0},
        CountCase{"ACloneCountsEveryNodeOfItsTree",
                  [](Engine& e, Node* a, Node*) { ASSERT_NE(NodeCloner::Clone(e.components(), *a, nullptr), nullptr); },
                  4, 4, 4},
        CountCase{"ANodeMadeAndDestroyedInOneFrame",
                  [](Engine& e, Node*, Node*) { Node::Destroy(Node::Create(e, "brief")); }, 3, 3, 2}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return info.param.name; });

// The second engine is made while the first still exists, so a counter shared by both would show 3
// here.
TEST(NodeCountPerEngineTest, EachEngineCountsItsOwnNodes) {
    Engine first;
    Node::Create(first, "x");
    Engine second;
    Node::Create(second, "y");
    Node::Create(second, "z");
    EXPECT_EQ(first.NodesCreated(), 1u);
    EXPECT_EQ(second.NodesCreated(), 2u);
    EXPECT_EQ(second.NodesAlive(), 2u);
}

}  // namespace
