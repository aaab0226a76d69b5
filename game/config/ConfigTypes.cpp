/*
 * Turns a type name into a new, empty asset by way of one static table of names and factories.
 * Create and Names both read that table, so a name that is listed can also be created. The table
 * is built on first use and stays unchanged afterwards.
 */
#include "game/config/ConfigTypes.h"

#include <functional>

#include "game/config/AchievementConfig.h"
#include "game/config/CEOConfig.h"
#include "game/config/CEOSkillConfig.h"
#include "game/config/FarmProduceConfig.h"
#include "game/config/General.h"
#include "game/config/ItemPrefabConfig.h"
#include "game/config/LanguageConfig.h"
#include "game/config/ResearchConfig.h"
#include "game/config/Sound.h"
#include "game/config/SpinConfig.h"
#include "game/config/SpriteConfig.h"
#include "game/config/StoreConfig.h"
#include "game/config/TaskConfig.h"
#include "game/config/UpgradeConfig.h"
#include "game/config/WorldPrefabConfig.h"

namespace game {
namespace {

struct TypeEntry {
    std::string name;
    std::function<std::unique_ptr<ConfigAsset>()> create;
};

// The name comes from ConfigTypeName<T>(), which the by-type lookups also use, so a created asset
// is found under the same name.
template <class T>
TypeEntry Entry() {
    return {ConfigTypeName<T>(), [] { return std::make_unique<T>(); }};
}

// The row order is the order of Names(), and so the order in which absent tables are reported.
const std::vector<TypeEntry>& Entries() {
    static const std::vector<TypeEntry> entries = {
        Entry<General>(),          Entry<WorldPrefabConfig>(),
        Entry<ItemPrefabConfig>(), Entry<FarmProduceConfig>(),
        Entry<CEOConfig>(),        Entry<CEOSkillConfig>(),
        Entry<ResearchConfig>(),   Entry<UpgradeConfig>(),
        Entry<TaskConfig>(),       Entry<AchievementConfig>(),
        Entry<SpinConfig>(),       Entry<StoreConfig>(),
        Entry<SpriteConfig>(),     Entry<Sound>(),
        Entry<LanguageConfig>(),
    };
    return entries;
}

}  // namespace

std::unique_ptr<ConfigAsset> ConfigTypes::Create(std::string_view typeName) {
    for (const auto& entry : Entries())
        if (entry.name == typeName) return entry.create();
    return nullptr;
}

const std::vector<std::string>& ConfigTypes::Names() {
    // Filled once from the table; the returned reference stays valid until the program ends.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& entry : Entries()) n.push_back(entry.name);
        return n;
    }();
    return names;
}

}  // namespace game
