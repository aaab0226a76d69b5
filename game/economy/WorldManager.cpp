/*
 * Owns the worlds and connects them to the tutorial, the task board, the windows and the
 * achievements through pointers that are installed later and may be null. InitWorldInfo has to run
 * first, because it fills the list that the other calls walk or index; LoadComponent then binds
 * the scene root and the worlds below it, StartBattle sets their first state, and OnUpdate drives
 * them each frame. CurrentWorldInfo borrows from WorldInfoList, and its list index is what gets
 * saved. The tutorial answers read the first world's factories, with the second world's unlock
 * overriding them in CheckGuideComplete.
 */
#include "game/economy/WorldManager.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "game/core/EventManager.h"
#include "game/economy/IFactoryWindowInterface.h"
#include "game/economy/IGuideProgressInterface.h"
#include "game/economy/IWorldRootView.h"
#include "game/economy/IWorldTaskInterface.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/ResearchManager.h"

namespace game {

namespace {

constexpr float kCoinFlySeconds = 90.0f;
constexpr float kBoostFlySeconds = 60.0f;

}  // namespace

void WorldManager::Init() { InitWorldInfo(); }

void WorldManager::InitWorldInfo() {
    // Clearing the list destroys the worlds it owns, so the borrowed current pointer is reset
    // along with it and cannot dangle while the list is rebuilt.
    WorldInfoList.clear();
    CurrentWorldInfo = nullptr;
    currentWorldIDData = std::make_unique<SaveIntData>(std::string(SaveKey) + "_WorldManager_currentWorldIDData", 0);
    // IDs start at 1 and list positions at 0, so world 3 sits at index 2. GetWorldInfo depends on
    // this order without any gaps.
    for (int worldID = 1; worldID <= WorldInfo::worldInfoCount; ++worldID)
        WorldInfoList.push_back(std::make_unique<WorldInfo>(worldID));
    int index = currentWorldIDData->data();
    // The saved value is a list index, not a world ID: with three worlds, 2 is the last valid one
    // and 3 falls back to 0. Only the local copy is corrected here; the saved value stays until
    // ChangeCurrentWorldInfo writes it.
    if (index < 0 || index >= static_cast<int>(WorldInfoList.size())) {
        ErrLog("saved current world index " + std::to_string(index) + " is not a world; world 1 is current");
        index = 0;
    }
    CurrentWorldInfo = WorldInfoList[index].get();
    // Start-up creates the main tutorial with this manager as its condition source and
    // installs it with SetGuide; without one the tutorial steps are skipped.
    CurrentBattleType = BattleType::Factory;
}

void WorldManager::LoadComponent() {
    engine::Engine* engine = engine::Engine::Current();
    IWorldRootView* root = engine ? engine->FindObjectOfType<IWorldRootView>(true) : nullptr;
    // Leaving here keeps component null. StartBattle then skips the root but still calls InitData
    // on the worlds.
    if (!root) {
        ErrLog("not find LoadComponent in the scene; the worlds stay without scenery");
        return;
    }
    component = root;
    // The root receives this manager before any world binds below its node.
    root->LoadData(this);
    // The farm binds below the same root here, before the worlds, once it exists.
    for (auto& world : WorldInfoList) world->LoadComponent(root->SceneNode());
}

void WorldManager::StartBattle() {
    // The farm's first display comes first here, once the farm exists.
    if (component) component->InitData();
    for (auto& world : WorldInfoList) world->InitData();
}

void WorldManager::OnUpdate() {
    // The tutorial goes first, so a step it reaches in this frame is already what CurrentGuideType
    // returns while the worlds update.
    if (guide_) guide_->OnUpdate();
    for (auto& world : WorldInfoList) world->OnUpdate();
}

void WorldManager::ChangeCurrentWorldInfo(WorldInfo* worldInfo) {
    if (!worldInfo) {
        ErrLog("ChangeCurrentWorldInfo without a world; the current world stays");
        return;
    }
    CurrentWorldInfo = worldInfo;
    int index = 0;
    // The match is by pointer, not by ID. A world from outside the list still becomes current for
    // this session, but the saved 0 makes the next InitWorldInfo start in world 1.
    for (std::size_t i = 0; i < WorldInfoList.size(); ++i)
        if (WorldInfoList[i].get() == worldInfo) index = static_cast<int>(i);
    if (currentWorldIDData) currentWorldIDData->SetValue(index);
}

void WorldManager::ChangeCurrentBattleType(BattleType battleType) {
    // Setting the same type again emits nothing. On a real change the new type is stored before
    // the event, so a listener that reads CurrentBattleType sees the new value.
    if (battleType == CurrentBattleType) return;
    CurrentBattleType = battleType;
    EventManager::Instance().EmitEvent(EventEnum::ShowBattleType);
}

int WorldManager::UnlockCount() const {
    return static_cast<int>(
        std::count_if(WorldInfoList.begin(), WorldInfoList.end(), [](const auto& world) { return world->IsUnlock(); }));
}

int WorldManager::FactoryUnlockCount() const {
    int count = 0;
    for (const auto& world : WorldInfoList)
        if (world->IsUnlock()) count += world->UnlockCount();
    return count;
}

double WorldManager::ProduceSpeedSec() {
    double sum = 0.0;
    // Unlike FactoryUnlockCount, this does not test IsUnlock; a locked world adds whatever its own
    // ProduceSpeedSec returns.
    for (const auto& world : WorldInfoList) sum += world->ProduceSpeedSec();
    return sum;
}

GuideType WorldManager::CurrentGuideType() const { return guide_ ? guide_->CurrentGuideType() : GuideType::None; }

// The order of the GuideType values decides this and IsFlyStart: OpenSpin itself does not pass,
// only values after it do. Moving an enumerator changes when gifts and flyers begin.
bool WorldManager::IsCanGiftStart() const { return CurrentGuideType() > GuideType::OpenSpin; }

bool WorldManager::IsFlyStart() const { return CurrentGuideType() > GuideType::OpenSpin; }

float WorldManager::GetFlyBuffTime(FlyRewardType flyType) const {
    const ResearchManager& research = ResearchManager::Instance();
    // Research additions are fractions of the base time. An addition of 0.5 gives Coin 1.5 * 90 =
    // 135 seconds and Speed 0.5 * 60 + 60 = 90 seconds, while Boost stays at 60 whatever was
    // researched.
    switch (flyType) {
        case FlyRewardType::Coin: return (1.0f + research.GetAddition(UpgradeType::FreeGold)) * kCoinFlySeconds;
        case FlyRewardType::Speed: return research.GetAddition(UpgradeType::SpeedTime) * 60.0f + 60.0f;
        case FlyRewardType::Boost: return kBoostFlySeconds;
        default: return 0.0f;
    }
}

FactoryInfo* WorldManager::FirstWorldFactory(int sortID) const {
    WorldInfo* world = GetWorldInfo(1);
    return world ? world->GetFactory(sortID) : nullptr;
}

bool WorldManager::CheckGuideComplete(GuideType guideType) const {
    // Once the second world is open, every step counts as done, whatever state the first world's
    // factories are in and even for steps the switch does not list.
    if (const WorldInfo* second = GetWorldInfo(2); second && second->IsUnlock()) return true;
    const FactoryInfo* first = FirstWorldFactory(1);
    switch (guideType) {
        case GuideType::UnlockFactory:
        case GuideType::BtnUnlockFactory: return first && first->IsUnlock();
        case GuideType::TouchLevelUpFactory:
        // Level 1 is not enough; the step is done from level 2 on.
        case GuideType::LevelUpFactory: return first && first->ValueLevel() > 1;
        case GuideType::TouchTask:
        case GuideType::CompleteTask: return taskInterface_ && taskInterface_->UnlockFactoryOrderIndex() > 0;
        default: return false;
    }
}

bool WorldManager::IsCanEnterNextGuideType(GuideType nextGuideType) const {
    const FactoryInfo* first = FirstWorldFactory(1);
    const FactoryInfo* second = FirstWorldFactory(2);
    // Each case tests its factory pointer before using it, so a missing factory holds the step
    // back instead of crashing. The thresholds differ from CheckGuideComplete: a first factory at
    // level 2 completes LevelUpFactory, but OpenSpin waits for level 3.
    switch (nextGuideType) {
        case GuideType::TouchLevelUpFactory:
        case GuideType::LevelUpFactory:
            return first && PlayerManager::Instance().GoldInterface().CheckEnoughCount(
                                PrizeType::Gold, first->ProduceSpeedLevelInfo->GetLevelUpCost(), false);
        case GuideType::TouchTask:
        case GuideType::CompleteTask: return true;
        case GuideType::OpenSpin: return first && first->ValueLevel() > 2;
        case GuideType::OpenUpgrade: return second && second->IsUnlock();
        case GuideType::OpenStore: return second && second->IsUnlock() && second->ValueLevel() > 1;
        case GuideType::OpenAchievement: {
            const FactoryInfo* third = FirstWorldFactory(3);
            return third && third->IsUnlock();
        }
        default: return true;
    }
}

void WorldManager::GM_UnlockAllFactory() {
    if (CurrentWorldInfo) CurrentWorldInfo->GM_UnlockAllFactory();
}

void WorldManager::GM_UnlockFactoryLevelMax() {
    if (CurrentWorldInfo) CurrentWorldInfo->GM_UnlockFactoryLevelMax();
}

WorldInfo* WorldManager::GetWorldInfo(int worldID) const {
    // With three worlds, IDs 0 and 4 both give null, so callers have to test the result.
    if (worldID < 1 || worldID > static_cast<int>(WorldInfoList.size())) return nullptr;
    return WorldInfoList[worldID - 1].get();
}

void WorldManager::AddUnlockFactoryProgress() {
    // A report made before a task interface is installed is dropped, not kept for later.
    if (taskInterface_) taskInterface_->AddUnlockFactoryProgress();
}

void WorldManager::AddUnlockWorldProgress() {
    if (taskInterface_) taskInterface_->AddUnlockWorldProgress();
}

void WorldManager::ShowSupport(FactoryInfo* factoryInfo) {
    if (windowInterface_) windowInterface_->ShowSupport(factoryInfo);
    else Log("UISupport");
}

void WorldManager::ShowUnlockShow(FactoryInfo* factoryInfo) {
    // A null factory is handled only in the log text; an installed window interface receives the
    // pointer as it is.
    if (windowInterface_) windowInterface_->ShowUnlockShow(factoryInfo);
    else Log("UIUnlockShow " + (factoryInfo ? factoryInfo->KeyPrefix() : std::string()));
}

std::unique_ptr<IAchievementRatioInterface> WorldManager::MakeAchievementManager(int worldID) const {
    // Calling an empty std::function throws, so the missing factory is tested first and yields a
    // null manager, which AddAchievementInfo tolerates.
    return achievementFactory_ ? achievementFactory_(worldID) : nullptr;
}

void WorldManager::AddAchievementInfo(AchievementType type, int value) {
    if (CurrentWorldInfo && CurrentWorldInfo->AchievementManager)
        CurrentWorldInfo->AchievementManager->AddAchievementInfo(type, value);
}

}  // namespace game
