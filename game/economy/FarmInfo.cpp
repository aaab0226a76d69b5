/*
 * Owns the animals, decorations and workers of one farm and the rewards delivered so far. The
 * constructor builds decorations and workers, then InitAnimal adds animals from table rows and
 * pairs hired ones with workers. In each frame m_Update drives the workers, which call back into
 * AddReward and use up the shared diamond timer. The parts hold plain pointers to the farm and
 * must not outlive it.
 */
#include "game/economy/FarmInfo.h"

#include <fmt/format.h>

#include "engine/runtime/Engine.h"
#include "game/core/EventManager.h"
#include "game/economy/CEOMgr.h"

namespace game {

FarmInfo::FarmInfo(int farmID)
    : farmID(farmID),
      rewardCash(fmt::format("Farm_{}_Reward_Cash", farmID), 0, EventEnum::None, SaveRange<double>::NotNegative()),
      rewardDiamond(fmt::format("Farm_{}_Reward_Diamond", farmID), 0, EventEnum::None,
                    SaveRange<double>::NotNegative()) {
    logName = "FarmInfo";
    for (FarmDecorationType type : kFarmDecorationTypes)
        decorationDic.emplace(type, std::make_unique<FarmDecorationInfo>(this, type));
    // Indexes start at 1 because they enter save keys and prices, while GetAIInfo counts from 0:
    // worker 2 sits at position 1.
    for (int index = 1; index <= maxAICount; ++index) aiInfoList.push_back(std::make_unique<FarmAIInfo>(this, index));
}

void FarmInfo::InitAnimal(const FarmProduceConfigInfo& row) {
    Log("type:" + EnumName(row.AnimalType));
    auto it = animalDic.find(row.AnimalType);
    if (it != animalDic.end()) WarnLog("Repeat type");
    else it = animalDic.emplace(row.AnimalType, std::make_unique<FarmAnimalInfo>(this, row)).first;
    FarmAnimalInfo* animal = it->second.get();
    if (animal->Lv() < 1) return;
    for (const auto& ai : aiInfoList) {
        if (ai->Lv() >= 1 && !ai->curAnimalInfo) {
            // The worker is only paired, not started: its timer runs once inWork is set. The break
            // keeps one animal from taking several workers.
            ai->curAnimalInfo = animal;
            ai->inWork = false;
            ai->curTime = 0;
            break;
        }
    }
}

FarmAnimalInfo* FarmInfo::GetAnimalInfo(FarmAnimalType type) const {
    auto it = animalDic.find(type);
    return it != animalDic.end() ? it->second.get() : nullptr;
}

FarmDecorationInfo* FarmInfo::GetDecorationInfo(FarmDecorationType type) const {
    auto it = decorationDic.find(type);
    return it != decorationDic.end() ? it->second.get() : nullptr;
}

FarmAIInfo* FarmInfo::GetAIInfo(int index) const {
    if (index < 0 || index >= static_cast<int>(aiInfoList.size())) return nullptr;
    return aiInfoList[static_cast<std::size_t>(index)].get();
}

void FarmInfo::m_Update() {
    for (const auto& ai : aiInfoList) ai->m_Update();
    // Runs after the workers, so a box finished in this frame is judged by the timer without this
    // frame's time. Once full, the timer waits until a box takes the diamond.
    if (curDiamondTime < rewardDiamondTime) curDiamondTime += engine::Time::deltaTime();
}

void FarmInfo::AddReward(double cash, double diamond) {
    rewardCash.SetValue(rewardCash.data() + cash);
    rewardDiamond.SetValue(rewardDiamond.data() + diamond);
}

void FarmInfo::GM_FarmMax() {
    for (const auto& [type, decoration] : decorationDic) decoration->LvUpToMax();
    for (const auto& [type, animal] : animalDic)
        for (const auto& [line, upgrade] : animal->upgradeDic)
            while (!upgrade->IsMax()) upgrade->Upgrade(true);
    for (const auto& ai : aiInfoList) {
        // Set directly, so no diamonds are charged; the event that Upgrade would send is emitted
        // by hand.
        ai->Level.SetValue(FarmAIInfo::kMaxLevel);
        EventManager::Instance().EmitEvent(EventEnum::FarmAIUpgrade);
    }
    for (const auto& building : CEOMgr::Instance().infoList)
        while (!building->IsMax()) building->Upgrade(true);
}

double FarmInfo::GetTotalIncome() const {
    double total = 0;
    for (const auto& [type, animal] : animalDic) total += animal->GetIncome();
    return total;
}

bool FarmInfo::CheckAnimalLv(FarmAnimalType type, int lv) const {
    const FarmAnimalInfo* animal = GetAnimalInfo(type);
    if (!animal) {
        ErrLog(fmt::format("farm {} has no animal of type {}", farmID, EnumName(type)));
        return false;
    }
    // False means that the level is reached or the animal is missing; only the logged error tells
    // the two apart.
    return animal->Lv() < lv;
}

bool FarmInfo::CheckDecorationLv(FarmDecorationType type, int lv) const {
    const FarmDecorationInfo* decoration = GetDecorationInfo(type);
    if (!decoration) {
        ErrLog(fmt::format("farm {} has no decoration of type {}", farmID, EnumName(type)));
        return false;
    }
    return decoration->Lv() < lv;
}

int FarmInfo::CanUpgradeCount() const {
    int count = 0;
    // Each worker is tested against the whole balance: with 40 diamonds, hiring worker 2 (20) and
    // worker 3 (30) both count, though they cannot both be paid.
    for (const auto& ai : aiInfoList)
        if (ai->CanUpgrade()) ++count;
    return count;
}

}  // namespace game
