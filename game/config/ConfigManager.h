#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/json/Problem.h"
#include "game/config/ConfigAsset.h"
#include "game/config/General.h"
#include "game/core/Singleton.h"

namespace game {

/// Loads the configuration assets of the resources folder "Config" once at start-up and
/// hands them out by type. Assets are read-only once loaded.
class ConfigManager : public Singleton<ConfigManager> {
public:
    /// Loads every file of the folder in file-name order and logs "加载到{0}个配置". Of two
    /// assets of one type the first is kept. A file with problems logs each of them and is
    /// left out; the others load.
    void LoadConfig();

    /// The table (or General) of type T, or nothing. A type LoadConfig did not load warns
    /// "资源没有被加载:<name>" and is loaded on its own from "Config/<name>"; when that fails
    /// too, the error "获取配置发生错误 没有找到此配置:<name>" follows.
    template <class T>
    static const T* GetConfig() {
        return dynamic_cast<const T*>(Instance().GetConfigByName(ConfigTypeName<T>()));
    }
    static const General* general() { return GetConfig<General>(); }

    /// Checks every file of `resourcesDir`/Config without touching the loaded assets:
    /// parse problems, duplicate keys, and the references between tables and to the texts,
    /// sprites and sounds the code uses. An empty list means the data is sound.
    static std::vector<engine::Problem> Validate(const std::filesystem::path& resourcesDir);

    /// The folder that holds "Config": the engine's resources root unless set here.
    void SetResourcesDir(std::filesystem::path dir) { resourcesDir_ = std::move(dir); }
    std::filesystem::path resourcesDir() const;

private:
    const ConfigAsset* GetConfigByName(const std::string& name);

    std::unordered_map<std::string, std::unique_ptr<ConfigAsset>> dict;
    // Files that failed an on-demand load are not read (and their problems not logged) again.
    std::unordered_set<std::string> failedLoads_;
    std::filesystem::path resourcesDir_;
};

}  // namespace game
