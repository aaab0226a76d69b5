#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/ScriptActions.h"
#include "app/ScriptRunner.h"
#include "app/support/GameScenarioTest.h"
#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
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

    /// A screen pixel (origin bottom left, as cameras give it) as a script point
    /// (the screenshot's coordinates: origin top left, y down), on the design screen.
    static std::string ScriptPoint(engine::Vector2 pixel) {
        return std::to_string(pixel.x) + " " + std::to_string(engine::Input::kDesignHeight - pixel.y);
    }

    std::ostringstream out;
    std::unique_ptr<ScriptRunner> runner;
};

}  // namespace app::test
