#include "app/ScriptActions.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "app/Drawing.h"
#include "app/GameApp.h"
#include "app/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/economy/BigNumber.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldManager.h"
#include "game/startup/GameStateMgr.h"
#include "game/ui/UI.h"

namespace app {

namespace {

using Outcome = ScriptRunner::Outcome;
using Args = std::vector<std::string>;

constexpr int kScriptFinger = 0;
constexpr int kDragFrames = 10;

std::optional<float> ParseNumber(const std::string& s) {
    float value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// Design points (750 x 1334, origin bottom-left like the screen) to screen pixels.
engine::Vector2 DesignToScreen(GameApp& game, float x, float y) {
    const engine::Input& input = engine::Input::Of(game.engine());
    return {x * input.screenWidth() / engine::Input::kDesignWidth,
            y * input.screenHeight() / engine::Input::kDesignHeight};
}

/// Reads the design points of `args`; the outcome is set when one is not a number.
std::optional<std::vector<engine::Vector2>> ParsePoints(GameApp& game, const Args& args, Outcome& failure) {
    std::vector<engine::Vector2> points;
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        auto x = ParseNumber(args[i]);
        auto y = ParseNumber(args[i + 1]);
        if (!x || !y) {
            failure = {false, "'" + (x ? args[i + 1] : args[i]) + "' is not a number"};
            return std::nullopt;
        }
        points.push_back(DesignToScreen(game, *x, *y));
    }
    return points;
}

void StepFrame(GameApp& game) { game.Step(game.options().step); }

std::vector<std::string> ShowingWindows() {
    std::vector<std::string> names;
    if (game::UI* ui = game::UI::Existing())
        for (game::UICanvas* canvas : ui->ShowUIList())
            if (canvas && canvas->baseUI) names.push_back(canvas->baseUI->ShortTypeName());
    return names;
}

std::string JoinNames(const std::vector<std::string>& names) {
    if (names.empty()) return "none";
    std::string text;
    for (const auto& n : names) text += (text.empty() ? "" : ", ") + n;
    return text;
}

bool IsShowing(const std::string& name) {
    for (const auto& n : ShowingWindows())
        if (n == name) return true;
    return false;
}

}  // namespace

void AddGameActions(ScriptRunner& runner) {
    GameApp& game = runner.game();
    runner.AddDumpSection([&game] {
        char buf[96];
        std::snprintf(buf, sizeof buf, "time %.3f s, frame %lld, state ", game.engine().time().unscaledTime,
                      static_cast<long long>(game.engine().time().frameCount));
        return buf + game::GameStateName(game::GameStateMgr::Instance().curState());
    });
    runner.AddDumpSection([] { return "windows " + JoinNames(ShowingWindows()); });
    runner.AddDumpSection([] {
        // Before Battle the purse and the worlds may not exist yet; asking would make them.
        if (game::GameStateMgr::Instance().curState() != game::GameState::Battle) return std::string("purse not open yet");
        game::PlayerManager& player = game::PlayerManager::Instance();
        const game::WorldManager& worlds = game::WorldManager::Instance();
        const int worldID = worlds.CurrentWorldInfo ? worlds.CurrentWorldInfo->WorldID : 0;
        return "gold " + game::BigNumber(std::floor(player.Gold())).ToString() + ", diamonds " +
               std::to_string(player.Diamond()) + ", world " + std::to_string(worldID) + ", battle " +
               game::EnumToName(worlds.CurrentBattleType);
    });

    runner.AddAction("press", "press NAME", [&game](const Args& args) -> Outcome {
        if (args.size() != 1) return {false, "usage: press NAME"};
        const std::string& name = args[0];
        bool exists = false;
        for (engine::Button* button : game.engine().FindObjectsOfType<engine::Button>(true))
            if (button->node()->name() == name) exists = true;
        if (!exists) return {false, "no button named '" + name + "'"};
        engine::EventSystem* events = engine::EventSystem::Of(game.engine());
        if (!events) return {false, "no event system to press '" + name + "'"};
        if (!events->PressButton(name))
            return {false, "button '" + name + "' is hidden, not interactable or covered"};
        return {true, "pressed " + name};
    });

    runner.AddAction("tap", "tap X Y", [&game](const Args& args) -> Outcome {
        if (args.size() != 2) return {false, "usage: tap X Y"};
        Outcome failure;
        auto points = ParsePoints(game, args, failure);
        if (!points) return failure;
        engine::InputQueue& queue = engine::Input::Of(game.engine()).queue();
        queue.PushTouchDown(kScriptFinger, (*points)[0]);
        StepFrame(game);
        queue.PushTouchUp(kScriptFinger, (*points)[0]);
        StepFrame(game);
        return {true, ""};
    });

    runner.AddAction("drag", "drag X1 Y1 X2 Y2", [&game](const Args& args) -> Outcome {
        if (args.size() != 4) return {false, "usage: drag X1 Y1 X2 Y2"};
        Outcome failure;
        auto points = ParsePoints(game, args, failure);
        if (!points) return failure;
        const engine::Vector2 from = (*points)[0];
        const engine::Vector2 to = (*points)[1];
        engine::InputQueue& queue = engine::Input::Of(game.engine()).queue();
        queue.PushTouchDown(kScriptFinger, from);
        StepFrame(game);
        for (int i = 1; i <= kDragFrames; ++i) {
            const float f = static_cast<float>(i) / kDragFrames;
            queue.PushTouchMove(kScriptFinger, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
            StepFrame(game);
        }
        queue.PushTouchUp(kScriptFinger, to);
        StepFrame(game);
        return {true, ""};
    });

    runner.AddAction("screenshot", "screenshot FILE", [&game](const Args& args) -> Outcome {
        if (args.size() != 1) return {false, "usage: screenshot FILE"};
        std::string message;
        if (!SaveScreenshot(game.engine(), args[0], message)) return {false, message};
        return {true, "saved " + args[0] + " (" + std::to_string(engine::Input::kDesignWidth) + " x " +
                          std::to_string(engine::Input::kDesignHeight) + ")" +
                          (message.empty() ? "" : "; " + message)};
    });

    runner.AddAction("expect-window", "expect-window NAME", [](const Args& args) -> Outcome {
        if (args.size() != 1) return {false, "usage: expect-window NAME"};
        if (IsShowing(args[0])) return {true, args[0] + " is showing"};
        return {false, args[0] + " is not showing (showing: " + JoinNames(ShowingWindows()) + ")"};
    });

    runner.AddAction("expect-no-window", "expect-no-window NAME", [](const Args& args) -> Outcome {
        if (args.size() != 1) return {false, "usage: expect-no-window NAME"};
        if (!IsShowing(args[0])) return {true, args[0] + " is not showing"};
        return {false, args[0] + " is showing"};
    });
}

}  // namespace app
