/*
 * Lists the text keys, sprite names and sound names that code asks for by literal or by numbered
 * pattern, each with a note on where it is used. The validator looks every name up in its table
 * and quotes the note when the name is absent. Families that depend on the number of worlds,
 * factories or farm workers are generated from the header's constants, so raising a constant also
 * raises what the data must supply.
 */
#include "game/config/ConfigUsage.h"

#include <fmt/format.h>

namespace game {

std::vector<ConfigUsage::Name> ConfigUsage::TextKeys() {
    std::vector<Name> keys = {
        {"GoldNoEnough", "purse shortage message"},
        {"DiamondNoEnough", "purse shortage message"},
        {"Max", "level rows at their maximum"},
        {"Free", "level rows that cost nothing"},
        {"UNLOCK", "farm pen price badge"},
        {"LevelUp", "UIResearch rows"},
        {"BuySuccess", "store purchase message"},
        {"BuyFail", "store purchase message"},
        {"Title_UIStore3", "UIStore gold section"},
        {"Title_UIStore4", "UIStore boost section"},
        {"Store_GoldEarn", "UIStore row kind"},
        {"Store_Buff_Boost", "UIStore row kind"},
        {"Store_Buff_Speed", "UIStore row kind"},
        {"Store_Diamond", "UIStore row kind"},
        {"UpgradeTip_1", "research time additions"},
        {"AniDesc_1", "UIFarmUpgrade animal view"},
        {"AniDesc_2", "UIFarmUpgrade animal view"},
        {"FarmAI_1", "UIFarmerUpgrade rows"},
        {"FarmAI_2", "UIFarmerUpgrade rows"},
        {"Title_UIFarmAnimalUp5", "farm upgrade buttons"},
        {"Title_UIFarmAnimalUp6", "farm hire buttons"},
        {"Title_Win_BlockUnlockedWindow3", "lounge seat row"},
        {"Title_Win_BlockUnlockedWindow7", "lounge gold and time rows"},
        {"Title_UIAchievement2", "UIAchievement rows"},
        {"Title_UIAchievement4", "UIAchievement rewards"},
        {"SpinADCount", "UISpin counter"},
    };
    // Asks for FarmAnimal_1 to FarmAnimal_4.
    for (int i = 1; i <= 4; ++i) keys.push_back({fmt::format("FarmAnimal_{}", i), "farm animal upgrade lines"});
    for (const char* type : {"Farming", "Fishing", "Chicken"})
        keys.push_back({fmt::format("Ani_{}", type), "UIFarmUpgrade animal title"});
    for (int k = 1; k <= 4; ++k) {
        keys.push_back({fmt::format("UINew_Title_{}", k), "UINew"});
        keys.push_back({fmt::format("UINew_Desc_{}", k), "UINew"});
    }
    // One title per factory whatever its world; the next loop asks for a further title per world
    // and factory, world first: 3 worlds of 10 factories give 30 keys, factory_title_1_1 to
    // factory_title_3_10.
    for (int s = 1; s <= factoryCount; ++s) keys.push_back({fmt::format("factory_title_{}", s), "UIUnlock title"});
    for (int w = 1; w <= worldCount; ++w)
        for (int s = 1; s <= factoryCount; ++s)
            keys.push_back({fmt::format("factory_title_{}_{}", w, s), "UIResearch title"});
    // The same five task types that the validator accepts as chained or counted; their texts are
    // required even when no task row uses them.
    for (const char* task : {"UnlockFactory", "UnlockWorld", "EarnGold", "CostGold", "PlayerGame"})
        keys.push_back({fmt::format("Task_{}", task), "UITask rows"});
    for (const char* lounge : {"Lounge1", "Lounge2", "Lounge3"})
        keys.push_back({fmt::format("{}_Title", lounge), "lounge window title"});
    return keys;
}

std::vector<ConfigUsage::Name> ConfigUsage::SpriteNames() {
    std::vector<Name> names = {
        {"Gold", "spin sectors and store cells"},   {"Diamond", "spin sectors and store prices"},
        {"New", "main screen gift list"},           {"GoldProduct", "main screen gift list"},
        {"Gift", "main screen gift list"},          {"FlyMainCoin", "flying reward reminder"},
        {"FlyMainBoost", "flying reward reminder"}, {"FlyMainSpeed", "flying reward reminder"},
    };
    for (int s = 1; s <= factoryCount; ++s) names.push_back({fmt::format("factory_{}", s), "UIUnlock icon"});
    // Nine names, from Lounge1_PosCount to Lounge3_Time.
    for (const char* lounge : {"Lounge1", "Lounge2", "Lounge3"})
        for (const char* line : {"PosCount", "Gold", "Time"})
            names.push_back({fmt::format("{}_{}", lounge, line), "lounge window rows"});
    // The number is padded to two digits: Upgrade_FarmLv01, not Upgrade_FarmLv1. The farmer names
    // below follow the same pattern.
    for (int a = 1; a <= 3; ++a) {
        names.push_back({fmt::format("Upgrade_FarmLv{:02}", a), "farm animal Lv line"});
        names.push_back({fmt::format("Upgrade_FarmCount{:02}", a), "farm animal Count line"});
    }
    for (int i = 1; i <= farmWorkerCount; ++i)
        names.push_back({fmt::format("farmer_{:02}", i), "UIFarmerUpgrade rows"});
    return names;
}

// With an empty list the validator asks for no particular sound and checks only the rows the Sound
// table has.
std::vector<ConfigUsage::Name> ConfigUsage::SoundNames() { return {}; }

}  // namespace game
