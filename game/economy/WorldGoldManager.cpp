/*
 * Holds one purse of gold and diamonds whose saved values are tied to change events. Payments and
 * prizes change the balances through AddGold and AddDiamond, while ClearGold sets them directly.
 * CheckEnoughCount only compares and takes nothing, so a buyer calls it first and then adds a
 * negative amount.
 */
#include "game/economy/WorldGoldManager.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/text/NumberFormat.h"
#include "game/config/ConfigManager.h"
#include "game/config/LanguageConfig.h"
#include "game/core/EnumNames.h"
#include "game/core/EventManager.h"
#include "game/economy/DiamondCount.h"
#include "game/economy/PlayerMessages.h"

namespace game {

WorldGoldManager::WorldGoldManager(int worldID)
    : worldID(worldID),
      gold("Player_Gold_World_" + std::to_string(worldID), 0.0, EventEnum::GoldChange,
           SaveRange<double>::NotNegative()),
      diamond("Player_Diamond_World_" + std::to_string(worldID), 0, EventEnum::DiamondChange,
              SaveRange<int>::NotNegative()) {
    Log("PlayerManager init");
}

void WorldGoldManager::AddGold(double addGold, GoldChangeType getType) {
    // The sum is NaN for a NaN amount or for opposite infinities; a single infinity passes the
    // test below.
    const double next = gold.data() + addGold;
    // A not-a-number gold would be saved and fail every later check: keep the purse.
    if (std::isnan(next)) {
        ErrLog("AddGold " + engine::ToString(addGold) + " to " + engine::ToString(gold.data()) +
               " is not a number; the gold is left as it is");
        return;
    }
    gold.SetValue(next);
    // Emitted after the new value is set, so a listener that reads Gold sees the new total; a
    // refused amount emits nothing.
    EventManager::Instance().EmitEvent(EventEnum::GetGold, addGold);
}

void WorldGoldManager::AddDiamond(int addDiamond) {
    // Added in 64 bits because int overflow is undefined: 2147483647 + 1 gives 2147483648 here,
    // which is above highest, so 2147483647 is set.
    const std::int64_t sum = static_cast<std::int64_t>(diamond.data()) + addDiamond;
    constexpr std::int64_t lowest = std::numeric_limits<int>::min();
    constexpr std::int64_t highest = std::numeric_limits<int>::max();
    if (sum < lowest || sum > highest) {
        WarnLog("AddDiamond " + std::to_string(addDiamond) + " to " + std::to_string(diamond.data()) +
                " leaves the 32-bit range; the diamonds stop at its limit");
        diamond.SetValue(static_cast<int>(sum < lowest ? lowest : highest));
        return;
    }
    diamond.SetValue(static_cast<int>(sum));
}

void WorldGoldManager::AddPrize(PrizeType prizeType, double count) {
    if (prizeType == PrizeType::Gold) {
        AddGold(count);
        return;
    }
    // Every type but Gold lands here and is added as diamonds; an unfit count is only logged, and
    // its converted value still goes in.
    if (!FitsDiamondCount(count))
        WarnLog("AddPrize " + EnumName(prizeType) + " " + engine::ToString(count) +
                " is not a 32-bit number of diamonds; " + std::to_string(ToDiamondCount(count)) + " is added");
    AddDiamond(ToDiamondCount(count));
}

bool WorldGoldManager::CheckEnoughCount(PrizeType prizeType, double count, bool isShowMessage) {
    bool enough = false;
    const char* shortageKey = nullptr;
    switch (prizeType) {
        case PrizeType::Diamond:
            // An int converts to double exactly, and a NaN count compares false, so it is never
            // enough.
            enough = count <= diamond.data();
            shortageKey = "DiamondNoEnough";
            break;
        case PrizeType::Gold:
            enough = count <= gold.data();
            shortageKey = "GoldNoEnough";
            break;
        default: LogUnknownCurrency(prizeType); return false;
    }
    // shortageKey is set by now, as the default case has returned.
    if (!enough && isShowMessage) ShowShortage(shortageKey);
    return enough;
}

void WorldGoldManager::ClearGold(PrizeType prizeType) {
    switch (prizeType) {
        case PrizeType::Diamond: diamond.SetValue(0); break;
        // Bypasses AddGold, so no GetGold is emitted from here.
        case PrizeType::Gold: gold.SetValue(0); break;
        default: LogUnknownCurrency(prizeType); break;
    }
}

void WorldGoldManager::ShowShortage(const std::string& key) {
    // Without the text table the player still sees something: the key itself.
    const LanguageConfig* texts = ConfigManager::GetConfig<LanguageConfig>();
    PlayerMessages::Show(texts ? texts->GetStringContent(key) : key);
}

void WorldGoldManager::LogUnknownCurrency(PrizeType prizeType) const {
    ErrLog("没有找到货币类型 prizeType:" + EnumName(prizeType));
}

}  // namespace game
