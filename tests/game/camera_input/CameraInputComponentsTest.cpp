/*
 * Checks that the camera and input components can be used from templates. The fixture fills a
 * registry of its own, and the tests look up each type by name with its base class, then copy a
 * node through TemplateLoader and compare the fields. The last test pins the default values of the
 * controllers, which a component has when nothing sets its fields.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "engine/render/Camera.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLoader.h"
#include "game/camera_input/BaseCameraMoveComponent.h"
#include "game/camera_input/CameraFarmMoveComponent.h"
#include "game/camera_input/CameraInputComponents.h"
#include "game/camera_input/CameraMoveComponent.h"
#include "game/camera_input/LookCamera.h"
#include "game/camera_input/SolvedNode.h"
#include "game/core/BaseMonBehaviour.h"
#include "game/startup/GameComponents.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

class CameraInputComponentsTest : public test::GameTest {
protected:
    CameraInputComponentsTest() {
        RegisterGameComponents(registry);
        // RegisterGameComponents may bring in the camera components already; looking for one of
        // them first avoids registering the same names twice.
        if (!registry.Find("CameraMoveComponent")) RegisterCameraInputComponents(registry);
    }
    engine::ComponentRegistry registry;
};

TEST_F(CameraInputComponentsTest, BehavioursAreRegisteredWithTheirBases) {
    struct Case {
        const char* name;
        std::type_index base;
        bool creatable;
    };
    // BaseCameraMoveComponent is registered as a base for the two controllers but cannot be
    // created by itself. SolvedNode is compared with its own type, which IsA accepts too.
    const Case cases[] = {
        {"TouchScreen", typeid(BaseMonBehaviour), true},
        {"BaseCameraMoveComponent", typeid(BaseMonBehaviour), false},
        {"CameraMoveComponent", typeid(BaseCameraMoveComponent), true},
        {"CameraFarmMoveComponent", typeid(BaseCameraMoveComponent), true},
        {"SolvedNode", typeid(SolvedNode), true},
        {"FollowCamera", typeid(BaseMonBehaviour), true},
        {"LookCamera", typeid(BaseMonBehaviour), true},
        {"CameraIndependent", typeid(BaseMonBehaviour), true},
        {"ShootManager", typeid(BaseMonBehaviour), true},
        {"CutMode", typeid(BaseMonBehaviour), true},
    };
    for (const Case& c : cases) {
        const engine::ComponentType* type = registry.Find(c.name);
        // A missing name has to end the test here, since the next lines use the pointer.
        ASSERT_NE(type, nullptr) << c.name;
        EXPECT_TRUE(type->IsA(c.base)) << c.name;
        EXPECT_EQ(type->CanCreate(), c.creatable) << c.name;
    }
    // The log also holds what the constructor's registration reported, so an error logged there
    // fails this test even when all the names are found.
    for (const auto& line : log->lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
}

TEST_F(CameraInputComponentsTest, TemplateFieldsReachTheCopies) {
    // The engine does not list cameras for templates yet; the copy needs one to wake.
    if (!registry.Find("Camera")) registry.Register<engine::Camera>("Camera");
    engine::TemplateLoader loader(*engine, registry);
    engine::Node* original = engine::Node::Create("Main Camera");
    // Switched off before the components go on, so that the original serves as a pattern and not
    // as a second live camera.
    original->SetActive(false);
    original->AddComponent<engine::Camera>();
    auto* world = original->AddComponent<CameraMoveComponent>();
    // The three numbers differ from the defaults 10, 20 and 10, so a field that is not copied
    // shows up as its default instead of passing unnoticed.
    world->MoveSpeed = 12;
    world->NormalOrthographicSize = 24;
    world->WatchOrthographicSize = 8;
    world->watchType = WatchType::Focus;
    auto* look = original->AddComponent<LookCamera>();
    look->needUpdateRefresh = true;
    look->isLookBack = true;

    engine::Node* copy = loader.Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    const auto* copied = copy->GetComponent<CameraMoveComponent>();
    // The copy has to carry its own component; the pointer is read right below, so a null one must
    // stop the test.
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->MoveSpeed, 12);
    EXPECT_EQ(copied->NormalOrthographicSize, 24);
    EXPECT_EQ(copied->WatchOrthographicSize, 8);
    EXPECT_EQ(copied->watchType, WatchType::Focus);
    const auto* copiedLook = copy->GetComponent<LookCamera>();
    ASSERT_NE(copiedLook, nullptr);
    EXPECT_TRUE(copiedLook->needUpdateRefresh);
    EXPECT_TRUE(copiedLook->isLookBack);
}

TEST_F(CameraInputComponentsTest, ControllersStartWithTheirOwnDragSpeeds) {
    // The objects are built directly, without a node or a template, so the values come from the
    // classes alone.
    EXPECT_EQ(CameraMoveComponent().MoveSpeed, 10);
    EXPECT_EQ(CameraFarmMoveComponent().MoveSpeed, 30);
    const CameraMoveComponent world;
    EXPECT_EQ(world.NormalOrthographicSize, 20);
    EXPECT_EQ(world.WatchOrthographicSize, 10);
}

}  // namespace
}  // namespace game
