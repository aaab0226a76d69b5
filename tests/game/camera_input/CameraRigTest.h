#pragma once

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/camera_input/TouchScreen.h"
#include "game/support/GameTest.h"

namespace game::test {

/// A camera pitched 45° down from (0, 30, -30), so its forward ray meets the ground
/// y = 0 at the origin, 30·√2 away. The screen is the design size; touches come in
/// through the engine's input queue and the touch behaviour.
class CameraRigTest : public GameTest {
protected:
    static constexpr float kSqrt2 = 1.41421356f;
    static constexpr float kWidth = 750, kHeight = 1334;
    static constexpr float kAspect = kWidth / kHeight;

    CameraRigTest() {
        input = &engine->input();
        TouchScreen::Instance();
    }

    engine::Camera* MakeCamera(engine::Vector3 euler = {45, 0, 0}, engine::Vector3 position = {0, 30, -30},
                               bool orthographic = true) {
        engine::Node* node = engine::Node::Create("Main Camera");
        node->SetTag(engine::Camera::kMainCameraTag);
        node->SetEulerAngles(euler);
        node->SetPosition(position);
        auto* camera = node->AddComponent<engine::Camera>();
        camera->orthographic = orthographic;
        return camera;
    }

    void Frames(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) engine->Step(dt);
    }

    /// A finger put down at `from`, moved to `to` and lifted, one frame each.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        input->queue().PushTouchDown(0, from);
        engine->Step(0.02f);
        input->queue().PushTouchMove(0, to);
        engine->Step(0.02f);
        input->queue().PushTouchUp(0, to);
        engine->Step(0.02f);
    }

    engine::Input* input = nullptr;
};

}  // namespace game::test
