#include "app/HeadlessRunner.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/GameApp.h"
#include "app/ScriptActions.h"
#include "app/ScriptRunner.h"
#include "engine/runtime/Clock.h"
#include "game/core/EventManager.h"
#include "game/economy/BigNumber.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldManager.h"
#include "game/startup/GameStateMgr.h"

namespace app {

namespace {

// Simulated time as hh:mm:ss.mmm.
std::string Clock(double seconds) {
    long ms = std::lround(seconds * 1000);
    long s = ms / 1000;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02ld:%02ld:%02ld.%03ld", s / 3600, (s / 60) % 60, s % 60, ms % 1000);
    return buf;
}

// Gold, diamonds and the production rate as the currency bar shows them.
std::string PurseText() {
    auto& player = game::PlayerManager::Instance();
    return "gold " + game::BigNumber(std::floor(player.Gold())).ToString() + ", diamonds " +
           std::to_string(player.Diamond()) + ", " +
           game::BigNumber(game::WorldManager::Instance().ProduceSpeedSec()).ToString() + " gold/s";
}

// Start-up to play, then the script's actions.
int PlayScript(GameApp& game, const GameOptions& options, std::ostream& out) {
    const double limit = 60;  // simulated seconds the start-up may take
    if (!game.StepUntilBattle(limit)) {
        out << "tycoon: the game did not reach play within " << limit << " simulated seconds\n";
        return 1;
    }
    ScriptRunner runner(game, out);
    AddGameActions(runner);
    return runner.RunFile(options.script);
}

}  // namespace

int RunHeadless(const GameOptions& given, std::ostream& out) {
    // No one can tap the consent pop-up of a headless run.
    GameOptions options = given;
    options.privacyAgreed = true;
    GameApp game(options);
    // A run that cannot keep what it plays has not done its job: it is refused at once.
    if (!game.saveProblem().message.empty()) {
        out << "tycoon: " << game.saveProblem().message << "\n";
        return 2;
    }
    auto& engine = game.engine();
    int watcher = 0;
    game::EventManager::Instance().RegisterEvent(
        game::EventEnum::GameStateChange, game::MakeHandler(&watcher, [&] {
            out << "[" << Clock(engine.time().unscaledTime) << "] state "
                << game::GameStateName(game::GameStateMgr::Instance().curState()) << "\n";
        }));

    const double seconds = options.seconds.value_or(options.frames ? 0.0 : 60.0);
    out << "tycoon headless: "
        << (!options.script.empty() ? "playing " + options.script
            : options.frames        ? std::to_string(*options.frames) + " frames"
                                    : std::to_string(std::lround(seconds)) + " simulated seconds")
        << " at a step of " << options.step << " s\n";
    if (!game.Start()) {
        out << "tycoon: the game could not start (see the log)\n";
        return 1;
    }

    // The run's clock is simulated and may end ahead of the real one; the next start of
    // the program reads the save on the real clock.
    const engine::SystemClock realClock;
    if (!options.script.empty()) {
        const int result = PlayScript(game, options, out);
        game.ShutdownOnto(realClock);
        return result;
    }

    std::int64_t frame = 0;
    double nextStatus = 60;
    auto done = [&] {
        if (options.frames) return frame >= *options.frames;
        return engine.time().unscaledTime >= seconds - options.step * 1e-6;
    };
    while (!done() && !engine.quitRequested()) {
        game.Step(options.step);
        ++frame;
        if (engine.time().unscaledTime + 1e-9 >= nextStatus) {
            out << "[" << Clock(engine.time().unscaledTime) << "] frame " << frame << ", state "
                << game::GameStateName(game::GameStateMgr::Instance().curState()) << ", " << PurseText()
                << ", behaviours " << engine.BehaviourCount() << "\n";
            nextStatus += 60;
        }
    }
    out << "done after " << frame << " frames, " << Clock(engine.time().unscaledTime) << " simulated\n";
    out.flush();
    game.ShutdownOnto(realClock);
    return 0;
}

}  // namespace app
