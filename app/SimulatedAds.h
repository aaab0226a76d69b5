#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/bridge/JavaBridge.h"
#include "publisher/simulated/SimulatedAdSdk.h"

namespace engine {
class Engine;
}

namespace app {

class AdPlaceholder;

/// The simulated vivo network of a run chosen with --ads: the engine's Java bridge,
/// the simulated SDK behind it with the placeholder presenter, and the vivo adapter
/// installed on the platform manager. Destroy it before the engine.
class SimulatedAds {
public:
    /// The outcomes of a --ads value ("simulated", "simulated-nofill",
    /// "simulated-error", "simulated-initfail"); none for anything else.
    static std::optional<publisher::simulated::SimulatedAdSettings> SettingsFor(const std::string& choice);

    SimulatedAds(engine::Engine& engine, publisher::simulated::SimulatedAdSettings settings);
    ~SimulatedAds();
    SimulatedAds(const SimulatedAds&) = delete;
    SimulatedAds& operator=(const SimulatedAds&) = delete;

    publisher::simulated::SimulatedAdSdk& sdk() { return *sdk_; }

private:
    engine::Engine& engine_;
    engine::JavaBridge bridge_;
    std::shared_ptr<AdPlaceholder> placeholder_;
    std::unique_ptr<publisher::simulated::SimulatedAdSdk> sdk_;
};

}  // namespace app
