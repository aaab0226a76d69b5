/*
 * Builds and runs one world. The constructor makes the timed unlock, then the reset level, then
 * the factories and lounges, whose running numbers depend on that level. LoadComponent binds them
 * to scenery, and InitData and OnUpdate pass the call on to the scenery, factories and lounges.
 * UnlockWorld pays, and UnlockSuccess runs when the unlock completes; ResetWorld raises the level
 * and moves the same objects to new numbers. The callbacks made here hold this, so the object must
 * stay at its address.
 */
#include "game/economy/WorldInfo.h"

#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/template/TemplateLoader.h"
#include "game/config/ConfigManager.h"
#include "game/core/EventManager.h"
#include "game/economy/GameStatistics.h"
#include "game/economy/IWorldView.h"
#include "game/economy/WorldManager.h"

namespace game {

// Numbers run from 1 over factories, then worlds, then reset levels, without gaps: factory 3 of
// world 2 at level 2 is 3 + 10 + 30 = 43.
int WorldInfo::FactoryPrizeID(int sortID, int worldID, int resetLevel) {
    return sortID + factoryCount * (worldID - 1) + factoryCount * worldInfoCount * (resetLevel - 1);
}

// One number serves all three lounges of a world: world 2 at level 2 is 2 + 3 = 5.
int WorldInfo::LoungePrizeID(int worldID, int resetLevel) { return worldID + worldInfoCount * (resetLevel - 1); }

WorldInfo::WorldInfo(int worldID) : WorldID(worldID) {
    logName = KeyPrefix();
    if (const WorldPrefabConfig* table = ConfigManager::GetConfig<WorldPrefabConfig>())
        configInfo = table->GetConfigInfoByKey(worldID);
    if (!configInfo) ErrLog("no world record " + std::to_string(worldID) + "; the world opens without waiting");

    UnlockInfo = std::make_unique<UnlockWithTime>(
        KeyPrefix() + "_UnlockInfo", [this] { return GetUnlockCost(); },
        [this] { return configInfo ? configInfo->UnlockTime : 0.0f; }, [this] { UnlockSuccess(); });
    // World 1 opens free the first time. UnlockSuccess runs inside this call, while the reset
    // level and the lists do not exist yet, so it must not rely on them for world 1.
    if (WorldID == 1 && !UnlockInfo->IsUnlock()) UnlockInfo->Unlock(true);

    ResetLevelInfo = std::make_unique<LevelInfo>(
        KeyPrefix() + "_ResetLevelInfo", kMaxResetLevel, [this](int level) { return GetResetLevelUpCost(level); }, 1);

    const int resetLevel = ResetLevel();
    for (int s = 1; s <= factoryCount; ++s) {
        std::function<bool()> canShowUnlock;
        // The first factory depends on the world itself, each later one on the factory before it:
        // for s = 3, index 1 is factory 2.
        if (s == 1) canShowUnlock = [this] { return IsUnlock(); };
        else canShowUnlock = [this, previous = s - 2] { return FactoryList[previous]->IsUnlock(); };
        FactoryList.push_back(
            std::make_unique<FactoryInfo>(s, FactoryPrizeID(s, WorldID, resetLevel), std::move(canShowUnlock), this));
    }

    AchievementManager = WorldManager::Instance().MakeAchievementManager(WorldID);
    ResearchWorldManager = std::make_unique<game::ResearchWorldManager>(WorldID);

    for (LoungeInfo::LoungeType type : loungeTypeList)
        LoungeInfoList.push_back(std::make_unique<LoungeInfo>(this, LoungePrizeID(WorldID, resetLevel), type));
}

std::string WorldInfo::KeyPrefix() const {
    return std::string(WorldManager::SaveKey) + "_" + std::to_string(WorldID) + "_WorldInfo";
}

void WorldInfo::LoadComponent(engine::Node* parent) {
    if (!parent) {
        ErrLog("LoadComponent without a parent node");
        return;
    }
    const int prefabID = configInfo ? configInfo->ID : WorldID;
    IWorldView* view = nullptr;
    for (IWorldView* candidate : parent->GetComponentsInChildren<IWorldView>(true))
        if (candidate->GetPrefabWorldID() == prefabID) {
            view = candidate;
            break;
        }
    // No scenery carries this number yet, so it is made from the template. Without a world record
    // the prefab name is empty and nothing is made.
    if (!view) {
        const std::string prefab = configInfo ? configInfo->Prefab : std::string();
        engine::Engine* engine = engine::Engine::Current();
        engine::Node* made = engine && !prefab.empty() ? engine->templates().Instantiate(prefab, parent) : nullptr;
        view = made ? made->GetComponentInChildren<IWorldView>(true) : nullptr;
        if (!view) {
            ErrLog("no world scenery for world " + std::to_string(WorldID) + " (template '" + prefab + "')");
            return;
        }
        // Marks the new scenery so that a later LoadComponent finds it instead of making a second
        // one.
        view->SetPrefabWorldID(prefabID);
    }
    component = view;
    view->LoadData(this);
    engine::Node* node = view->SceneNode();
    for (auto& factory : FactoryList) factory->LoadComponent(node);
    for (auto& lounge : LoungeInfoList) lounge->LoadComponent(node);
}

void WorldInfo::InitData() {
    if (component) component->InitData();
    for (auto& factory : FactoryList) factory->InitData();
    for (auto& lounge : LoungeInfoList) lounge->InitData();
}

void WorldInfo::OnUpdate() {
    if (component) component->OnUpdate();
    if (!IsUnlock()) UnlockInfo->OnUpdate();
    for (auto& factory : FactoryList) factory->OnUpdate();
    for (auto& lounge : LoungeInfoList) lounge->OnUpdate();
}

int WorldInfo::UnlockCount() const {
    int count = 0;
    for (const auto& factory : FactoryList)
        if (factory->IsUnlock()) ++count;
    return count;
}

double WorldInfo::ProduceSpeedSec() const {
    if (!IsUnlock()) return 0.0;
    double sum = 0.0;
    for (const auto& factory : FactoryList) sum += factory->ProduceSpeedSec();
    return sum;
}

double WorldInfo::GetUnlockCost() const {
    if (FactoryList.empty()) return WorldInfo::GetAllUnlockCost(FactoryPrizeID(1, WorldID, ResetLevel()));
    return FactoryList.front()->GetUnlockCost();
}

// Floor 2 costs 1 × 8000 = 8000 and floor 3 costs 10 × 14000 = 140000.
double WorldInfo::GetAllUnlockCost(int floorID) {
    return std::pow(10.0, floorID - 2) * (8000.0 + 6000.0 * (floorID - 2));
}

// 10 * WorldID - 9 is the world's first factory at level 1, and each level adds 30: world 1 at
// level 1 gives 31, as FactoryPrizeID(1, 1, 2) does. The 10 and the 9 must change along with
// factoryCount.
double WorldInfo::GetResetLevelUpCost(int level) const {
    return GetAllUnlockCost(10 * WorldID + factoryCount * worldInfoCount * level - 9);
}

bool WorldInfo::UnlockWorld(bool passCheckMoney) {
    if (!UnlockInfo->Unlock(passCheckMoney)) return false;
    // Also emitted when a wait has only begun, so IsUnlock may still be false for the listeners.
    EventManager::Instance().EmitEvent(EventEnum::UnlockWorld, this);
    return true;
}

bool WorldInfo::ResetWorld(bool passCheckMoney) {
    // The prestige is never free: the price is checked and charged whatever the caller
    // passes (the flag stays for the callers that pass it).
    (void)passCheckMoney;
    if (!ResetLevelInfo->LevelUp(false)) return false;
    // Read after LevelUp: when world 1 goes from level 1 to 2, its first factory moves from number
    // 1 to 31 and its lounges from 1 to 4.
    const int level = ResetLevel();
    for (auto& factory : FactoryList)
        factory->ResetFactoryByResetWorld(FactoryPrizeID(factory->SortID, WorldID, level));
    for (auto& lounge : LoungeInfoList) lounge->ResetFactoryByResetWorld(LoungePrizeID(WorldID, level));
    GameStatistics::Instance().AddReset();
    return true;
}

void WorldInfo::UnlockSuccess() {
    WorldManager& worlds = WorldManager::Instance();
    worlds.AddUnlockWorldProgress();
    if (component) component->InitData();
    worlds.ChangeCurrentWorldInfo(this);
    // The world's price is that of its first factory, so that factory opens without a second
    // charge.
    if (WorldID != 1 && !FactoryList.empty() && !FactoryList.front()->IsUnlock())
        FactoryList.front()->UnlockFactory(true);
}

void WorldInfo::GM_UnlockAllFactory() {
    for (auto& factory : FactoryList)
        if (!factory->IsUnlock()) factory->UnlockFactory(true);
}

// Locked factories are skipped, so GM_UnlockAllFactory has to run first to reach them all.
void WorldInfo::GM_UnlockFactoryLevelMax() {
    for (auto& factory : FactoryList)
        if (factory->IsUnlock()) factory->GM_LevelMax();
}

FactoryInfo* WorldInfo::GetFactory(int sortID) const {
    if (sortID < 1 || sortID > static_cast<int>(FactoryList.size())) return nullptr;
    return FactoryList[sortID - 1].get();
}

LoungeInfo* WorldInfo::GetLounge(LoungeInfo::LoungeType type) const {
    for (const auto& lounge : LoungeInfoList)
        if (lounge->Type == type) return lounge.get();
    return nullptr;
}

}  // namespace game
