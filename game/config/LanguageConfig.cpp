#include "game/config/LanguageConfig.h"

#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "framework/i18n/I18N.h"

namespace game {

std::string LanguageConfig::GetStringContent(const std::string& key) const {
    if (const LanguageConfigInfo* info = GetConfigInfoByKey(key)) {
        // A row without its English text still shows something: the Chinese one.
        // Asked only when it exists: a table read before the interface (the data check) is zh.
        const bool english = framework::I18N::HasInstance() &&
                             framework::I18N::Instance().language() == framework::LanguageCode::EN;
        return english && !info->en.empty() ? info->en : info->zh;
    }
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
