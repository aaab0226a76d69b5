#pragma once

#include <memory>
#include <string>

#include "app/GameOptions.h"
#include "engine/log/Log.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"

namespace app {

class SimulatedAds;

/// One run of the game in this process: the engine, its clock, the log and the
/// first scene. The headless runner, the desktop window and the scenario tests all
/// drive the game through it, so they run the same start-up and the same frames.
class GameApp {
public:
    /// What keeps this run from keeping its progress in the save folder.
    struct SaveProblem {
        std::string message;  // one line naming the folder or file and what is wrong; empty: none
        bool fatal = false;   // the run must not start: --save-dir named the folder, or a healthy save
                              // is there that this run may not write or that another copy is using
    };

    /// With a manual clock (headless, tests) wall time moves only with the frames.
    explicit GameApp(const GameOptions& options, std::shared_ptr<engine::IClock> clock = nullptr);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    /// Builds the first scene; the root behaviour starts the state walk in the first
    /// frame. False when the scene cannot be built (the log says why).
    bool Start();
    /// One frame of `seconds`; a manual clock advances by the same amount.
    void Step(double seconds);
    /// Lets simulated time pass in frames of the configured step.
    void Advance(double seconds);
    /// The application goes to the background or comes back.
    void SetPaused(bool paused);
    /// Ends the run: behaviours hear the quit, the scene and the game's singletons go.
    void Shutdown();
    /// Shutdown as the program's last run, after which the next start reads the save on
    /// `realClock`: when this run's wall clock went ahead of it (a simulated run), the
    /// saved stamps of "now" are first moved back by the lead (MoveSavedStampsBack), so
    /// no saved time lies in the future. Restart keeps the run's own timeline instead.
    void ShutdownOnto(const engine::IClock& realClock);
    /// A clean end (Shutdown, with its save), then a new run on the same save, clock
    /// and options, started through the real start-up. False when the first scene
    /// cannot be built.
    bool Restart();
    /// Steps until the game plays, for at most `limitSeconds` of simulated time; false
    /// when it did not get there.
    bool StepUntilBattle(double limitSeconds);

    engine::Engine& engine() { return *engine_; }
    engine::ManualClock* manualClock() { return manualClock_.get(); }
    const GameOptions& options() const { return options_; }
    /// The simulated ad network chosen with --ads; null with the default adapter.
    SimulatedAds* simulatedAds() { return simulatedAds_.get(); }
    const std::string& saveDir() const { return saveDir_; }
    /// Set at construction and at each Restart; every runner tells the player and, when
    /// it is fatal (always, headless), ends the run before it starts.
    const SaveProblem& saveProblem() const { return saveProblem_; }

private:
    void MakeEngine();

    GameOptions options_;
    std::shared_ptr<engine::IClock> clock_;
    std::string saveDir_;
    SaveProblem saveProblem_;
    std::shared_ptr<engine::ManualClock> manualClock_;
    std::shared_ptr<engine::FileLogSink> fileLog_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<SimulatedAds> simulatedAds_;  // --ads simulated...; goes before the engine
    bool started_ = false;
    bool shutDown_ = false;
};

}  // namespace app
