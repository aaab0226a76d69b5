/*
 * Runs one play session from folder and clock set-up to teardown. The constructor settles the save
 * folder, log file and clock, then MakeEngine builds the engine, its store and the simulated ads
 * on top of them. Start builds the scene once, and Step moves the clock and then the engine, one
 * frame at a time; Advance and StepUntilBattle are loops over it. Shutdown takes everything down
 * in a fixed order, and Restart follows it with a new engine on the same folder and clock.
 */
#include "app/GameApp.h"

#include <filesystem>
#include <string>
#include <utility>

#include "app/FirstScene.h"
#include "app/SimulatedAds.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/SingletonRegistry.h"
#include "game/economy/SavedStamps.h"
#include "game/startup/GameComponents.h"
#include "game/startup/GameStateMgr.h"
#include "publisher/platform/PlatformManager.h"
#include "publisher/platform/RemoteConfig.h"

namespace app {

GameApp::GameApp(const GameOptions& options, std::shared_ptr<engine::IClock> clock) : options_(options) {
    if (!options.resourcesDir.empty()) engine::Resources::SetRoot(options.resourcesDir);
    publisher::RemoteSettings& remote = publisher::RemoteConfig::Settings();
    remote.configUrl = options.configUrl;
    remote.publisherHost = options.publisherHost;
    remote.attributionHost = options.attributionHost;
    std::string folderError;
    saveDir_ = engine::DataDirectory::Choose(options.saveDir, &folderError).string();
    if (saveDir_.empty()) {
        // An unusable --save-dir is the player's own choice to correct; without a default
        // folder the window can still play, but nothing of it is kept.
        const bool asked = !options.saveDir.empty();
        saveProblem_ = {asked ? folderError : folderError + "; the progress of this run will not be kept", asked};
    }
    if (!saveDir_.empty()) {
        // The sink is added before MakeEngine runs, so messages from opening the store reach the
        // file too.
        fileLog_ = std::make_shared<engine::FileLogSink>((std::filesystem::path(saveDir_) / "tycoon.log").string());
        if (fileLog_->IsOpen()) engine::Log::AddSink(fileLog_);
        else engine::Log::Error("cannot write the log file in " + saveDir_);
    }
    if (!clock) {
        // With no clock passed in, time starts at the system's present time and from then on moves
        // only through Step.
        manualClock_ = std::make_shared<engine::ManualClock>(engine::ManualClock::FromSystem());
        clock = manualClock_;
    } else {
        // Stays null for a clock that is not manual; Step then leaves the clock alone, and the ads
        // keep their delays.
        manualClock_ = std::dynamic_pointer_cast<engine::ManualClock>(clock);
    }
    clock_ = std::move(clock);
    MakeEngine();
}

// Also called by Restart, so it relies only on what outlives an engine: options_, saveDir_, clock_
// and fileLog_. The store has to be set before the agreement is written, because that goes into
// engine_->store().
void GameApp::MakeEngine() {
    engine_ = std::make_unique<engine::Engine>(clock_);
    game::RegisterGameComponents(engine_->components());
    // With no usable folder the store lives in memory; Choose has logged why.
    auto store = saveDir_.empty() ? engine::KeyValueStore::OpenInMemory()
                                  : engine::KeyValueStore::Open(engine::DataDirectory::SaveFile(saveDir_));
    if (!saveDir_.empty()) {
        const engine::StoreOpenReport& report = store->openReport();
        const std::string file = store->path().string();
        const std::string elsewhere = ", or choose another folder with --save-dir";
        // Clears the result of an earlier engine, so Opened and MovedAside end with no problem
        // reported. Without a folder this is skipped and the constructor's message stands.
        saveProblem_ = {};
        switch (report.status) {
            case engine::StoreOpenStatus::Opened:
            case engine::StoreOpenStatus::MovedAside: break;
            case engine::StoreOpenStatus::NoPermission:
                saveProblem_ = {"cannot keep the progress in " + file + ": " + report.reason +
                                    "; nothing was changed: make it writable" + elsewhere,
                                true};
                break;
            case engine::StoreOpenStatus::Locked:
                saveProblem_ = {"another copy of the game is using the save folder " + saveDir_ +
                                    "; close that copy first" + elsewhere,
                                true};
                // That copy's log is not ours to write in.
                if (fileLog_) engine::Log::RemoveSink(fileLog_);
                // Dropping the pointer also keeps Restart from adding the sink again.
                fileLog_.reset();
                break;
            case engine::StoreOpenStatus::InMemory: {
                // Fatal only if the player named the folder; with the default one the run goes on
                // unsaved.
                const bool asked = !options_.saveDir.empty();
                saveProblem_ = {"cannot keep the progress in " + file + ": " + report.reason +
                                    (asked ? "" : "; the progress of this run will not be kept"),
                                asked};
                break;
            }
        }
    }
    engine_->SetStore(std::move(store));
    if (options_.privacyAgreed) publisher::PlatformManager::StoreAgreement(engine_->store());
    // A fixed-step run simulates every frame it is given, however long.
    engine_->time().maximumDeltaTime = static_cast<float>(std::max(options_.step, 1.0 / 3.0));
    // The ad network goes in once the store is the run's, which the platform layer reads.
    if (auto ads = SimulatedAds::SettingsFor(options_.ads)) {
        // On a simulated clock frames outpace real time: the network answers without waiting.
        if (manualClock_) ads->initDelay = ads->loadDelay = 0;
        simulatedAds_ = std::make_unique<SimulatedAds>(*engine_, *ads);
    }
}

bool GameApp::Restart() {
    Shutdown();
    shutDown_ = false;
    // Without this Start would return true at once and the new engine would have no scene.
    started_ = false;
    if (fileLog_ && fileLog_->IsOpen()) engine::Log::AddSink(fileLog_);
    MakeEngine();
    return Start();
}

// The limit counts the engine's unscaled time, not real time. The state is checked before each
// frame, so a game already in Battle takes no step, and read again at the end, so arriving on the
// last frame still counts.
bool GameApp::StepUntilBattle(double limitSeconds) {
    const double start = engine_->time().unscaledTime;
    while (game::GameStateMgr::Instance().curState() != game::GameState::Battle &&
           engine_->time().unscaledTime - start < limitSeconds)
        Step(options_.step);
    return game::GameStateMgr::Instance().curState() == game::GameState::Battle;
}

GameApp::~GameApp() { Shutdown(); }

bool GameApp::Start() {
    if (started_) return true;
    started_ = true;
    return BuildFirstScene(*engine_);
}

void GameApp::Step(double seconds) {
    // The clock moves first, so the frame already sees the new time.
    if (manualClock_) manualClock_->AdvanceSeconds(seconds);
    engine_->Step(static_cast<float>(seconds));
}

void GameApp::Advance(double seconds) {
    const double step = options_.step;
    double done = 0;
    // Needs a positive step. With a step of 0.1, 0.25 s runs as 0.1, 0.1 and 0.05; the small
    // tolerance keeps rounding residue from adding a nearly empty frame.
    while (seconds - done > step * 1e-6) {
        double dt = std::min(step, seconds - done);
        Step(dt);
        done += dt;
    }
}

void GameApp::SetPaused(bool paused) { engine_->SetApplicationPaused(paused); }

void GameApp::ShutdownOnto(const engine::IClock& realClock) {
    if (shutDown_) return;
    // A manual clock stepped faster than real time ends up ahead. A lead of 90500 ms logs as 90 s,
    // but the stamps move by the full amount, converted to ticks; no lead, or a negative one,
    // changes nothing. This has to come before Shutdown, while the engine and its store still
    // exist.
    const std::int64_t leadMs = clock_->UtcMilliseconds() - realClock.UtcMilliseconds();
    if (leadMs > 0) {
        engine::Log::Info("the wall clock is " + std::to_string(leadMs / 1000) +
                          " s ahead of the real one; saved stamps move back by as much");
        game::MoveSavedStampsBack(leadMs * (engine::kTicksPerSecond / 1000));
    }
    Shutdown();
}

// Runs once per engine: the flag makes the destructor's call harmless after an explicit one. The
// ads were built on a reference to the engine, so they go before it, and the log sink is removed
// last so that messages from the teardown are still written.
void GameApp::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    engine_->Quit();
    simulatedAds_.reset();
    engine_.reset();
    game::SingletonRegistry::DestroyAll();
    if (fileLog_) engine::Log::RemoveSink(fileLog_);
}

}  // namespace app
