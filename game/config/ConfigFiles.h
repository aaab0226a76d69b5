#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// Where configuration files come from: paths relative to the resources folder
/// ("Config/SpinConfig.json"). The one place that touches the file system for them.
class ConfigFiles {
public:
    static constexpr const char* Folder = "Config";
    static constexpr const char* Extension = ".json";

    /// The relative paths of the configuration files below the folder, sorted, so that the
    /// load order (and with it which of two assets of one type wins) never depends on
    /// the file system.
    static std::vector<std::string> List(const std::filesystem::path& resourcesDir);
    /// The file's text, or nothing with `error` saying why.
    static std::optional<std::string> Read(const std::filesystem::path& resourcesDir, const std::string& relativePath,
                                           std::string& error);
    /// "Config/" + name + ".json".
    static std::string PathOf(const std::string& name);
};

}  // namespace game
