#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "game/util/BasePool.h"
#include "game/util/BasePoolComponent.h"
#include "game/util/PoolTestSupport.h"

namespace game {
namespace {

using engine::Node;

// What a pool reports after a run of operations on a pool of two copies of a
// two-node template (a root and one child).
struct Expected {
    int copiesMade;
    int copiesMadeOnDemand;
    std::uint64_t nodesMade;
    std::int64_t handedOut;
    std::int64_t returned;
    int adopted;
    int inUse;
    int resting;
};

struct CounterCase {
    std::string name;
    // Operations, in order: "get" hands one out; "return" takes back the oldest copy
    // handed out; "return-all"; "return-again" returns the last returned copy a second
    // time; "adopt" recycles a node the pool never made; "destroy" destroys the oldest
    // copy still handed out; "destroy-resting" destroys the copy that rested longest.
    std::vector<std::string> operations;
    Expected expected;
};

class BasePoolComponentCountersTest : public test::PoolTest, public ::testing::WithParamInterface<CounterCase> {
protected:
    BasePoolComponent* MakePool() {
        Node* live = MakeLiveTemplate();
        Node::Create("Handle", live);
        return BasePoolComponent::Init(live, nullptr, nullptr, 2);
    }
};

TEST_P(BasePoolComponentCountersTest, CountsWhatThePoolDid) {
    const CounterCase& c = GetParam();
    BasePoolComponent* pool = MakePool();
    ASSERT_TRUE(pool);
    Node* shelf = Node::Create("Shelf");
    std::vector<engine::Weak<Node>> handed;
    Node* lastReturned = nullptr;
    for (const std::string& op : c.operations) {
        if (op == "get") {
            Node* n = pool->GetNode(shelf);
            ASSERT_TRUE(n);
            handed.emplace_back(n);
        } else if (op == "return" || op == "destroy") {
            ASSERT_FALSE(handed.empty()) << op;
            Node* n = handed.front().Get();
            handed.erase(handed.begin());
            ASSERT_TRUE(n);
            if (op == "return") {
                pool->RecycleNode(n);
                lastReturned = n;
            } else {
                Node::Destroy(n);
            }
        } else if (op == "return-all") {
            pool->RecycleAllNode();
            handed.clear();
        } else if (op == "return-again") {
            ASSERT_TRUE(lastReturned);
            pool->RecycleNode(lastReturned);
        } else if (op == "adopt") {
            pool->RecycleNode(Node::Create("Stray", shelf));
        } else if (op == "destroy-resting") {
            ASSERT_FALSE(pool->PoolList.empty());
            Node::Destroy(pool->PoolList.front().Get());
        } else {
            FAIL() << "unknown operation " << op;
        }
    }
    const Expected& e = c.expected;
    EXPECT_EQ(pool->CopiesMade(), e.copiesMade);
    EXPECT_EQ(pool->CopiesMadeOnDemand(), e.copiesMadeOnDemand);
    EXPECT_EQ(pool->NodesMade(), e.nodesMade);
    EXPECT_EQ(pool->HandedOutCount(), e.handedOut);
    EXPECT_EQ(pool->ReturnedCount(), e.returned);
    EXPECT_EQ(pool->AdoptedCount(), e.adopted);
    EXPECT_EQ(pool->InUse(), e.inUse);
    EXPECT_EQ(pool->Resting(), e.resting);
    // The counters tell the same story as the copies in the scene.
    int underShelf = 0;
    for (std::size_t i = 0; i < shelf->childCount(); ++i)
        if (shelf->GetChild(i)->IsAlive()) ++underShelf;
    EXPECT_EQ(underShelf, e.inUse);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BasePoolComponentCountersTest,
    ::testing::Values(
        //                                                            made dem nodes out ret adopt use rest
        CounterCase{"OnlyTheCopiesMadeAhead", {}, {2, 0, 4, 0, 0, 0, 0, 2}},
        CounterCase{"HandedOutFromTheRestingOnes", {"get", "get"}, {2, 0, 4, 2, 0, 0, 2, 0}},
        CounterCase{"AThirdIsMadeOnDemand", {"get", "get", "get"}, {3, 1, 6, 3, 0, 0, 3, 0}},
        CounterCase{"TakenBackAndHandedOutAgain", {"get", "return", "get", "get", "return"}, {2, 0, 4, 3, 2, 0, 1, 1}},
        CounterCase{"AllTakenBack", {"get", "get", "get", "return-all"}, {3, 1, 6, 3, 3, 0, 0, 3}},
        CounterCase{"ASecondReturnChangesNothing", {"get", "return", "return-again"}, {2, 0, 4, 1, 1, 0, 0, 2}},
        CounterCase{"AStrayNodeIsAdoptedNotReturned", {"adopt"}, {2, 0, 4, 0, 0, 1, 0, 3}},
        CounterCase{"ACopyDestroyedWhileHandedOutLeavesUse", {"get", "get", "destroy"}, {2, 0, 4, 2, 0, 0, 1, 0}},
        CounterCase{
            "ACopyDestroyedWhileRestingLeavesTheRest", {"destroy-resting", "get", "get"}, {3, 1, 6, 2, 0, 0, 2, 0}}),
    [](const ::testing::TestParamInfo<CounterCase>& info) { return info.param.name; });

// A copy that takes a copy of another pool as it wakes, as a character takes its bar.
class TakesFromPool : public BasePool {
public:
    static inline BasePoolComponent* source = nullptr;
    void Awake() override {
        if (source) source->GetNode(node());
    }
};

class NestedPoolCountersTest : public test::PoolTest {
protected:
    NestedPoolCountersTest() { engine->components().Register<TakesFromPool>("TakesFromPool").Base<BasePool>(); }
    ~NestedPoolCountersTest() override { TakesFromPool::source = nullptr; }
};

TEST_F(NestedPoolCountersTest, ANodeMadeByAPoolInsideAnotherPoolsCopyCountsOnce) {
    BasePoolComponent* bars = BasePoolComponent::Init(MakeLiveTemplate("Bar"), nullptr, nullptr, 0);
    ASSERT_TRUE(bars);
    Node* holder = Node::Create("Templates");
    Node* character = Node::Create("Character", holder);
    Node::Create("Model", character);
    character->AddComponent<TakesFromPool>();
    TakesFromPool::source = bars;  // the template woke without a bar; its copies take one

    const std::uint64_t before = engine->NodesCreated();
    BasePoolComponent* characters = BasePoolComponent::Init(character, nullptr, nullptr, 3);
    ASSERT_TRUE(characters);
    const std::uint64_t poolNodes = 1;  // "BasePool_Character" (OtherPool exists already)

    EXPECT_EQ(characters->CopiesMade(), 3);
    EXPECT_EQ(characters->NodesMade(), 6u);  // root and model of each, without the bars
    EXPECT_EQ(bars->CopiesMade(), 3);
    EXPECT_EQ(bars->CopiesMadeOnDemand(), 3);
    EXPECT_EQ(bars->NodesMade(), 3u);
    EXPECT_EQ(engine->NodesCreated() - before, poolNodes + characters->NodesMade() + 3u);
}

}  // namespace
}  // namespace game
