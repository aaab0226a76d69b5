#include "app/GameApp.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "app/FirstScene.h"
#include "app/SimulatedAds.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveArchive.h"
#include "engine/storage/SaveTransfer.h"
#include "game/core/SingletonRegistry.h"
#include "game/economy/SavedStamps.h"
#include "game/persistence/LocalSave.h"
#include "game/persistence/SaveFileActions.h"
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
        fileLog_ = std::make_shared<engine::FileLogSink>((std::filesystem::path(saveDir_) / "tycoon.log").string());
        if (fileLog_->IsOpen()) engine::Log::AddSink(fileLog_);
        else engine::Log::Error("cannot write the log file in " + saveDir_);
    }
    if (!clock) {
        manualClock_ = std::make_shared<engine::ManualClock>(engine::ManualClock::FromSystem());
        clock = manualClock_;
    } else {
        manualClock_ = std::dynamic_pointer_cast<engine::ManualClock>(clock);
    }
    clock_ = std::move(clock);
    MakeEngine();
}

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
                fileLog_.reset();
                break;
            case engine::StoreOpenStatus::InMemory: {
                const bool asked = !options_.saveDir.empty();
                saveProblem_ = {"cannot keep the progress in " + file + ": " + report.reason +
                                    (asked ? "" : "; the progress of this run will not be kept"),
                                asked};
                break;
            }
        }
    }
    engine_->SetStore(std::move(store));
    if (!saveDir_.empty() && !saveProblem_.fatal && engine_->store().isPersistent()) {
        backups_ = std::make_unique<engine::SaveBackups>(engine_->store(), engine::SaveBackups::FolderOf(saveDir_));
        // After the frame's commit, so each copy holds what the frame saved.
        engine_->AddFrameHook(engine::FramePhase::EndOfFrame,
                              [this] { backups_->Tick(engine_->clock().UtcMilliseconds() / 1000); });
    }
    InstallSaveFileActions();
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

std::filesystem::path GameApp::exportFile() const { return std::filesystem::path(saveDir_) / "export.json"; }

void GameApp::InstallSaveFileActions() {
    using Outcome = game::SaveFileActions::Outcome;
    if (!backups_) {
        game::SaveFileActions::Instance().SetActions({}, {});
        return;
    }
    game::SaveFileActions::Instance().SetActions(
        [this] {
            // Values changed earlier in this frame are written to the store at its end; take them now.
            if (game::LocalSave::HasInstance()) game::LocalSave::Instance().WriteChanged();
            engine::SaveTransfer::Outcome done = engine::SaveTransfer::Export(engine_->store(), exportFile());
            engine::Log::Info("settings: " + done.message);
            return done.ok ? Outcome{true, "^SaveExported", exportFile().string()}
                           : Outcome{false, "^SaveExportFailed", done.message};
        },
        [this] {
            // The file is checked now, so a bad one is refused while the player looks.
            std::error_code ec;
            if (!std::filesystem::is_regular_file(exportFile(), ec))
                return Outcome{false, "^SaveImportMissing", exportFile().string()};
            std::ifstream in(exportFile(), std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            engine::SaveArchive::ReadResult archive = engine::SaveArchive::Read(text);
            if (!archive.values) {
                engine::Log::Warning("settings: cannot import " + exportFile().string() + ": " + archive.error);
                return Outcome{false, "^SaveImportRefused", archive.error};
            }
            importAt_ = engine_->time().unscaledTime + kImportDelaySeconds;
            return Outcome{true, "^SaveImportStarted", exportFile().string()};
        });
}

bool GameApp::Restart() { return RestartWith({}); }

bool GameApp::RestartWith(const std::function<void()>& betweenRuns) {
    Shutdown();
    shutDown_ = false;
    started_ = false;
    importAt_ = -1;
    if (fileLog_ && fileLog_->IsOpen()) engine::Log::AddSink(fileLog_);
    if (betweenRuns) betweenRuns();
    MakeEngine();
    return Start();
}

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
    if (manualClock_) manualClock_->AdvanceSeconds(seconds);
    engine_->Step(static_cast<float>(seconds));
    if (importAt_ < 0 || engine_->time().unscaledTime < importAt_) return;
    const std::int64_t nowMs = clock_->UtcMilliseconds();
    RestartWith([this, nowMs] {
        // This run has saved and let go of the store: the import opens it on its own.
        auto store = engine::KeyValueStore::Open(engine::DataDirectory::SaveFile(saveDir_));
        if (store->openReport().status != engine::StoreOpenStatus::Opened &&
            store->openReport().status != engine::StoreOpenStatus::MovedAside) {
            engine::Log::Error("settings: cannot import: " + store->openReport().reason);
            return;
        }
        engine::SaveTransfer::Outcome done =
            engine::SaveTransfer::Import(*store, saveDir_, exportFile(), static_cast<std::time_t>(nowMs / 1000));
        if (done.ok) engine::Log::Info("settings: " + done.message);
        else engine::Log::Error("settings: " + done.message);
    });
}

void GameApp::Advance(double seconds) {
    const double step = options_.step;
    double done = 0;
    while (seconds - done > step * 1e-6) {
        double dt = std::min(step, seconds - done);
        Step(dt);
        done += dt;
    }
}

void GameApp::SetPaused(bool paused) { engine_->SetApplicationPaused(paused); }

void GameApp::ShutdownOnto(const engine::IClock& realClock) {
    if (shutDown_) return;
    const std::int64_t leadMs = clock_->UtcMilliseconds() - realClock.UtcMilliseconds();
    if (leadMs > 0) {
        engine::Log::Info("the wall clock is " + std::to_string(leadMs / 1000) +
                          " s ahead of the real one; saved stamps move back by as much");
        game::MoveSavedStampsBack(leadMs * (engine::kTicksPerSecond / 1000));
    }
    Shutdown();
}

void GameApp::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    backups_.reset();  // an unfinished copy is dropped; the next run starts it again
    engine_->Quit();
    simulatedAds_.reset();
    engine_.reset();
    game::SingletonRegistry::DestroyAll();
    if (fileLog_) engine::Log::RemoveSink(fileLog_);
}

}  // namespace app
