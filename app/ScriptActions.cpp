/*
 * Gives the script runner its game vocabulary: actions that touch, set up or check the running
 * game, and the sections of its state dump. Each action checks its arguments first, then works on
 * the GameApp or the game's singletons, and answers with an Outcome holding success or failure and
 * a line of text. Touch actions push input and step frames themselves, while the gm operations and
 * the expectations run between frames. Whatever needs the purse or the worlds first checks that
 * the game has reached Battle.
 */
#include "app/ScriptActions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>

#include "app/Drawing.h"
#include "app/GameApp.h"
#include "app/GameOptions.h"
#include "app/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Node.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/economy/BigNumber.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldManager.h"
#include "game/flight/FlyGoldMgr.h"
#include "game/gift/GiftMgr.h"
#include "game/startup/GameStateMgr.h"
#include "game/ui/UI.h"

namespace app {

namespace {

using Outcome = ScriptRunner::Outcome;
using Args = std::vector<std::string>;

// Down, move and up must carry the same finger id to count as one touch.
constexpr int kScriptFinger = 0;
// Frames over which a drag's movement is spread. With one more for the down and one for the up, a
// drag takes 12 frames, or 0.2 s at the default step of 1/60 s.
constexpr int kDragFrames = 10;

// The whole text must be a finite number. from_chars takes no leading space or plus sign and
// ignores the locale; the end check refuses leftovers such as "12x", and isfinite is needed
// because "inf" and "nan" do parse.
std::optional<double> ParseNumber(const std::string& s) {
    double value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// Screenshot points (750 x 1334, origin top left, y down) to screen pixels (origin
/// bottom left, as the input queue takes them).
engine::Vector2 DesignToScreen(GameApp& game, double x, double y) {
    // The axes scale separately and y is flipped. On a 375 x 667 screen the design point (750, 0),
    // top right, becomes (375, 667), and (375, 1334) becomes (187.5, 0).
    const engine::Input& input = game.engine().input();
    return {
        static_cast<float>(x * input.screenWidth() / engine::Input::kDesignWidth),
        static_cast<float>((engine::Input::kDesignHeight - y) * input.screenHeight() / engine::Input::kDesignHeight)};
}

/// Reads the points of `args`; the outcome is set when one is not a number or lies
/// off the screen.
std::optional<std::vector<engine::Vector2>> ParsePoints(GameApp& game, const Args& args, Outcome& failure) {
    std::vector<engine::Vector2> points;
    // Takes the arguments in pairs and would ignore an odd one at the end, so callers check the
    // count first.
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        auto x = ParseNumber(args[i]);
        auto y = ParseNumber(args[i + 1]);
        if (!x || !y) {
            // Names the text that failed to parse; when both did, the x is reported.
            failure = {false, "'" + (x ? args[i + 1] : args[i]) + "' is not a number"};
            return std::nullopt;
        }
        // The edges themselves count as on the screen, so 750 and 1334 are accepted.
        if (*x < 0 || *x > engine::Input::kDesignWidth || *y < 0 || *y > engine::Input::kDesignHeight) {
            failure = {false, "point " + args[i] + " " + args[i + 1] +
                                  " is off the 750 x 1334 screen (x 0..750, y 0..1334 from the top)"};
            return std::nullopt;
        }
        points.push_back(DesignToScreen(game, *x, *y));
    }
    return points;
}

// Uses the run's configured step, so frames caused by a script action last as long as those of the
// main loop.
void StepFrame(GameApp& game) { game.Step(game.options().step); }

// Type names of the open windows, in the order of the UI's own list. With no UI yet the list is
// empty, so the dump and the window expectations also work during start-up. Canvases without a
// window behind them are left out.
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

// The name must equal the window's short type name exactly, including upper and lower case.
bool IsShowing(const std::string& name) {
    for (const auto& n : ShowingWindows())
        if (n == name) return true;
    return false;
}

// The gate for gm and expect-gold: before Battle the purse and the worlds may not exist, and
// asking for their instances would create them too early.
bool Playing() { return game::GameStateMgr::Instance().curState() == game::GameState::Battle; }

std::string NumberText(double value) { return engine::ToString(value); }

/// A whole number in [low, high], or nothing.
std::optional<long long> ParseWhole(const std::string& s, long long low, long long high) {
    // Besides the range, the whole text must be used up: "3.0" and "1e3" are refused because
    // integer parsing stops at the dot or the letter. A number too large for long long comes back
    // as an error code and is refused as well.
    long long value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || value < low || value > high) return std::nullopt;
    return value;
}

/// Factory `text` (1..10) of the world the player is in.
game::FactoryInfo* FactoryOfCurrentWorld(const std::string& text, Outcome& failure) {
    const auto id = ParseWhole(text, 1, game::WorldInfo::factoryCount);
    if (!id) {
        failure = {false, "'" + text + "' is not a factory number 1.." + std::to_string(game::WorldInfo::factoryCount)};
        return nullptr;
    }
    // A missing world and a missing factory end in the same failure. On a null result `failure` is
    // set, so callers can return it as it is.
    game::WorldInfo* world = game::WorldManager::Instance().CurrentWorldInfo;
    game::FactoryInfo* factory = world ? world->GetFactory(static_cast<int>(*id)) : nullptr;
    if (!factory) failure = {false, "no factory " + text + " in the current world"};
    return factory;
}

/// The debug operations a script may run with "gm": the game's GM_ commands and the
/// purse and unlock shortcuts that set up a situation without playing to it.
Outcome RunGm(const Args& args) {
    const std::string usage =
        "usage: gm gold N | gm diamonds N | gm unlock-factory N | gm GM_UnlockAllFactory | "
        "gm GM_UnlockFactoryLevelMax | gm GM_LevelMax N (N: a factory of the current world) | "
        "gm fly Coin|Speed|Boost | gm gift production|random";
    if (args.empty()) return {false, usage};
    // Must come before the Instance() calls below, which would otherwise create the purse and the
    // worlds during start-up.
    if (!Playing()) return {false, "the game is not playing yet"};
    const std::string& name = args[0];
    const Args rest(args.begin() + 1, args.end());
    game::IGoldInterface& purse = game::PlayerManager::Instance().GoldInterface();
    game::WorldManager& worlds = game::WorldManager::Instance();
    Outcome failure;
    if (name == "gold") {
        auto amount = rest.size() == 1 ? ParseNumber(rest[0]) : std::nullopt;
        if (!amount || *amount < 0) return {false, "usage: gm gold N (N: a number of gold, 0 or more)"};
        // Sets the balance rather than adding to it, by passing the difference: with 500 in the
        // purse, "gm gold 200" adds -300. The reply reads the purse again, so it shows the actual
        // balance and not the requested one.
        purse.AddGold(*amount - purse.Gold());
        return {true, "gold " + NumberText(purse.Gold())};
    }
    if (name == "diamonds") {
        // The upper bound is the largest 32-bit integer, which keeps the cast to int below from
        // losing anything.
        auto amount = rest.size() == 1 ? ParseWhole(rest[0], 0, std::numeric_limits<std::int32_t>::max())
                                       : std::nullopt;
        if (!amount) return {false, "usage: gm diamonds N (N: a whole number of diamonds, 0 or more)"};
        purse.AddDiamond(static_cast<int>(*amount) - purse.Diamond());
        return {true, "diamonds " + std::to_string(purse.Diamond())};
    }
    if (name == "unlock-factory") {
        if (rest.size() != 1) return {false, "usage: gm unlock-factory N"};
        game::FactoryInfo* factory = FactoryOfCurrentWorld(rest[0], failure);
        if (!factory) return failure;
        // An already open factory is a failure, so a script notices when its starting situation is
        // not what it assumed.
        if (factory->IsUnlock()) return {false, "factory " + rest[0] + " is already unlocked"};
        if (!factory->UnlockFactory(true))
            return {false, "factory " + rest[0] + " could not be unlocked (see the log)"};
        return {true, "factory " + rest[0] + " unlocked"};
    }
    if (name == "GM_UnlockAllFactory" || name == "GM_UnlockFactoryLevelMax") {
        if (!rest.empty()) return {false, "usage: gm " + name};
        if (name == "GM_UnlockAllFactory") worlds.GM_UnlockAllFactory();
        else worlds.GM_UnlockFactoryLevelMax();
        return {true, name + " done"};
    }
    if (name == "GM_LevelMax") {
        if (rest.size() != 1) return {false, "usage: gm GM_LevelMax N"};
        game::FactoryInfo* factory = FactoryOfCurrentWorld(rest[0], failure);
        if (!factory) return failure;
        factory->GM_LevelMax();
        // The levels are read back after the call, so the reply shows what the factory really
        // reached.
        return {true, "factory " + rest[0] + " at level " + std::to_string(factory->ValueLevel()) + "/" +
                          std::to_string(factory->SpeedLevel())};
    }
    if (name == "fly") {
        // A known enum name is not enough: only the three kinds listed in the usage text are let
        // through.
        const auto type = rest.size() == 1 ? engine::EnumFromName<game::FlyRewardType>(rest[0]) : std::nullopt;
        if (!type || (*type != game::FlyRewardType::Coin && *type != game::FlyRewardType::Speed &&
                      *type != game::FlyRewardType::Boost))
            return {false, "usage: gm fly Coin|Speed|Boost"};
        game::FlyGoldMgr& fly = game::FlyGoldMgr::Instance();
        // One flyer at a time: setting a new one now would interfere with the one that is out or
        // with its pending offer.
        if (fly.isFly) return {false, "a flyer or its offer is already out"};
        fly.SetFlyInfo(*type);
        return {true, "a " + rest[0] + " flyer is out"};
    }
    if (name == "gift") {
        if (rest.size() != 1 || (rest[0] != "production" && rest[0] != "random"))
            return {false, "usage: gm gift production|random"};
        game::GiftMgr& gifts = game::GiftMgr::Instance();
        // Success is judged by whether the pile grew, so the size has to be taken before the gift
        // is created.
        const std::size_t before = gifts.giftList.size();
        if (rest[0] == "production") gifts.CreateGoldGift();
        else gifts.CreateGift();
        if (gifts.giftList.size() == before) return {false, "the gift pile is full"};
        return {true, std::to_string(gifts.giftList.size()) + " gifts wait"};
    }
    return {false, "unknown gm operation '" + name + "'; " + usage};
}

/// "OP VALUE" against `actual`; the outcome says both numbers.
Outcome Compare(const std::string& what, double actual, const Args& args) {
    // Parses the value first and the operator second. Numbers are compared as plain doubles
    // without tolerance, so a purse of 100.5 fails "== 100" but passes ">= 100". A failed check
    // names both sides, as in "gold is 50, not >= 100".
    const std::string usage = "usage: expect-" + what + " OP VALUE (OP one of < <= == >= > !=)";
    if (args.size() != 2) return {false, usage};
    const std::string& op = args[0];
    const auto value = ParseNumber(args[1]);
    if (!value) return {false, "'" + args[1] + "' is not a number; " + usage};
    bool holds = false;
    if (op == "<") holds = actual < *value;
    else if (op == "<=") holds = actual <= *value;
    else if (op == "==") holds = actual == *value;
    else if (op == ">=") holds = actual >= *value;
    else if (op == ">") holds = actual > *value;
    else if (op == "!=") holds = actual != *value;
    else return {false, "'" + op + "' is not a comparison; " + usage};
    return {holds, what + " is " + NumberText(actual) + (holds ? "" : ", not " + op + " " + NumberText(*value))};
}

}  // namespace

// The actions keep a reference to the GameApp, which must therefore outlive the runner. They ask
// it for the engine, input or clock on each call instead of storing them, because the restart
// action ends one run and begins another under the same GameApp.
void AddGameActions(ScriptRunner& runner) {
    GameApp& game = runner.game();
    runner.AddDumpSection([&game] {
        char buf[96];
        // The frame count is cast so that its type matches %lld on every platform.
        std::snprintf(buf, sizeof buf, "time %.3f s, frame %lld, state ", game.engine().time().unscaledTime,
                      static_cast<long long>(game.engine().time().frameCount));
        return buf + game::GameStateName(game::GameStateMgr::Instance().curState());
    });
    runner.AddDumpSection([] { return "windows " + JoinNames(ShowingWindows()); });
    runner.AddDumpSection([] {
        // Before Battle the purse and the worlds may not exist yet; asking would make them.
        if (game::GameStateMgr::Instance().curState() != game::GameState::Battle)
            return std::string("purse not open yet");
        game::PlayerManager& player = game::PlayerManager::Instance();
        const game::WorldManager& worlds = game::WorldManager::Instance();
        // World 0 in the dump means that there is no current world.
        const int worldID = worlds.CurrentWorldInfo ? worlds.CurrentWorldInfo->WorldID : 0;
        // Gold is rounded down as in the headless status line, while expect-gold compares the
        // exact amount: a purse of 100.9 is shown as 100 here but passes "expect-gold > 100".
        return "gold " + game::BigNumber(std::floor(player.Gold())).ToString() + ", diamonds " +
               std::to_string(player.Diamond()) + ", world " + std::to_string(worldID) + ", battle " +
               game::EnumName(worlds.CurrentBattleType);
    });

    runner.AddAction("press", "press NAME", [&game](const Args& args) -> Outcome {
        if (args.size() != 1) return {false, "usage: press NAME"};
        const std::string& name = args[0];
        // This search only serves the error text: it tells a misspelt name from a button that
        // exists but cannot be pressed now. The press itself goes through the event system by
        // name. No frame is stepped here, so anything the game does in its next frame needs a
        // later action that runs frames.
        bool exists = false;
        for (engine::Button* button : game.engine().FindObjectsOfType<engine::Button>(true))
            if (button->node()->name() == name) exists = true;
        if (!exists) return {false, "no button named '" + name + "'"};
        engine::EventSystem* events = engine::EventSystem::Of(game.engine());
        if (!events) return {false, "no event system to press '" + name + "'"};
        if (!events->PressButton(name)) return {false, "button '" + name + "' is hidden, not interactable or covered"};
        return {true, "pressed " + name};
    });

    runner.AddAction("tap", "tap X Y", [&game](const Args& args) -> Outcome {
        if (args.size() != 2) return {false, "usage: tap X Y"};
        Outcome failure;
        auto points = ParsePoints(game, args, failure);
        if (!points) return failure;
        engine::InputQueue& queue = game.engine().input().queue();
        // Down and up go into separate frames, so the game sees the finger resting on the screen
        // before it lifts. The action succeeds whatever lies under the point; a script has to
        // check the effect with an expectation.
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
        engine::InputQueue& queue = game.engine().input().queue();
        queue.PushTouchDown(kScriptFinger, from);
        StepFrame(game);
        for (int i = 1; i <= kDragFrames; ++i) {
            // The fraction runs from 0.1 to 1, so the last move reaches the target before the
            // finger lifts there. Dragging from x 100 to 200 in screen pixels moves through 110,
            // 120 and so on up to 200.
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
        // A message can accompany a successful picture too; it is then appended as a note.
        return {true, "saved " + args[0] + " (" + std::to_string(engine::Input::kDesignWidth) + " x " +
                          std::to_string(engine::Input::kDesignHeight) + ")" + (message.empty() ? "" : "; " + message)};
    });

    runner.AddAction("gm", "gm NAME [ARGS]", [](const Args& args) { return RunGm(args); });

    runner.AddAction("advance-clock", "advance-clock SECONDS", [&game](const Args& args) -> Outcome {
        auto seconds = args.size() == 1 ? ParseNumber(args[0]) : std::nullopt;
        // Time only moves forward, by at most kMaxRunSeconds in one action; the usage text spells
        // that bound out and must change with it.
        if (!seconds || *seconds < 0 || *seconds > kMaxRunSeconds)
            return {false, "usage: advance-clock SECONDS (0 to 2592000, 30 days)"};
        // Only a run on a manual clock can jump; on the system clock there is none to move and the
        // action fails.
        engine::ManualClock* clock = game.manualClock();
        if (!clock) return {false, "the wall clock is the system's; it cannot be moved"};
        // The phone was away: the wall clock jumps, no frame runs.
        if (!clock->AdvanceSeconds(*seconds))
            return {false, "the wall clock cannot move " + NumberText(*seconds) + " s: it would pass the year 9999"};
        return {true, "the wall clock moved " + NumberText(*seconds) + " s forward"};
    });

    runner.AddAction("restart", "restart", [&game](const Args& args) -> Outcome {
        if (!args.empty()) return {false, "usage: restart"};
        // Checked before anything is shut down: a store held in memory would not survive the
        // restart, and the script would silently go on with a fresh game.
        if (!game.engine().store().isPersistent())
            return {false, "the save lives in memory only; a restart would start a new game"};
        if (!game.Restart()) return {false, "the game could not start again (see the log)"};
        // Restart only builds the first scene, so frames must run until Battle before the script's
        // next line can use the game. The limit is simulated time and matches the one for the
        // first start-up.
        if (!game.StepUntilBattle(60)) return {false, "the game did not reach play again within 60 simulated seconds"};
        return {true, "saved, closed and started again; playing"};
    });

    runner.AddAction("expect-gold", "expect-gold OP VALUE", [](const Args& args) -> Outcome {
        if (!Playing()) return {false, "the game is not playing yet"};
        return Compare("gold", game::PlayerManager::Instance().Gold(), args);
    });

    runner.AddAction("expect-window", "expect-window NAME", [](const Args& args) -> Outcome {
        if (args.size() != 1) return {false, "usage: expect-window NAME"};
        if (IsShowing(args[0])) return {true, args[0] + " is showing"};
        // Lists the windows that are open instead, which usually shows where the script went
        // astray.
        return {false, args[0] + " is not showing (showing: " + JoinNames(ShowingWindows()) + ")"};
    });

    runner.AddAction("expect-no-window", "expect-no-window NAME", [](const Args& args) -> Outcome {
        if (args.size() != 1) return {false, "usage: expect-no-window NAME"};
        // Also holds while no UI exists, since nothing is showing then. A misspelt name passes
        // too, because names are not checked against the known windows.
        if (!IsShowing(args[0])) return {true, args[0] + " is not showing"};
        return {false, args[0] + " is showing"};
    });
}

}  // namespace app
