/*
 * Checks two kinds of singleton: a plain object made on first read, and a component that lives on
 * a scene node. The component accessor returns a copy already in the scene, or else creates one
 * under a shared manager node that persists across scenes. A second copy removes itself and its
 * node.
 */
#include "engine/scene/Node.h"
#include "game/core/SingletonMonoBehavior.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

class CountingManager : public Singleton<CountingManager> {
public:
    int inits = 0;
    void Init() override { ++inits; }
};

class SceneManagerA : public SingletonMonoBehavior<SceneManagerA> {
public:
    int inits = 0;
    void Init() override { ++inits; }
};

// A second type, needed to show that different managers share one holder node.
class SceneManagerB : public SingletonMonoBehavior<SceneManagerB> {};

using SingletonTest = test::GameTest;

TEST_F(SingletonTest, PlainSingletonIsMadeOnFirstReadWithoutInit) {
    // No other test here reads CountingManager, so the read below is the one that creates it.
    EXPECT_FALSE(CountingManager::HasInstance());
    CountingManager& first = CountingManager::Instance();
    EXPECT_EQ(&first, &CountingManager::Instance());
    EXPECT_EQ(first.inits, 0);
}

TEST_F(SingletonTest, AccessorCreatesOneManagerNodeWithAChildPerType) {
    SceneManagerA* a = SceneManagerA::Instance();
    SceneManagerB* b = SceneManagerB::Instance();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a, SceneManagerA::Instance());
    EXPECT_EQ(a->inits, 1);

    engine::Node* holder = engine->FindNode("----------Manager---------");
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->persistent());
    ASSERT_EQ(holder->childCount(), 2u);
    EXPECT_EQ(holder->GetChild(0)->name(), "SceneManagerA");
    EXPECT_EQ(holder->GetChild(1)->name(), "SceneManagerB");
    EXPECT_EQ(a->node(), holder->GetChild(0));
    std::size_t holders = 0;
    // Each comparison adds 0 or 1, so a second holder made for SceneManagerB would raise the sum
    // to 2.
    for (std::size_t i = 0; i < engine->rootCount(); ++i)
        holders += engine->GetRoot(i)->name() == "----------Manager---------";
    EXPECT_EQ(holders, 1u);
}

TEST_F(SingletonTest, SceneCopySuppliesTheInstanceAndASecondCopyDestroysItself) {
    engine::Node* first = engine::Node::Create("first");
    auto* a = first->AddComponent<SceneManagerA>();
    EXPECT_EQ(SceneManagerA::Instance(), a);
    // The copy on "first" was taken as the instance, so no manager node had to be created.
    EXPECT_EQ(engine->FindNode("----------Manager---------"), nullptr);

    engine::Node* second = engine::Node::Create("second");
    // The node is active, so the copy wakes at once and is already destroyed when AddComponent
    // returns. Its pointer may be read until the frame ends, which is why the checks on dup come
    // before the step.
    auto* dup = second->AddComponent<SceneManagerA>();
    EXPECT_FALSE(dup->IsAlive());
    EXPECT_FALSE(second->IsAlive());
    EXPECT_TRUE(a->IsAlive());
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(dup->inits, 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "has instance destory SceneManagerA"));
    engine->Step(0.016f);  // the duplicate's memory goes at the end of the frame
    EXPECT_EQ(SceneManagerA::Instance(), a);
}

TEST_F(SingletonTest, ANewSceneFindsTheManagersThatPersist) {
    SceneManagerA* a = SceneManagerA::Instance();
    engine->LoadScene([](engine::Engine&) { engine::Node::Create("level"); });
    engine->Step(0.016f);
    EXPECT_TRUE(a->IsAlive());
    // The holder persists, so the accessor returns the same object and does not build a new one
    // for the new scene.
    EXPECT_EQ(SceneManagerA::Instance(), a);
}

}  // namespace
}  // namespace game
