/*
 * Keeps an animal's upgrade lines, production clock and income. Each line calls back into
 * CheckUpgrade, ResetTime and CheckIncome, so both work on one saved cycle start and one income
 * figure. Income follows the production rate from FarmMgr instead of the level, while the locks
 * read the road and the sibling animals through the owning farm.
 */
#include "game/economy/FarmAnimalInfo.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/runtime/Engine.h"
#include "engine/text/Rounding.h"
#include "game/economy/FarmDecorationInfo.h"
#include "game/economy/FarmInfo.h"
#include "game/economy/FarmMgr.h"

namespace game {

FarmAnimalInfo::FarmAnimalInfo(FarmInfo* farmInfo, const FarmProduceConfigInfo& row)
    : refAnimal(row),
      m_income(fmt::format("{}_FarmAnimal_{}_Cash", row.FarmID, row.Index), 0, EventEnum::None,
               SaveRange<double>::NotNegative()),
      m_lastTime(fmt::format("{}_FarmAnimal_{}_LastTime", row.FarmID, row.Index), 0),
      farmInfo(farmInfo) {
    logName = "FarmAnimalInfo";
    auto lv = std::make_unique<FarmAnimalUpgradeInfo>(this, FarmAnimalUpgradeType::Lv);
    // A plain pointer into upgradeDic, which owns the line; it must be set before anything calls
    // Lv().
    lvUpgrade = lv.get();
    upgradeDic.emplace(FarmAnimalUpgradeType::Lv, std::move(lv));
    auto count = std::make_unique<FarmAnimalUpgradeInfo>(this, FarmAnimalUpgradeType::Count);
    FarmAnimalUpgradeInfo* countLine = count.get();
    upgradeDic.emplace(FarmAnimalUpgradeType::Count, std::move(count));
    // Older saves hired animals without the first Count level.
    if (countLine->Lv() == 0 && lvUpgrade->Lv() >= 1) countLine->Upgrade(true);
}

void FarmAnimalInfo::SetIncome(double income) { m_income.SetValue(engine::RoundToEven(income)); }

double FarmAnimalInfo::GetIncome() const { return Income() * static_cast<double>(collectMinute * 60.0f) * incomeMul; }

FarmAnimalUpgradeInfo* FarmAnimalInfo::GetUpgradeInfo(FarmAnimalUpgradeType type) const {
    auto it = upgradeDic.find(type);
    return it != upgradeDic.end() ? it->second.get() : nullptr;
}

void FarmAnimalInfo::Upgrade(bool isFree) {
    lvUpgrade->Upgrade(isFree);
    FarmAnimalUpgradeInfo* count = GetUpgradeInfo(FarmAnimalUpgradeType::Count);
    // Hiring moves the income twice, once per line: with a rate of 100 it goes from 0 to 100, then
    // to 150.
    if (Lv() == 1 && count->Lv() == 0) count->Upgrade(true);
}

bool FarmAnimalInfo::CanUnlock() const {
    const int worldID = static_cast<int>(refAnimal.AnimalType);
    if (worldID < 1) return false;
    return FarmMgr::Instance().WorldFactoryUnlockCount(worldID) > 0;
}

bool FarmAnimalInfo::IsHired(FarmAnimalType type) const {
    const FarmAnimalInfo* animal = farmInfo->GetAnimalInfo(type);
    return animal && animal->Lv() >= 1;
}

bool FarmAnimalInfo::IsLock() const {
    if (Lv() >= 1) return false;
    const FarmDecorationInfo* road = farmInfo->GetDecorationInfo(FarmDecorationType::Road);
    const int roadLv = road ? road->Lv() : 0;
    switch (refAnimal.AnimalType) {
        case FarmAnimalType::Farming: return roadLv < 3;
        // Both conditions must hold: at road 5 Fishing stays closed until Farming is hired, and an
        // absent animal counts as not hired.
        case FarmAnimalType::Fishing: return roadLv < 5 || !IsHired(FarmAnimalType::Farming);
        case FarmAnimalType::Chicken: return roadLv < 8 || !IsHired(FarmAnimalType::Fishing);
        default: return false;
    }
}

std::int64_t FarmAnimalInfo::NowSeconds() {
    const double ms = static_cast<double>(engine::Engine::Current()->clock().UtcMilliseconds());
    return static_cast<std::int64_t>(engine::RoundToEven(ms / 1000.0));
}

float FarmAnimalInfo::CheckProgress() const {
    if (LastTime() < 1) return 0.0f;
    const float minutes = Lv() >= 1 ? collectMinute : buildingMinute;
    // The subtraction is done in whole seconds before the cast, since a float cannot tell
    // neighbouring UTC seconds apart. 30 seconds give 0.5 once hired but 0.1 before; a clock set
    // back gives 0.
    const float progress = static_cast<float>(NowSeconds() - LastTime()) / (minutes * 60.0f);
    return std::clamp(progress, 0.0f, 1.0f);
}

void FarmAnimalInfo::ResetTime() { SetLastTime(NowSeconds()); }

void FarmAnimalInfo::CheckUpgrade(int lv) {
    if (lv > 0) ResetTime();
}

void FarmAnimalInfo::CheckIncome() {
    const double base = engine::RoundToEven(FarmMgr::Instance().ProduceSpeedSec());
    const double income = Income();
    double next;
    // With base 100, an income of 120 is 1.2 times ahead and becomes 180; that is 1.8 times ahead
    // and becomes 198. A base of 0 with a positive income divides to infinity and takes the 10 %
    // step.
    if (income <= 0 || base > income) next = base;
    else if (income / base < minIncomeMul) next = income * minIncomeMul;
    else next = income * kIncomeStepFloor;
    SetIncome(next);
}

}  // namespace game
