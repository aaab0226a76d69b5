#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Problem.h"
#include "game/config/ConfigAsset.h"

namespace game {

/// The outcome of reading one configuration file.
struct ConfigLoadResult {
    std::string file;                    // "Config/SpinConfig.json"
    std::string type;                    // the type the file names; empty when unreadable
    std::unique_ptr<ConfigAsset> asset;  // read and enabled; nothing when any problem was found
    std::vector<engine::Problem> problems;
};

/// Reads configuration files. The stored form, one file per asset:
///
///     { "type": "SpinConfig", "records": [ { "ID": 1, "RewardEnum": "Diamond", ... }, ... ] }
///     { "type": "General", "data": { "LbText": "Prefabs/LbText", ... } }
///
/// Records are in authoring order; enumerations are written by name; every field of a
/// record is required unless its record class marks it optional, and fields the record
/// class does not know are errors. A file with any problem yields no asset, so a half-read
/// table never reaches the game.
class ConfigLoader {
public:
    static ConfigLoadResult LoadFile(const std::filesystem::path& resourcesDir, const std::string& relativePath);
    static ConfigLoadResult LoadText(std::string_view text, const std::string& relativePath);
};

}  // namespace game
