#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/ScriptActions.h"
#include "app/ScriptRunner.h"
#include "app/support/GameScenarioTest.h"
#include "game/startup/GameStateMgr.h"

namespace app::test {

/// The game already started, and a script runner for player actions.
class ScriptedScenarioTest : public GameScenarioTest {
protected:
    ScriptedScenarioTest() {
        game->Start();
        runner = std::make_unique<ScriptRunner>(*game, out);
        AddGameActions(*runner);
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

    std::ostringstream out;
    std::unique_ptr<ScriptRunner> runner;
};

}  // namespace app::test
