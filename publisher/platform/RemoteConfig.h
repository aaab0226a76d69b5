#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"
#include "publisher/platform/HttpClient.h"

namespace Json {
class Value;
}

namespace publisher {

/// Where the remote files live and how long a request may take. The addresses are
/// settings of the program (empty by default: then nothing is requested and the log
/// says so once); the limits keep a slow or huge answer from holding the game.
struct RemoteSettings {
    /// Base address of the folder of configuration files ("https://host/conf/").
    std::string configUrl;
    /// The publisher's web host (privacy page, launch-event counter): "https://host".
    std::string publisherHost;
    /// The ad-attribution service's host: "https://host".
    std::string attributionHost;
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
    std::size_t maxBodyBytes = 4 * 1024 * 1024;
};

/// A version text "major.minor.patch" read as numbers; missing parts are 0.
struct VersionNumber {
    bool success = false;
    int major = 0;
    int minor = 0;
    int patch = 0;
};

/// The remote configuration: one JSON object downloaded after the player's consent,
/// from which one ad mode is chosen by the game's version and the player's traffic
/// source; typed look-ups in the whole file and in the chosen mode. The built-in
/// default stands in until a download succeeds. It also reports paid-acquisition
/// installs to the attribution service.
///
/// Requests run on worker threads; their answers reach this object on the main thread
/// through the engine's queue, read by the routines below.
class RemoteConfig {
public:
    /// The settings of this program run (class-level, as the base address is).
    static RemoteSettings& Settings();

    /// The live platform manager's configuration.
    static RemoteConfig& Instance();

    explicit RemoteConfig(HttpClient::Poster post);
    ~RemoteConfig();
    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

    /// `config` written as JSON.
    std::string ConfigStr() const;

    /// Reads the launch options (a JSON text, single quotes allowed) for the launch
    /// query, then runs requestADConfig. `gameVersion` is the platform settings' version.
    engine::Routine initConfig(std::string configFileUrl, std::string launchOptions, std::string gameVersion);
    /// Downloads the configuration file and chooses the ad mode.
    engine::Routine requestADConfig(std::string configFileUrl, std::string gameVersion);
    /// Reports an install of a paid-acquisition player (the launch query's "uctrackid")
    /// once the publisher's counter says this player is one of every "TrackPlayerCount".
    engine::Routine trackUCEvent(int type);
    /// The area-blocking file and the area file it names; nothing reads them further.
    engine::Routine requestCommonConfig(std::string commonUrl);
    engine::Routine getCurArea();

    /// A whole file as downloaded: comments stripped, parsed, the mode chosen; false
    /// (and the previous configuration kept) when it does not parse.
    bool ApplyConfigText(const std::string& text, const std::string& gameVersion);
    /// The mode chosen for `gameVersion` from the current configuration.
    void ChooseAdMode(const std::string& gameVersion);
    /// Chooses the mode a failed download leaves: "ADMode_Normal".
    void ChooseFailedMode();
    /// The name of the chosen mode object.
    const std::string& adModeKey() const { return adModeKey_; }

    /// Typed look-ups in the whole file and in the chosen mode: the value under `key`
    /// converted to T (numbers and bools may be written as strings), or `defaultValue`
    /// when the key is missing or does not convert (logged). T is int, std::int64_t,
    /// bool, double or std::string.
    template <class T>
    T getConfig(const std::string& key, T defaultValue) const;
    template <class T>
    T getAdConfig(const std::string& key, T defaultValue) const;
    /// An array of [integer, text] pairs of the chosen mode ("Interval", "Click");
    /// entries of another shape are logged and skipped.
    std::vector<std::pair<int, std::string>> getAdConfigPairs(const std::string& key) const;

    /// Sets a value of the chosen mode (a scene's strategy text).
    void SetAdValue(const std::string& key, const std::string& value);

    /// Whether the launch query holds `key`.
    bool QueryHas(const std::string& key) const;

    static int CompareVersion(const std::string& version1, const std::string& version2);
    static VersionNumber GetVersion(const std::string& version);
    /// The text with every "#" and the rest of its line removed.
    static std::string StripComments(const std::string& text);
    /// The configuration the game starts with.
    static Json::Value BuiltInDefault();

    const Json::Value& config() const { return *config_; }
    const Json::Value& adConf() const { return *adConf_; }

private:
    /// The request for `url` with the limits of the settings.
    static HttpRequest MakeRequest(std::string url);
    /// False, and logged once per setting, when the setting is empty.
    bool Configured(const std::string& value, const char* setting);

    HttpClient http_;
    std::unique_ptr<Json::Value> config_;
    std::unique_ptr<Json::Value> adConf_;
    std::unique_ptr<Json::Value> query_;  // null value: none
    std::unique_ptr<Json::Value> commonConf_;
    std::unique_ptr<Json::Value> areaConfig_;
    std::string adModeKey_;
    std::set<std::string> reportedUnset_;
};

}  // namespace publisher
