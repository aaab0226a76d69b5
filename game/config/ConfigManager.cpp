/*
 * Keeps the loaded configuration assets in dict and hands them out by name. LoadConfig fills dict
 * from the files that load without problems, each under its type; GetConfigByName answers from
 * dict and, on a miss, tries to load a matching file. Load problems are logged, and a failed
 * lookup returns null.
 */
#include "game/config/ConfigManager.h"

#include <fmt/format.h>

#include <system_error>

#include "engine/resources/Resources.h"
#include "game/config/ConfigFiles.h"
#include "game/config/ConfigLoader.h"
#include "game/config/ConfigValidator.h"

namespace game {

std::filesystem::path ConfigManager::resourcesDir() const {
    return resourcesDir_.empty() ? engine::Resources::Root() : resourcesDir_;
}

void ConfigManager::LoadConfig() {
    const std::filesystem::path dir = resourcesDir();
    std::error_code ec;
    // Logged without returning: List then yields nothing and the load ends with 0 assets.
    if (!std::filesystem::is_directory(dir / ConfigFiles::Folder, ec))
        ErrLog("no configuration folder: " + (dir / ConfigFiles::Folder).string());

    std::vector<ConfigLoadResult> loaded;
    for (const std::string& file : ConfigFiles::List(dir)) {
        ConfigLoadResult result = ConfigLoader::LoadFile(dir, file);
        for (const engine::Problem& problem : result.problems) ErrLog(problem.ToString());
        if (!result.asset) continue;
        // Duplicate keys only warn; the asset is still kept.
        for (const engine::Problem& problem : ConfigValidator::DuplicateKeys(*result.asset, file))
            WarnLog(problem.ToString());
        loaded.push_back(std::move(result));
    }
    Log(fmt::format("加载到{0}个配置", loaded.size()));
    // try_emplace keeps the entry already there, so the first file of a type in sorted order wins.
    for (ConfigLoadResult& result : loaded) dict.try_emplace(result.type, std::move(result.asset));
}

const ConfigAsset* ConfigManager::GetConfigByName(const std::string& name) {
    if (auto it = dict.find(name); it != dict.end()) return it->second.get();

    WarnLog("资源没有被加载:" + name);
    std::string part = name;
    // Takes the text between the first and second dot: "game.SpinConfig" gives "SpinConfig", and
    // "a.b.c" gives "b".
    if (std::size_t dot = name.find('.'); dot != std::string::npos) {
        std::size_t end = name.find('.', dot + 1);
        part = name.substr(dot + 1, end == std::string::npos ? std::string::npos : end - dot - 1);
    }
    // A part that failed once is remembered, so later misses skip the file system.
    if (!failedLoads_.contains(part)) {
        const std::filesystem::path dir = resourcesDir();
        const std::string file = ConfigFiles::PathOf(part);
        std::error_code ec;
        if (std::filesystem::exists(dir / file, ec)) {
            ConfigLoadResult result = ConfigLoader::LoadFile(dir, file);
            for (const engine::Problem& problem : result.problems) ErrLog(problem.ToString());
            if (result.asset && result.type == part) {
                const ConfigAsset* asset = result.asset.get();
                // Stored under the full name asked for, so the same request is found in dict next
                // time.
                dict.emplace(name, std::move(result.asset));
                return asset;
            }
            if (result.asset) ErrLog(file + " holds the type " + result.type + ", not " + part);
        }
        failedLoads_.insert(part);
    }
    ErrLog("获取配置发生错误 没有找到此配置:" + name);
    return nullptr;
}

std::vector<engine::Problem> ConfigManager::Validate(const std::filesystem::path& resourcesDir) {
    return ConfigValidator::Validate(resourcesDir);
}

}  // namespace game
