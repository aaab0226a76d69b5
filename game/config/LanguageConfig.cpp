#include "game/config/LanguageConfig.h"

#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"

namespace game {

std::string LanguageConfig::GetStringContent(const std::string& key) const {
    if (const LanguageConfigInfo* info = GetConfigInfoByKey(key)) return info->zh;
    engine::Log::Warning("not fin key:" + key);
    return key;
}

std::string LanguageConfig::GetStringContent(const std::string& key, const std::vector<std::string>& args) const {
    std::string text = GetStringContent(key);
    std::vector<engine::FormatArg> formatArgs(args.begin(), args.end());
    engine::FormatResult result = engine::FormatString(text, formatArgs);
    if (!result.Ok()) engine::Log::Warning(FullTypeName() + ":" + key + ": " + result.error);
    return result.text;
}

}  // namespace game
