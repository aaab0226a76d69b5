/*
 * Checks how a world's scenery, its finger pointer and its tap handling follow the state of the
 * world they are bound to. MakeWorld builds the node tree by hand, wakes it and binds it to a
 * world of the fixture. The tests then change that world, call OnUpdate or ShowTouchInfo directly,
 * and read node activity or the recorded window requests. They step no frames, so a pointer change
 * comes from the explicit OnUpdate call.
 */
#include <gtest/gtest.h>

#include "game/economy/WorldTest.h"
#include "game/scene/ISceneWindowInterface.h"
#include "game/scene/LoadComponent.h"
#include "game/scene/WorldComponent.h"

namespace game {
namespace {

// Turns window requests into strings of window name and id, so one vector comparison checks which
// windows opened, for which id, in what order, and that nothing else opened.
class RecordingWindows : public ISceneWindowInterface {
public:
    void ShowFactoryInfo(int sortID) override { opened.push_back("UIResearch " + std::to_string(sortID)); }
    void ShowUnlockFactory(int sortID) override { opened.push_back("UIUnlock " + std::to_string(sortID)); }
    void ShowUnlockWorld(int worldID) override { opened.push_back("UIUnlockWorld " + std::to_string(worldID)); }
    void ShowResetWorld(int worldID) override { opened.push_back("UIReset " + std::to_string(worldID)); }
    std::vector<std::string> opened;
};

class WorldComponentTest : public test::WorldTest {
protected:
    WorldComponentTest() {
        StartWorlds();
        LoadComponent::SetWindowInterface(&windows);
    }
    // The interface is registered as a bare pointer to a member of this fixture, so it is cleared
    // here, before that member is destroyed.
    ~WorldComponentTest() override { LoadComponent::SetWindowInterface(nullptr); }

    /// A world's scenery with its pointer, bound to world `worldID`.
    WorldComponent* MakeWorld(int worldID) {
        // Built inactive, so the behaviour wakes with its fields set, as from a template.
        engine::Node* root = engine::Node::Create("World_" + std::to_string(worldID));
        root->SetActive(false);
        engine::Node* finger = engine::Node::Create("Finger", root);
        // Two nodes are named "Unlock": this one is the pointer's tip, the one directly under the
        // root is the scenery of an unlocked world.
        engine::Node::Create("Unlock", finger);
        engine::Node::Create("Reset", finger);
        auto* view = root->AddComponent<WorldComponent>();
        view->PrefabWorldID = worldID;
        view->Finger = finger;
        view->Unlock = engine::Node::Create("Unlock", root);
        view->Lock = engine::Node::Create("Lock", root);
        root->SetActive(true);
        world(worldID).component = view;
        view->LoadData(&world(worldID));
        view->InitData();
        return view;
    }

    RecordingWindows windows;
};

// World n stands at x = (n - 1) * 200, so world 1 is at 0 and world 3 at 400.
TEST_F(WorldComponentTest, WorldsStandTwoHundredUnitsApart) {
    EXPECT_FLOAT_EQ(MakeWorld(1)->node()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(MakeWorld(3)->node()->localPosition().x, 400.0f);
}

TEST_F(WorldComponentTest, TheSceneryShowsWhetherTheWorldIsUnlocked) {
    WorldComponent* first = MakeWorld(1);
    WorldComponent* second = MakeWorld(2);
    EXPECT_TRUE(first->Unlock->activeSelf());
    EXPECT_FALSE(first->Lock->activeSelf());
    EXPECT_FALSE(second->Unlock->activeSelf());
    EXPECT_TRUE(second->Lock->activeSelf());
}

TEST_F(WorldComponentTest, AnUnlockedWorldWithLockedFactoriesShowsNoPointer) {
    WorldComponent* view = MakeWorld(1);
    view->OnUpdate();
    EXPECT_FALSE(view->Finger->activeSelf());
}

TEST_F(WorldComponentTest, ALockedWorldShowsTheUnlockPointer) {
    WorldComponent* view = MakeWorld(2);
    view->OnUpdate();
    EXPECT_TRUE(view->Finger->activeSelf());
    EXPECT_TRUE(view->nd_unlockTip->activeSelf());
    EXPECT_FALSE(view->nd_resetTip->activeSelf());
}

TEST_F(WorldComponentTest, AWorldWithAllFactoriesUnlockedShowsTheResetPointer) {
    WorldComponent* view = MakeWorld(1);
    world(1).GM_UnlockAllFactory();
    ASSERT_EQ(world(1).UnlockCount(), WorldInfo::factoryCount);
    view->OnUpdate();
    EXPECT_TRUE(view->Finger->activeSelf());
    EXPECT_FALSE(view->nd_unlockTip->activeSelf());
    EXPECT_TRUE(view->nd_resetTip->activeSelf());
}

TEST_F(WorldComponentTest, TapsOpenTheUnlockWindowOfALockedWorldAndTheResetWindowOfAFullOne) {
    WorldComponent* locked = MakeWorld(2);
    // Both flags are passed, yet a locked world may answer only the unlock one; the full world
    // below gets the same pair and may answer only the reset one.
    locked->ShowTouchInfo(TouchType::ShowUnlockWorld | TouchType::ShowResetWorld);
    WorldComponent* open = MakeWorld(1);
    open->ShowTouchInfo(TouchType::ShowResetWorld);  // factories still locked: nothing
    world(1).GM_UnlockAllFactory();
    open->ShowTouchInfo(TouchType::ShowUnlockWorld | TouchType::ShowResetWorld);
    EXPECT_EQ(windows.opened, (std::vector<std::string>{"UIUnlockWorld 2", "UIReset 1"}));
}

TEST_F(WorldComponentTest, AFingerWithoutItsTipsIsNamed) {
    engine::Node* root = engine::Node::Create("World_9");
    root->SetActive(false);
    auto* view = root->AddComponent<WorldComponent>();
    view->Finger = engine::Node::Create("Finger", root);
    // Waking the node is what reports the missing tips, as nothing else is called on the component
    // before the log is read.
    root->SetActive(true);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "has no child \"Unlock\""));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "has no child \"Reset\""));
    view->OnUpdate();  // unbound: nothing, no crash
}

}  // namespace
}  // namespace game
