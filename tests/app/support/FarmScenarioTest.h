#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/support/WindowScenarioTest.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/economy/FarmInfo.h"
#include "game/economy/FarmMgr.h"
#include "game/farm/FarmCompnent.h"
#include "game/ui/main/UIMainFarm.h"

namespace app::test {

/// The game in play with the farm button shown and diamonds in the purse, with helpers
/// to enter the farm through the main screen and to tap what the farm camera shows.
class FarmScenarioTest : public WindowScenarioTest {
protected:
    void PlayWithTheFarmButton(int diamonds = 5000) {
        PlayToBattle();
        SetUpThroughModels([&] {
            ASSERT_TRUE(Factory(1, 1)->UnlockFactory(false));
            ASSERT_TRUE(Factory(1, 1)->LevelUpValue(true));  // the farm button shows from value level 2
        });
        SetDiamonds(diamonds);
    }
    /// Presses the main screen's farm button and waits for the curtain to open again.
    void EnterFarm() {
        ASSERT_TRUE(Line("press btnfarm")) << out.str();
        game->Advance(4.0);
        ASSERT_NE(ui().GetShowForm<game::UIMainFarm>(), nullptr);
    }
    game::FarmCompnent* Farm() { return dynamic_cast<game::FarmCompnent*>(game::FarmMgr::Instance().component); }
    game::FarmInfo* FarmModel() { return game::FarmMgr::Instance().GetFramInfo(1); }
    engine::Camera* FarmCamera() { return Farm() ? Farm()->m_camera : nullptr; }

    /// A finger's tap where the farm camera shows `target`, after the camera has moved
    /// over it.
    void TapFarm(engine::Node* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_NE(FarmCamera(), nullptr);
        Farm()->CameraLookAt(target->position());
        game->Advance(1.0);
        const engine::Vector3 s = FarmCamera()->WorldToScreenPoint(target->position());
        engine::InputQueue& queue = game->engine().input().queue();
        queue.PushTouchDown(0, {s.x, s.y});
        game->Step(options.step);
        queue.PushTouchUp(0, {s.x, s.y});
        game->Step(options.step);
        game->Advance(0.3);  // a window opened by the tap finishes its open effect
    }
    /// The number of the node's children that are active.
    static int ActiveChildren(const engine::Node* parent) {
        int count = 0;
        for (std::size_t i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->activeSelf()) ++count;
        return count;
    }
};

}  // namespace app::test
