/*
 * Puts a simulated ad network behind the vivo adapter for as long as a SimulatedAds object lives.
 * SettingsFor turns the command-line choice into the outcomes the SDK is built with. The
 * constructor connects the SDK, SDKUtil and the platform manager's adapter through one shared
 * bridge, and the destructor disconnects them while that bridge still exists.
 */
#include "app/SimulatedAds.h"

#include "app/AdPlaceholder.h"
#include "engine/runtime/Engine.h"
#include "publisher/platform/AdapterVivoApk.h"
#include "publisher/platform/PlatformManager.h"
#include "publisher/platform/SDKUtil.h"

namespace app {

using publisher::simulated::AdKind;
using publisher::simulated::CloseOutcome;
using publisher::simulated::LoadOutcome;
using publisher::simulated::SimulatedAdSettings;

std::optional<SimulatedAdSettings> SimulatedAds::SettingsFor(const std::string& choice) {
    SimulatedAdSettings settings;
    settings.close = CloseOutcome::Player;  // the player closes the placeholder
    if (choice == "simulated") return settings;
    if (choice == "simulated-nofill" || choice == "simulated-error") {
        const LoadOutcome outcome = choice == "simulated-nofill" ? LoadOutcome::NoFill : LoadOutcome::LoadError;
        // One outcome goes to each kind listed, so "simulated-nofill" sets NoFill for all four.
        for (AdKind kind : {AdKind::Rewarded, AdKind::Interstitial, AdKind::Banner, AdKind::Native})
            settings.load[kind] = outcome;
        return settings;
    }
    if (choice == "simulated-initfail") {
        settings.initSucceeds = false;
        return settings;
    }
    return std::nullopt;
}

// The SDK is built on bridge_, which must therefore stay declared before sdk_ in the class.
SimulatedAds::SimulatedAds(engine::Engine& engine, SimulatedAdSettings settings)
    : engine_(engine),
      placeholder_(std::make_shared<AdPlaceholder>(engine)),
      sdk_(std::make_unique<publisher::simulated::SimulatedAdSdk>(bridge_, std::move(settings))) {
    sdk_->SetPresenter(placeholder_);
    publisher::SDKUtil::SetBridge(publisher::AdapterVivoApk::ActivityAccess(bridge_));
    publisher::PlatformManager::Instance()->SetAdapter(std::make_unique<publisher::AdapterVivoApk>(bridge_, engine));
}

SimulatedAds::~SimulatedAds() {
    // The adapter reaches the bridge, which goes with this object: the default comes back.
    if (auto* platform = engine_.FindObjectOfType<publisher::PlatformManager>(true)) platform->SetAdapter(nullptr);
    // SDKUtil's access is set through a static call and would outlive bridge_ if it were not
    // cleared here.
    publisher::SDKUtil::SetBridge({});
    sdk_.reset();  // joins the network's threads before the engine goes
}

}  // namespace app
