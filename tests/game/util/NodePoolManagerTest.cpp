/*
 * Follows pooled nodes through NodePoolManager: a pool is added for a type from a live template,
 * nodes are handed out, and each returns to its pool by the type marked on it. PoolList holds the
 * resting nodes and GetList those handed out, and the tests watch nodes move between the two.
 * Requests for a type without a pool must log the type's name and change nothing. The last test
 * ties the enum's names to its values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/EnumTable.h"
#include "game/core/SingletonMonoBehavior.h"
#include "game/util/AbstractPool.h"
#include "game/util/NodePoolManager.h"
#include "game/util/Pool.h"
#include "game/util/PoolTestSupport.h"
#include "game/util/PoolType.h"

namespace game {
namespace {

using engine::Node;

/// A pooled object of its own kind, as floating texts and effects are.
class Sparkle : public AbstractPool {
public:
    Sparkle() = default;
};

class NodePoolManagerTest : public test::PoolTest {
protected:
    // Registers Sparkle with AbstractPool as its base before a test pools a template that carries
    // it.
    NodePoolManagerTest() { engine->components().Register<Sparkle>("Sparkle").Base<AbstractPool>(); }

    NodePoolManager& manager() { return *NodePoolManager::Instance(); }
};

TEST_F(NodePoolManagerTest, PoolsHangUnderTheManagerNamedAfterTheirType) {
    // The three copies are made at once, so the checks below need no engine step first.
    manager().AddNodePool(PoolType::TextAnimation, MakeLiveTemplate("Label"), 3);
    PoolComponent* pool = manager().GetPool(PoolType::TextAnimation);
    ASSERT_TRUE(pool);
    EXPECT_TRUE(manager().CheckPoolTypeExist(PoolType::TextAnimation));
    EXPECT_FALSE(manager().CheckPoolTypeExist(PoolType::Finger));
    EXPECT_EQ(manager().GetPool(PoolType::Finger), nullptr);
    EXPECT_EQ(pool->node()->name(), "TextAnimation");
    EXPECT_EQ(pool->node()->parent(), manager().node());
    // The manager's own node sits under the shared parent named by the singleton base, and each
    // pool is a child of the manager.
    EXPECT_EQ(manager().node()->parent()->name(), SingletonMonoBehavior<NodePoolManager>::DontDestroyNodeName);
    EXPECT_EQ(pool->poolType, PoolType::TextAnimation);
    EXPECT_EQ(pool->defaultCount, 3);
    ASSERT_EQ(pool->PoolList.size(), 3u);
    // Marked from the start, before the pool's first frame.
    for (const auto& resting : pool->PoolList) {
        auto* home = resting->GetComponent<AbstractPool>();
        ASSERT_TRUE(home);
        // The mark is what RecycleNode later reads to find the way back, so it has to be on every
        // resting copy before one is handed out.
        EXPECT_EQ(home->poolType, PoolType::TextAnimation);
    }
}

TEST_F(NodePoolManagerTest, AddingATypeTwiceKeepsTheFirstPoolAndCount) {
    Node* first = MakeLiveTemplate("First");
    Node* second = MakeLiveTemplate("Second");
    manager().AddNodePool(PoolType::Finger, first, 4);
    PoolComponent* pool = manager().GetPool(PoolType::Finger);
    // A second add for the same type is ignored: template, count and pool node all stay as the
    // first call left them, and 9 is never used.
    manager().AddNodePool(PoolType::Finger, second, 9);

    EXPECT_EQ(manager().GetPool(PoolType::Finger), pool);
    EXPECT_EQ(pool->defaultCount, 4);
    EXPECT_EQ(pool->PoolList.size(), 4u);
    EXPECT_EQ(pool->poolTemplate.liveNode(), first);
    // One child means that the ignored call left no empty pool node behind.
    EXPECT_EQ(manager().node()->childCount(), 1u);
    // Copies carry their template's name unchanged, so the name tells which template was used.
    EXPECT_EQ(pool->GetNode()->name(), "First");
    // Either way the live templates are switched off.
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
}

TEST_F(NodePoolManagerTest, ObjectsFindTheirWayHomeThroughTheirPoolType) {
    manager().AddNodePool(PoolType::TextAnimation, MakeLiveTemplate("Label"), 1);
    manager().AddNodePool(PoolType::Finger, MakeLiveTemplate("Finger"), 1);
    // A parent outside the pools, so that handing out and recycling both show up as a change of
    // parent.
    Node* canvas = Node::Create("Canvas");

    Node* label = manager().GetNode(PoolType::TextAnimation, canvas);
    Node* finger = manager().GetNode(PoolType::Finger, canvas);
    ASSERT_TRUE(label && finger);
    EXPECT_EQ(label->parent(), canvas);
    EXPECT_EQ(finger->GetComponent<AbstractPool>()->poolType, PoolType::Finger);

    // One node is recycled by its Node and the other by its AbstractPool component. Both routes
    // must end at the pool of the marked type, so with two pools present a mix-up would be
    // noticed.
    manager().RecycleNode(label);
    manager().RecycleNode(finger->GetComponent<AbstractPool>());
    EXPECT_EQ(label->parent(), manager().GetPool(PoolType::TextAnimation)->node());
    EXPECT_EQ(finger->parent(), manager().GetPool(PoolType::Finger)->node());
    EXPECT_FALSE(label->activeSelf());
    // Recycling moves the nodes out of the canvas as well as switching them off.
    EXPECT_EQ(canvas->childCount(), 0u);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

TEST_F(NodePoolManagerTest, AnObjectsOwnAbstractPoolIsKeptAndMarked) {
    Node* tpl = MakeLiveTemplate("Effect");
    // The template brings its own AbstractPool, so pooling must mark that one. Adding a plain Pool
    // beside it would leave two components that could each claim the node's type.
    tpl->AddComponent<Sparkle>();
    manager().AddNodePool(PoolType::ShowEffect, tpl, 1);
    // The typed form returns the component on the node handed out, not the node.
    Sparkle* sparkle = manager().GetNode<Sparkle>(PoolType::ShowEffect);
    ASSERT_TRUE(sparkle);
    EXPECT_EQ(sparkle->poolType, PoolType::ShowEffect);
    EXPECT_FALSE(sparkle->node()->GetComponent<Pool>()) << "no Pool beside the object's own AbstractPool";
}

TEST_F(NodePoolManagerTest, RecyclingANodeWithoutAPoolTypeLogsAndLeavesItAlone) {
    Node* shelf = Node::Create("Shelf");
    // Has no AbstractPool component, so there is no type to look up. The error names the node,
    // which keeps its parent and stays active.
    Node* loose = Node::Create("Loose", shelf);
    manager().RecycleNode(loose);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "节点上没有绑定 IPoolInter组件 name:Loose"));
    EXPECT_EQ(loose->parent(), shelf);
    EXPECT_TRUE(loose->activeSelf());
}

TEST_F(NodePoolManagerTest, MissingPoolsAreReportedByTypeName) {
    EXPECT_EQ(manager().GetNode(PoolType::AppleEffect), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "GetNode: there is no pool of type AppleEffect"));
    // The typed form has to pass the missing pool on as null, not search for a component on a node
    // that does not exist.
    EXPECT_EQ(manager().GetNode<Sparkle>(PoolType::ComplexEffect), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "there is no pool of type ComplexEffect"));

    Node* homeless = Node::Create("Homeless");
    // The type is set by hand on a node that came from no pool. The component is found this time,
    // and the failure comes one step later, when no Finger pool exists.
    homeless->AddComponent<Sparkle>()->poolType = PoolType::Finger;
    manager().RecycleNode(homeless);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "RecycleNode: there is no pool of type Finger"));
    // Still active, so the missing pool was noticed before the node was switched off.
    EXPECT_TRUE(homeless->activeSelf());

    manager().RecycleAllNode(PoolType::Finger);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "RecycleAllNode: there is no pool of type Finger"));
}

TEST_F(NodePoolManagerTest, RecycleAllNodeEmptiesOnePoolOnly) {
    manager().AddNodePool(PoolType::TextAnimation, MakeLiveTemplate("Label"), 2);
    manager().AddNodePool(PoolType::Finger, MakeLiveTemplate("Finger"), 1);
    // Both copies are taken out, which leaves nothing resting. The count of 2 below can then come
    // only from RecycleAllNode.
    manager().GetNode(PoolType::TextAnimation);
    manager().GetNode(PoolType::TextAnimation);
    Node* finger = manager().GetNode(PoolType::Finger);

    manager().RecycleAllNode(PoolType::TextAnimation);
    EXPECT_EQ(manager().GetPool(PoolType::TextAnimation)->PoolList.size(), 2u);
    EXPECT_TRUE(manager().GetPool(PoolType::TextAnimation)->GetList.empty());
    EXPECT_TRUE(finger->activeSelf());
    // The Finger pool still lists its node as handed out, so the recycling did not reach across
    // types.
    EXPECT_EQ(Live(manager().GetPool(PoolType::Finger)->GetList), std::vector<Node*>{finger});
}

TEST_F(NodePoolManagerTest, PoolTypesAreWrittenAndReadByName) {
    const engine::EnumTable* table = engine->components().FindEnum("PoolType");
    ASSERT_TRUE(table);
    // Equal sizes, together with the loop over each entry, rule out a missing name as well as an
    // extra one in the registered table.
    ASSERT_EQ(table->entries().size(), std::size(kPoolTypeEntries));
    for (const auto& [value, name] : kPoolTypeEntries) {
        SCOPED_TRACE(std::string(name));
        // Each name is checked in both directions and then through the registered table, which
        // yields the value as an integer.
        EXPECT_EQ(EnumName(value), name);
        EXPECT_EQ(EnumFromName<PoolType>(name), value);
        EXPECT_EQ(table->Parse(name), static_cast<std::int64_t>(value));
    }
    EXPECT_EQ(EnumName(PoolType::Finger), "Finger");
    // Fixes the number itself, since the round trips above would still pass if the values were
    // renumbered.
    EXPECT_EQ(static_cast<int>(PoolType::Finger), 5);
    // Names must match in full; one extra letter gives no value rather than the nearest one.
    EXPECT_EQ(EnumFromName<PoolType>("Fingers"), std::nullopt);
}

}  // namespace
}  // namespace game
