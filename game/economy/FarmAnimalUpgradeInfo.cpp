/*
 * Handles one upgrade line of an animal: price, limit, purchase and display texts. Only the level
 * is stored here; cycle time and income belong to the animal, which Upgrade calls in a fixed order
 * before telling listeners. Upgrade tests neither limit nor balance, so a paying caller asks IsMax
 * and CanUpgrade first.
 */
#include "game/economy/FarmAnimalUpgradeInfo.h"

#include <fmt/format.h>

#include "engine/text/NumberFormat.h"
#include "game/core/EventManager.h"
#include "game/economy/DiamondCount.h"
#include "game/economy/FarmAnimalInfo.h"
#include "game/economy/PlayerManager.h"

namespace game {

// The save key is built from refAnimal, so the animal must have initialized it before creating its
// lines.
FarmAnimalUpgradeInfo::FarmAnimalUpgradeInfo(FarmAnimalInfo* animalInfo, FarmAnimalUpgradeType type)
    : animalInfo(animalInfo),
      type(type),
      Level(
          fmt::format("{}_FarmAnimal_{}_{}", animalInfo->refAnimal.FarmID, animalInfo->refAnimal.Index, EnumName(type)),
          0, EventEnum::None, SaveRange<int>::NotNegative()) {
    logName = "FarmAnimalUpgradeInfo";
}

bool FarmAnimalUpgradeInfo::IsMax() const {
    if (type == FarmAnimalUpgradeType::Count) return Lv() >= kMaxCount;
    return Lv() >= animalInfo->refAnimal.MaxLv;
}

float FarmAnimalUpgradeInfo::GetCost() const {
    return 2.0f * animalInfo->refAnimal.GrindRate + static_cast<float>(Lv());
}

bool FarmAnimalUpgradeInfo::CanUpgrade() const {
    return PlayerManager::Instance().GoldInterface().CheckEnoughCount(PrizeType::Diamond, GetCost(), false);
}

void FarmAnimalUpgradeInfo::Upgrade(bool isFree) {
    if (!isFree) PlayerManager::Instance().GoldInterface().AddDiamond(-ToDiamondCount(GetCost()));
    // The old level is passed: above 0 it restarts the cycle at once, while a first upgrade passes
    // 0 and restarts it below, at level 1.
    animalInfo->CheckUpgrade(Lv());
    Level.SetValue(Lv() + 1);
    if (Lv() == 1) animalInfo->ResetTime();
    animalInfo->CheckIncome();
    // Sent last so that listeners read the new level and income.
    EventManager::Instance().EmitEvent(EventEnum::FarmAnimalUpgrade, animalInfo->refAnimal.FarmID,
                                       animalInfo->refAnimal.Index);
}

std::string FarmAnimalUpgradeInfo::GetName() const {
    return type == FarmAnimalUpgradeType::Lv ? "FarmAnimal_1" : "FarmAnimal_2";
}

std::string FarmAnimalUpgradeInfo::GetDesc() const {
    return type == FarmAnimalUpgradeType::Lv ? "FarmAnimal_3" : "FarmAnimal_4";
}

std::string FarmAnimalUpgradeInfo::GetIcon() const {
    const int animal = static_cast<int>(animalInfo->refAnimal.AnimalType);
    // Kind 2 on the Lv line gives Upgrade_FarmLv02; a kind outside 1 to 3 gives an empty name.
    if (animal < 1 || animal > 3) return "";
    return fmt::format("{}{:02}", type == FarmAnimalUpgradeType::Lv ? "Upgrade_FarmLv" : "Upgrade_FarmCount", animal);
}

std::string FarmAnimalUpgradeInfo::GetProfit() const {
    if (type == FarmAnimalUpgradeType::Count) return engine::ToString(Lv());
    return engine::Format(Lv() * 0.1, "0%");
}

}  // namespace game
