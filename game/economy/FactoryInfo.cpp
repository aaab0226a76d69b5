/*
 * Computes a factory's prices, cycle value, cycle time and gold rate from its running number,
 * saved levels, world bonuses, buffs and the farm buildings' additions, and carries out its
 * unlock, level-ups and resets. InitDataInfo builds the state objects, whose callbacks lead back
 * here for prices, waiting time and the end of the unlock. A level-up or reset changes the saved
 * state first and then refreshes the view, if one is bound.
 */
#include "game/economy/FactoryInfo.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "game/config/CEOSkillType.h"
#include "game/core/EventManager.h"
#include "game/economy/ActiveBuffRatio.h"
#include "game/economy/CEOMgr.h"
#include "game/economy/IFactoryView.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldManager.h"

namespace game {

namespace {

constexpr float kSixthFactoryWaitWorld1 = 300.0f;
constexpr float kSixthFactoryWaitOther = 1800.0f;
constexpr int kWaitingFactory = 6;
constexpr double kValueStep = 0.455;
// Level-ups up to this level are priced by UpgradePrice1, above it by UpgradePrice2.
constexpr int kLastCheapLevel = 5;

}  // namespace

FactoryInfo::FactoryInfo(int sortID, int PrizeID, std::function<bool()> canShowUnlock, game::WorldInfo* worldInfo)
    : SortID(sortID),
      CanShowUnlock(std::move(canShowUnlock)),
      WorldInfo(worldInfo),
      worksAddList(MakeWorkerAddList(kDefaultWorkbenchCount, MaxLevel)) {
    InitDataInfo(PrizeID);
}

std::string FactoryInfo::KeyPrefix() const {
    return std::string(WorldManager::SaveKey) + "_" + std::to_string(ID) + "_FactoryInfo";
}

void FactoryInfo::InitDataInfo(int PrizeID) {
    ID = PrizeID;
    idScale_ = std::pow(10.0, ID);
    const std::string key = KeyPrefix();
    logName = key;
    // The callbacks capture this, so the factory must stay at its address while the state objects
    // live.
    UnlockInfo = std::make_unique<UnlockWithTime>(
        key + "_UnlockInfo", [this] { return GetUnlockCost(); }, [this] { return GetUnlockTime(); },
        [this] { UnlockSuccess(); });
    ProduceValueLevelInfo = std::make_unique<LevelInfo>(
        key + "_ProduceValueLevelInfo", MaxLevel, [this](int level) { return GetProduceValueLevelUpCost(level); }, 1);
    ProduceSpeedLevelInfo = std::make_unique<LevelInfo>(
        key + "_ProduceSpeedLevelInfo", MaxLevel, [this](int level) { return GetProduceSpeedLevelUpCost(level); }, 1);
    // A maximum of 1, starting from 0, is what limits the stage reset to a single use.
    StageLevelInfo = std::make_unique<LevelInfo>(
        key + "_StageLevelInfo", 1, [](int) { return 0.0; }, 0);
    // Such a level is reported but stays as saved; GetWorkerSpeed has a fallback for a speed level
    // outside its table.
    for (const LevelInfo* line : {ProduceValueLevelInfo.get(), ProduceSpeedLevelInfo.get()})
        if (line->Level() < 1 || line->Level() > MaxLevel)
            ErrLog("saved level " + std::to_string(line->Level()) + " of " + line->levelData.saveKey() +
                   " is outside 1.." + std::to_string(MaxLevel));
}

// Without a match `component` keeps its value, null at first. The methods that use it test for
// null, so the factory also runs without scenery.
void FactoryInfo::LoadComponent(engine::Node* parent) {
    if (parent)
        for (IFactoryView* view : parent->GetComponentsInChildren<IFactoryView>(true))
            if (view->GetFactoryID() == SortID) {
                component = view;
                view->LoadData(this);
                return;
            }
    ErrLog("not find factoryComponent id:" + std::to_string(SortID));
}

void FactoryInfo::InitData() {
    if (component) component->InitData();
}

void FactoryInfo::OnUpdate() {
    if (component) component->OnUpdate();
    if (!IsUnlock()) UnlockInfo->OnUpdate();
}

void FactoryInfo::SetWorkerAddList(std::vector<int> list) { worksAddList = std::move(list); }

std::vector<int> FactoryInfo::MakeWorkerAddList(int workbenchCount, int maxLevel) {
    std::vector<int> list;
    if (workbenchCount <= 0) return list;
    list.push_back(1);
    // Returns before the division below, which would be by zero for one bench.
    if (workbenchCount == 1) return list;
    // Four benches and level 25 give step 8 and the list 1, 8, 16, 25. The last entry is set to
    // the maximum itself because the division rounds down.
    const int step = maxLevel / (workbenchCount - 1);
    for (int i = 1; i < workbenchCount - 1; ++i) list.push_back(i * step);
    list.push_back(maxLevel);
    return list;
}

float FactoryInfo::GetUnlockTime() const {
    if (SortID != kWaitingFactory) return 0.0f;
    const bool firstWorld = !WorldInfo || WorldInfo->WorldID == 1;
    const float addition =
        CEOMgr::Instance().GetTypeAddition(firstWorld ? CEOSkillType::FactorTime : CEOSkillType::FloorTime);
    // An addition of -0.5 halves the first world's 300 s to 150 s.
    return (1.0f + addition) * (firstWorld ? kSixthFactoryWaitWorld1 : kSixthFactoryWaitOther);
}

double FactoryInfo::GetUnlockCost() const { return ID == 1 ? 0.0 : WorldInfo::GetAllUnlockCost(ID); }

double FactoryInfo::LevelUpCost(int level) const {
    const CEOSkillType discount = level <= kLastCheapLevel ? CEOSkillType::UpgradePrice1 : CEOSkillType::UpgradePrice2;
    const double addition = static_cast<double>(CEOMgr::Instance().GetTypeAddition(discount));
    // ID 2 at level 3 without an addition costs 100 × (3 × 2 × 6) = 3600; a negative addition
    // lowers the price.
    return idScale_ * (static_cast<double>(level) * ID * 6.0) * (1.0 + addition);
}

double FactoryInfo::GetProduceValueLevelUpCost(int level) const { return LevelUpCost(level); }

double FactoryInfo::GetProduceSpeedLevelUpCost(int level) const { return LevelUpCost(level); }

int FactoryInfo::GetWorkerCountByLevel(int level) const {
    int count = 0;
    for (int from : worksAddList)
        if (from <= level) ++count;
    return count;
}

double FactoryInfo::GetWorkOneValue(int level) const {
    const float stage = static_cast<float>(StageLevelInfo->Level());
    const float achievement = WorldInfo ? WorldInfo->GetAchievementRatio() : 0.0f;
    const float research = WorldInfo ? WorldInfo->GetResearchAddition(UpgradeType::ProductPrize) : 0.0f;
    // Stage, achievement and research add up within one factor, while boost and profits multiply
    // the result. ID 1 at level 11 with no bonus gives 10 × 5.55 = 55.5, and a stage level of 1
    // makes it 111.
    const float bracket = stage + 1.0f + achievement + research;
    const double boost = 1.0 + static_cast<double>(ActiveBuffRatio(BuffType::Boost));
    const double profits = 1.0 + static_cast<double>(CEOMgr::Instance().GetTypeAddition(CEOSkillType::Profits));
    return idScale_ * (1.0 + kValueStep * (level - 1)) * static_cast<double>(bracket) * boost * profits;
}

// The result is seconds per cycle, so bonuses divide it: 4.0 s at level 1 with research 0.25 and a
// Speed ratio of 1 becomes 1.6 s.
float FactoryInfo::GetWorkerSpeed(int level) const {
    const float base = level >= 1 && level <= MaxLevel ? speedValueList[level - 1] : kSpeedOutsideTable;
    const float research = WorldInfo ? WorldInfo->GetResearchAddition(UpgradeType::AnimationSpeed) : 0.0f;
    const float buff = 1.0f + ActiveBuffRatio(BuffType::Speed);
    return base / (1.0f + research) / buff;
}

double FactoryInfo::GetFactoryWorkOneGold(int level) const {
    return GetWorkOneValue(level) * GetWorkerCountByLevel(level);
}

double FactoryInfo::ProduceSpeedSec() const {
    if (!IsUnlock()) return 0.0;
    const int value = ValueLevel();
    const float seconds = GetWorkerSpeed(SpeedLevel());
    if (seconds == 0.0f) return 0.0;
    // The worker count follows the value level, the divisor the speed level. ID 1 with both at 1
    // and no bonus gives 10 × 1 / 4.0 = 2.5 gold per second.
    return GetWorkOneValue(value) * GetWorkerCountByLevel(value) / static_cast<double>(seconds);
}

bool FactoryInfo::UnlockFactory(bool passCheckMoney) {
    if (!UnlockInfo->Unlock(passCheckMoney)) return false;
    EventManager::Instance().EmitEvent(EventEnum::Factory_UnlockPlant, this);
    return true;
}

bool FactoryInfo::LevelUpValue(bool passCheckMoney) {
    if (!ProduceValueLevelInfo->LevelUp(passCheckMoney)) return false;
    // Tested by equality, so the window is offered when a level-up lands on 15, and not again once
    // the stage has been reset.
    if (ValueLevel() == kSupportLevel && ID == 1 && StageLevel() == 0) WorldManager::Instance().ShowSupport(this);
    if (component) component->ShowValueLevelInfo(false);
    EventManager::Instance().EmitEvent(EventEnum::Factory_LevelUp, this, ProduceValueLevelInfo.get());
    return true;
}

bool FactoryInfo::LevelUpSpeed(bool passCheckMoney) {
    if (!ProduceSpeedLevelInfo->LevelUp(passCheckMoney)) return false;
    if (component) component->ShowSpeedLevelInfo();
    EventManager::Instance().EmitEvent(EventEnum::Factory_LevelUp, this, ProduceSpeedLevelInfo.get());
    return true;
}

bool FactoryInfo::ResetFactory(bool passCheckMoney) {
    // The stage goes first: if it is refused, both lines keep their levels.
    if (!StageLevelInfo->LevelUp(passCheckMoney)) return false;
    ProduceValueLevelInfo->SetLevel(1);
    ProduceSpeedLevelInfo->SetLevel(1);
    if (component) component->RefreshInfo();
    return true;
}

void FactoryInfo::ResetFactoryByResetWorld(int PrizeID) {
    // Replaces the state objects, so pointers to the former ones, such as those sent with
    // Factory_LevelUp, are no longer valid.
    InitDataInfo(PrizeID);
    // Goes to UnlockInfo directly, so UnlockFactory's Factory_UnlockPlant event is not emitted
    // here.
    if (SortID == 1) UnlockInfo->Unlock(true);
    if (component) component->RefreshInfo();
}

void FactoryInfo::UnlockSuccess() {
    WorldManager& worlds = WorldManager::Instance();
    worlds.AddUnlockFactoryProgress();
    if (component) component->RefreshInfo();
    worlds.ShowUnlockShow(this);
}

void FactoryInfo::GM_LevelMax() {
    // Setting the levels directly bypasses LevelUpValue and LevelUpSpeed, and with them the
    // support window and their Factory_LevelUp events.
    ProduceValueLevelInfo->SetLevel(MaxLevel);
    ProduceSpeedLevelInfo->SetLevel(MaxLevel);
    if (component) {
        component->ShowValueLevelInfo(false);
        component->ShowSpeedLevelInfo();
    }
}

}  // namespace game
