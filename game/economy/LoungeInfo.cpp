/*
 * Models one lounge: an unlock and three upgrade lines for seats, gold and rest time, with prices
 * and yields computed from the lounge type, the prize ID and the levels. InitDataInfo builds the
 * unlock and the lines under save keys containing the prize ID, and each of them calls back into
 * the lounge for its price. LoadComponent binds the matching scenery; without it the model still
 * works and merely skips the display calls.
 */
#include "game/economy/LoungeInfo.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/Node.h"
#include "game/config/CEOSkillType.h"
#include "game/core/EventManager.h"
#include "game/economy/CEOMgr.h"
#include "game/economy/ILoungeView.h"
#include "game/economy/ResearchWorldManager.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldManager.h"

namespace game {

namespace {

// Prices by lounge type (Lounge1, Lounge2, Lounge3).
constexpr std::array<double, 3> kUnlockCost{16000, 1.4e6, 3.2e8};
constexpr std::array<double, 3> kPosCost{50000, 250000, 2.5e7};
constexpr std::array<double, 3> kGoldFirstCost{200, 35000, 2e8};
constexpr std::array<double, 3> kGoldBaseCost{200, 35000, 2e8};
constexpr std::array<double, 3> kTimeFirstCost{180, 30000, 1.2e8};
constexpr std::array<double, 3> kTimeBaseCost{100, 30000, 1.2e8};
// Shared by the gold and time lines as the part of the price that grows with the level.
constexpr std::array<double, 3> kLevelStepCost{1000, 5000, 50000};

constexpr float kBaseRestSeconds = 10.0f;
constexpr float kShortestRestSeconds = 0.1f;

// (10^0.5)^level: the gold and time lines rise tenfold every two levels.
double HalfDecades(int level) { return std::pow(std::pow(10.0, 0.5), level); }

}  // namespace

LoungeInfo::LoungeInfo(game::WorldInfo* worldInfo, int prizeID, LoungeType type) : Type(type), WorldInfo(worldInfo) {
    // Index() picks from tables of three entries, so the type is settled before anything reads a
    // price or builds a key from it.
    if (Index() < 0 || Index() > 2) {
        ErrLog("lounge type " + std::to_string(Index()) + " is not one of Lounge1..Lounge3; Lounge1 is used");
        Type = LoungeType::Lounge1;
    }
    InitDataInfo(prizeID);
}

std::string LoungeInfo::KeyPrefix() const {
    return std::string(WorldManager::SaveKey) + "_" + std::to_string(prizeID) + "_" + EnumName(Type) + "_LoungeInfo";
}

// Replaces the unlock and all three lines, so pointers obtained from GetLevelInfo are valid only
// until the next call. The cost functions capture this, which ties them to the lounge's address.
void LoungeInfo::InitDataInfo(int newPrizeID) {
    // Set before KeyPrefix, which puts the ID into the key.
    prizeID = newPrizeID;
    const std::string key = KeyPrefix();
    logName = key;
    UnlockInfo = std::make_unique<game::UnlockInfo>(key + "_Unlock", [this] { return GetUnlockCost(); });
    PosLevelInfo = std::make_unique<LevelInfo>(
        key + "_PosLevelInfo", kPosMaxLevel, [this](int level) { return GetPosLevelCost(level); }, 0);
    GoldLevelInfo = std::make_unique<LevelInfo>(
        key + "_GoldLevelInfo", kGoldMaxLevel, [this](int level) { return GetGoldLevelCost(level); }, 0);
    TimeLevelInfo = std::make_unique<LevelInfo>(
        key + "_TimeLevelInfo", kTimeMaxLevel, [this](int level) { return GetTimeLevelCost(level); }, 0);
}

void LoungeInfo::LoadComponent(engine::Node* parent) {
    if (parent)
        for (ILoungeView* view : parent->GetComponentsInChildren<ILoungeView>(true))
            if (view->GetLoungeType() == Type) {
                component = view;
                view->LoadData(this);
                return;
            }
    ErrLog("not find loungeComponent type:" + EnumName(Type));
}

void LoungeInfo::InitData() {
    if (component) component->InitData();
}

void LoungeInfo::OnUpdate() {
    if (component) component->OnUpdate();
}

// Each prize ID multiplies by 1e11 over the one before: 1 for ID 1, 1e11 for ID 2. Lounge1's
// unlock thus rises from 16000 to 1.6e15.
double LoungeInfo::PrizeFactor() const { return std::pow(10.0, 11.0 * (prizeID - 1)); }

double LoungeInfo::GetUnlockCost() const { return kUnlockCost[Index()] * PrizeFactor(); }

double LoungeInfo::GetPosLevelCost(int level) const {
    if (level <= 0) return 0;  // the first seat is free
    // For Lounge1 with prize ID 1, level 1 costs 50000 and level 2 costs 5000000.
    return kPosCost[Index()] * std::pow(100.0, level - 1) * PrizeFactor();
}

double LoungeInfo::GetGoldLevelCost(int level) const {
    if (level <= 0) return kGoldFirstCost[Index()];
    // For Lounge1 with prize ID 1, level 2 gives 200 + 1000 * 10 = 10200. GetGold derives the
    // payout from this price as well, so a change here moves both.
    return kGoldBaseCost[Index()] + kLevelStepCost[Index()] * HalfDecades(level) * PrizeFactor();
}

double LoungeInfo::GetTimeLevelCost(int level) const {
    if (level <= 0) return kTimeFirstCost[Index()];
    return kTimeBaseCost[Index()] + kLevelStepCost[Index()] * HalfDecades(level) * PrizeFactor();
}

float LoungeInfo::GetTimeValue(int level) const {
    const float research = WorldInfo ? WorldInfo->GetResearchAddition(UpgradeType::AnimationSpeed) : 0.0f;
    // At level 10 the 10 s are halved to 5 s, and a research addition of 0.2 brings them to 4 s.
    const float seconds = kBaseRestSeconds / (1.0f + 0.1f * static_cast<float>(level)) * (1.0f - research);
    // The floor keeps the time positive even when research reaches 1 or more.
    return std::max(kShortestRestSeconds, seconds);
}

double LoungeInfo::GetGold(int level) const {
    // A negative level stands for the current gold level.
    if (level < 0) level = GoldLevelInfo->Level();
    const float achievement = WorldInfo ? WorldInfo->GetAchievementRatio() : 0.0f;
    const float research = WorldInfo ? WorldInfo->GetResearchAddition(UpgradeType::ProductPrize) : 0.0f;
    // Achievement and research add up with each other, while the profits factor multiplies the
    // result. With a price of 10200 and 0.5 from each, the bracket is 2 and the gold is 1020 * 2 =
    // 2040 before profits.
    const float bracket = 1.0f + achievement + research;
    const double profits = 1.0 + static_cast<double>(CEOMgr::Instance().GetTypeAddition(CEOSkillType::Profits));
    return GetGoldLevelCost(level) / 10.0 * static_cast<double>(bracket) * profits;
}

bool LoungeInfo::UnlockFactory(bool passCheckMoney) {
    // A refused unlock returns here, so neither the event nor the refresh happens.
    if (!UnlockInfo->Unlock(passCheckMoney)) return false;
    EventManager::Instance().EmitEvent(EventEnum::Lounge_Unlock, this);
    if (component) component->RefreshInfo();
    return true;
}

LevelInfo* LoungeInfo::GetLevelInfo(LoungeLevelType type) const {
    switch (type) {
        case LoungeLevelType::PosCount: return PosLevelInfo.get();
        case LoungeLevelType::Gold: return GoldLevelInfo.get();
        case LoungeLevelType::Time: return TimeLevelInfo.get();
    }
    // Reached only by a value outside the enumerators above.
    return nullptr;
}

bool LoungeInfo::LevelUpValue(LoungeLevelType type, bool passCheckMoney) {
    LevelInfo* line = GetLevelInfo(type);
    if (!line) {
        ErrLog("not find type:" + EnumName(type));
        // An unknown type levels up the seat line after the error, while the event below still
        // carries the type as given.
        line = PosLevelInfo.get();
    }
    if (!line->LevelUp(passCheckMoney)) return false;
    if (component) component->ShowLevelInfo();
    EventManager::Instance().EmitEvent(EventEnum::Lounge_LevelUp, this, type);
    return true;
}

void LoungeInfo::ResetFactoryByResetWorld(int newPrizeID) {
    // Rebuilding comes first, so the scenery is refreshed with the new lines and prices in place.
    InitDataInfo(newPrizeID);
    if (component) component->RefreshInfo();
}

}  // namespace game
