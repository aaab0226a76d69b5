#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/ScriptActions.h"
#include "app/ScriptRunner.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/GameStateMgr.h"

namespace app::test {

/// The whole game started headless on the shipped data with a save folder of its own
/// (CTest runs tests in parallel processes), and a script runner for player actions.
class ScriptedScenarioTest : public ::testing::Test {
protected:
    ScriptedScenarioTest() {
        engine::Log::ClearSinks();
        engine::Log::AddSink(log);
        options.resourcesDir = TYCOON_RESOURCES_DIR;
        options.saveDir = dir.string();
        engine::Resources::SetGeneratedRoot(TYCOON_GENERATED_DIR);
        std::filesystem::remove_all(dir);
        game = std::make_unique<GameApp>(options);
        game->Start();
        runner = std::make_unique<ScriptRunner>(*game, out);
        AddGameActions(*runner);
    }
    ~ScriptedScenarioTest() override {
        runner.reset();
        game.reset();
        engine::Log::ClearSinks();
        std::filesystem::remove_all(dir);
    }

    void PlayToBattle() {
        game->Advance(1.0);
        ASSERT_EQ(game::GameStateMgr::Instance().curState(), game::GameState::Battle);
    }
    /// Runs one script line; `out` then holds only its echo.
    bool Line(const std::string& text) {
        out.str("");
        return runner->RunLine(text, 1);
    }

    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("tycoon-scenario-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    GameOptions options;
    std::shared_ptr<engine::MemoryLogSink> log = std::make_shared<engine::MemoryLogSink>();
    std::ostringstream out;
    std::unique_ptr<GameApp> game;
    std::unique_ptr<ScriptRunner> runner;
};

}  // namespace app::test
