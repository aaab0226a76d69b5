#pragma once

#include <string>
#include <vector>

#include "game/config/ConfigManager.h"
#include "game/config/LanguageConfig.h"

namespace game {

/// The code-set text under `key` of the game's text table, filled with `args`; the key
/// itself while the table is not loaded, so a window still shows something.
inline std::string WindowText(const std::string& key, const std::vector<std::string>& args = {}) {
    const LanguageConfig* texts = ConfigManager::GetConfig<LanguageConfig>();
    if (!texts) return key;
    return args.empty() ? texts->GetStringContent(key) : texts->GetStringContent(key, args);
}

/// Returns the world camera to free movement (after a window that focused it closes).
void ReleaseWorldCamera();

}  // namespace game
