/*
 * These tests drive the world root through touch events and check which taps reach a touch item's
 * receiver. A press and a release are emitted as screen points; the root compares them, picks the
 * object under the point and passes the item's type to its receiver. InitData has to run before
 * taps count. Two further tests call ShowBattleType directly, for its error log and the factory
 * light.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/core/EventManager.h"
#include "game/scene/LoadComponent.h"
#include "game/scene/TouchItemComponent.h"
#include "game/sound/SystemManager.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

// Keeps the types in order of arrival, so a test sees duplicates and missing calls alike.
class RecordingReceiver : public WorldTouchItemInterface {
public:
    void ShowTouchInfo(TouchType touchType) override { received.push_back(touchType); }
    std::vector<TouchType> received;
};

// A camera above a tappable box at the origin, and the world root listening for taps.
class LoadComponentTest : public test::GameTest {
protected:
    LoadComponentTest() {
        engine::Node* cameraNode = engine::Node::Create("Main Camera");
        cameraNode->SetTag("MainCamera");
        // Ten units up and pitched by 90 degrees, the camera looks straight down on the box at the
        // origin.
        cameraNode->SetLocalPosition({0, 10, 0});
        cameraNode->SetLocalEulerAngles({90, 0, 0});
        cameraNode->AddComponent<engine::Camera>()->SetPixelSize(750, 1334);

        item = engine::Node::Create("Factory")->AddComponent<TouchItemComponent>();
        item->node()->AddComponent<engine::BoxCollider>()->size = {4, 2, 4};
        item->touchType = TouchType::ShowFactoryInfo;
        // A plain pointer to a fixture member, which lives as long as the test body that taps the
        // item.
        item->SendTarget = &receiver;

        scenery = engine::Node::Create("Scenery");
        // Thirty units along x keeps this box well clear of the item's, which reaches only 2 units
        // from the origin.
        scenery->SetLocalPosition({30, 0, 0});
        scenery->AddComponent<engine::BoxCollider>()->size = {4, 2, 4};

        root = engine::Node::Create("WorldRoot")->AddComponent<LoadComponent>();
    }

    // The results are checked right after this returns, with no engine step, so the root has to
    // handle both events while they are emitted.
    void Tap(engine::Vector3 press, engine::Vector3 release) {
        EventManager::Instance().EmitEvent(EventEnum::TouchStartWithOutUI, press);
        EventManager::Instance().EmitEvent(EventEnum::TouchEndWithOutUI, release);
    }
    /// The screen point of a world point through the main camera.
    static engine::Vector3 Screen(engine::Vector3 world) { return engine::Camera::main()->WorldToScreenPoint(world); }

    RecordingReceiver receiver;
    TouchItemComponent* item = nullptr;
    engine::Node* scenery = nullptr;
    LoadComponent* root = nullptr;
};

TEST_F(LoadComponentTest, ATapOnATouchItemReachesItsOwnerWithItsType) {
    root->InitData();
    ASSERT_TRUE(root->init);
    const engine::Vector3 p = Screen({0, 0, 0});
    Tap(p, p);
    EXPECT_EQ(receiver.received, (std::vector<TouchType>{TouchType::ShowFactoryInfo}));
}

TEST_F(LoadComponentTest, TapsBeforeInitDataAreIgnored) {
    const engine::Vector3 p = Screen({0, 0, 0});
    Tap(p, p);
    EXPECT_TRUE(receiver.received.empty());
}

TEST_F(LoadComponentTest, APressAndReleaseHalfAPixelApartIsADragAndPicksNothing) {
    root->InitData();
    const engine::Vector3 p = Screen({0, 0, 0});
    // The limit lies between the two offsets: 0.5 pixel already counts as a drag, 0.4 is still a
    // tap. As the first attempt leaves the list empty, the single entry must come from the second.
    Tap(p, p + engine::Vector3{0.5f, 0, 0});
    EXPECT_TRUE(receiver.received.empty());
    Tap(p, p + engine::Vector3{0.4f, 0, 0});
    EXPECT_EQ(receiver.received.size(), 1u);
}

TEST_F(LoadComponentTest, ATapOnSceneryWithoutATouchItemDoesNothing) {
    root->InitData();
    const engine::Vector3 p = Screen({30, 0, 0});
    Tap(p, p);
    EXPECT_TRUE(receiver.received.empty());
}

TEST_F(LoadComponentTest, ATouchItemWithoutReceiverOnlyWarns) {
    root->InitData();
    item->SendTarget = nullptr;
    const engine::Vector3 p = Screen({0, 0, 0});
    Tap(p, p);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "WorldTouchItemInterface is null"));
    EXPECT_TRUE(receiver.received.empty());
}

TEST_F(LoadComponentTest, ATapOnATouchItemVibratesEvenWhenNobodyReceivesIt) {
    int vibrations = 0;
    // Counts vibrations in place of the device's own.
    SystemManager::Instance().SetVibrator([&] { ++vibrations; });
    root->InitData();
    item->SendTarget = nullptr;
    const engine::Vector3 p = Screen({0, 0, 0});
    Tap(p, p);
    EXPECT_EQ(vibrations, 1);
    // The second tap hits a collider with no touch item, so the count staying at 1 shows that the
    // item, not the hit, sets off the vibration.
    const engine::Vector3 off = Screen({30, 0, 0});
    Tap(off, off);
    EXPECT_EQ(vibrations, 1);
}

TEST_F(LoadComponentTest, ABattleTypeOtherThanTheTwoIsLogged) {
    // The cast makes a value outside the known types, to reach the branch that logs the number.
    root->ShowBattleType(static_cast<BattleType>(7));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "battleType:7 is not find"));
}

TEST_F(LoadComponentTest, TheFactoryLightIsOnInTheFactorySceneAndOffOnTheFarm) {
    root->factoryLight = engine::Node::Create("FactoryLight");
    // Farm comes first so that the later check proves the light is switched on again, not merely
    // left on.
    root->ShowBattleType(BattleType::Farm);
    EXPECT_FALSE(root->factoryLight->activeSelf());
    root->ShowBattleType(BattleType::Factory);
    EXPECT_TRUE(root->factoryLight->activeSelf());
}

}  // namespace
}  // namespace game
