#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/support/ScriptedScenarioTest.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/camera_input/CameraMoveComponent.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldManager.h"
#include "game/scene/FactoryComponent.h"
#include "game/scene/LoadComponent.h"
#include "game/ui/UI.h"

namespace app::test {

/// The game in play with the helpers the window walks need: the purse set, models
/// opened where their own windows are not part of the walk, real taps on world objects
/// and presses on one particular button.
class WindowScenarioTest : public ScriptedScenarioTest {
protected:
    game::UI& ui() { return *game::UI::Instance(); }
    game::IGoldInterface& purse() { return game::PlayerManager::Instance().GoldInterface(); }
    void SetGold(double gold) { purse().AddGold(gold - purse().Gold()); }
    void SetDiamonds(int diamonds) { purse().AddDiamond(diamonds - purse().Diamond()); }
    game::WorldInfo* World(int worldID) { return game::WorldManager::Instance().GetWorldInfo(worldID); }
    game::FactoryInfo* Factory(int worldID, int sortID) { return World(worldID)->GetFactory(sortID); }
    game::CameraMoveComponent* WorldCamera() {
        game::LoadComponent* root = game::LoadComponent::Current();
        return root ? root->cameraMoveComponent : nullptr;
    }

    /// Runs `setUp` (which opens things through the models) and then closes every window
    /// it brought up, so the walk starts from the plain main screen.
    template <class F>
    void SetUpThroughModels(F&& setUp) {
        const std::vector<game::UICanvas*> before = ui().ShowUIList();
        setUp();
        game->Step(options.step);
        const std::vector<game::UICanvas*> after = ui().ShowUIList();
        for (game::UICanvas* canvas : after)
            if (std::find(before.begin(), before.end(), canvas) == before.end() && canvas->baseUI)
                canvas->baseUI->CloseForm();
        game->Advance(0.5);
    }

    /// A finger's tap on the screen point where the world point is seen, after the
    /// camera has moved over it.
    void TapWorld(engine::Node* target, engine::Vector3 offset = {0, 1, 0}) {
        ASSERT_NE(target, nullptr);
        ASSERT_NE(WorldCamera(), nullptr);
        WorldCamera()->SetWatchPos(target->position());
        game->Advance(1.0);
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(target->position() + offset);
        engine::InputQueue& queue = game->engine().input().queue();
        queue.PushTouchDown(0, {s.x, s.y});
        game->Step(options.step);
        queue.PushTouchUp(0, {s.x, s.y});
        game->Step(options.step);
    }
    engine::Node* FactoryNode(game::FactoryInfo* factory) {
        auto* scenery = dynamic_cast<game::FactoryComponent*>(factory->component);
        return scenery ? scenery->node() : nullptr;
    }

    /// Presses the button named `name` below `parent` as a finger would (through the
    /// event system's ray cast at its rectangle), a frame after the call so the windows
    /// have seen the latest purse; false when it cannot be pressed.
    bool PressIn(engine::Node* parent, const std::string& name) {
        game->Step(options.step);
        engine::Node* button = parent ? parent->FindDeep(name) : nullptr;
        if (!button || !button->GetComponent<engine::Button>()) return false;
        engine::EventSystem* events = engine::EventSystem::Of(game->engine());
        const bool pressed = events && events->Press(button->GetComponent<engine::Button>());
        game->Step(options.step);
        return pressed;
    }
};

}  // namespace app::test
