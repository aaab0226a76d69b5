#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/json/Problem.h"
#include "game/config/ConfigAsset.h"

namespace game {

/// The data check behind ConfigManager::Validate: reads every configuration file into
/// assets of its own and reports what is wrong with them, alone and together.
class ConfigValidator {
public:
    static std::vector<engine::Problem> Validate(const std::filesystem::path& resourcesDir);

    /// One problem per record whose key an earlier record of the table already holds; the
    /// lookups keep the earlier one.
    static std::vector<engine::Problem> DuplicateKeys(const ConfigAsset& asset, const std::string& file);
};

}  // namespace game
