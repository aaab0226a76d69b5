#pragma once

#include <filesystem>

#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "game/economy/WorldTest.h"
#include "game/startup/GameComponents.h"
#include "game/ui/UI.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/main/UIMainFarm.h"
#include "game/ui/main/UIPlayer.h"

namespace game::test {

/// The worlds of WorldTest with the game's components and its shipped window templates,
/// so the main interface is built from the templates the game ships.
class MainInterfaceTest : public WorldTest {
protected:
    MainInterfaceTest() : previous_(engine::Resources::Root()) {
        engine::Resources::SetRoot(TYCOON_RESOURCES_DIR);
        RegisterGameComponents(engine->components());
        engine::Node::Create(*engine, "EventSystem")->AddComponent<engine::EventSystem>();
    }
    ~MainInterfaceTest() override {
        UIMain::SetTaskRewardCounter({});
        UIMain::SetAchievementRewardCounter({});
        if (engine) engine->DestroyAll();
        engine::Resources::SetRoot(previous_);
    }

    UI& ui() { return *UI::Instance(); }
    void Frame() { engine->Step(1.0f / 60.0f); }
    UIMain& ShowMain() {
        ui().ShowForm<UIMain>();
        UIMain* main = ui().GetForm<UIMain>();
        EXPECT_NE(main, nullptr);
        return *main;
    }
    /// Unlocks factories of world 1 in order until `count` are unlocked.
    void UnlockFactories(int count) {
        for (const auto& f : world(1).FactoryList)
            if (world(1).UnlockCount() < count && !f->IsUnlock()) f->UnlockFactory(true);
    }

private:
    std::filesystem::path previous_;
};

}  // namespace game::test
