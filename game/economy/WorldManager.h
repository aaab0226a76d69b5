#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/core/Singleton.h"
#include "game/economy/BattleType.h"
#include "game/economy/FlyRewardType.h"
#include "game/economy/GuideType.h"
#include "game/economy/IAchievementRatioInterface.h"
#include "game/economy/IFlyInterface.h"
#include "game/economy/IGiftInterface.h"
#include "game/economy/IGuideChangeInfoInterface.h"
#include "game/economy/IProduceTimeInterface.h"
#include "game/economy/WorldInfo.h"
#include "game/persistence/SaveIntData.h"

namespace game {

class IFactoryWindowInterface;
class IGuideProgressInterface;
class IWorldRootView;
class IWorldTaskInterface;

/// The row of worlds: builds them at start, remembers the current one (the one the
/// camera looks at), drives them all once per frame, and answers what other parts
/// ask of "the game": gold per second, when gifts and flyers start, how long the
/// flyers' boosts last, and the tutorial's conditions.
class WorldManager : public Singleton<WorldManager>,
                     public IProduceTimeInterface,
                     public IGiftInterface,
                     public IFlyInterface,
                     public IGuideChangeInfoInterface<GuideType> {
public:
    /// Prefix of every saved key of worlds, factories, lounges, research and tasks.
    static constexpr std::string_view SaveKey = "P84";

    /// Makes a world's achievements (the achievements install it). Without one a world
    /// has no collected achievements: its ratio is 0.
    using AchievementFactory = std::function<std::unique_ptr<IAchievementRatioInterface>(int worldID)>;

    /// InitWorldInfo, once, during start-up.
    void Init() override;
    /// The saved index, worlds 1 to 3, the current world and the factory scene.
    void InitWorldInfo();
    /// Binds the scene: the world root, the farm below it, every world below it.
    void LoadComponent();
    /// Scene state when play starts: the farm, the world root, every world.
    void StartBattle();
    /// The tutorial, then every world in order (locked ones and ones out of view too).
    void OnUpdate();

    WorldInfo* CurrentWorldInfo = nullptr;
    BattleType CurrentBattleType = BattleType::Factory;
    std::vector<std::unique_ptr<WorldInfo>> WorldInfoList;
    IWorldRootView* component = nullptr;
    /// List index of the current world.
    std::unique_ptr<SaveIntData> currentWorldIDData;

    /// Makes `worldInfo` current and saves its index (0 when it is not in the list).
    void ChangeCurrentWorldInfo(WorldInfo* worldInfo);
    /// Emits ShowBattleType when the type changes.
    void ChangeCurrentBattleType(BattleType battleType);

    /// Unlocked worlds.
    int UnlockCount() const;
    /// Unlocked factories of the unlocked worlds.
    int FactoryUnlockCount() const;
    /// Gold per second of the whole game.
    double ProduceSpeedSec() override;

    /// Gifts and flyers wait until the tutorial is past OpenSpin.
    bool IsCanGiftStart() const override;
    bool IsFlyStart() const override;
    /// Seconds a flying reward's boost lasts (for Coin: the seconds of production it pays).
    float GetFlyBuffTime(FlyRewardType flyType) const override;
    /// The tutorial's condition source: whether a step counts as done...
    bool CheckGuideComplete(GuideType guideType) const override;
    /// ... and whether the next one may begin.
    bool IsCanEnterNextGuideType(GuideType nextGuideType) const override;

    void GM_UnlockAllFactory();
    void GM_UnlockFactoryLevelMax();

    /// World `worldID` (1 to 3), or none.
    WorldInfo* GetWorldInfo(int worldID) const;

    // The parts the worlds report to, installed as they come into being.
    void SetTaskInterface(IWorldTaskInterface* taskInterface) { taskInterface_ = taskInterface; }
    void SetFactoryWindowInterface(IFactoryWindowInterface* windows) { windowInterface_ = windows; }
    void SetGuide(IGuideProgressInterface* guide) { guide_ = guide; }
    IGuideProgressInterface* Guide() const { return guide_; }
    void SetAchievementFactory(AchievementFactory factory) { achievementFactory_ = std::move(factory); }

    void AddUnlockFactoryProgress();
    void AddUnlockWorldProgress();
    void ShowSupport(FactoryInfo* factoryInfo);
    void ShowUnlockShow(FactoryInfo* factoryInfo);
    std::unique_ptr<IAchievementRatioInterface> MakeAchievementManager(int worldID) const;
    /// Counts towards the achievements of the current world (the one in view), whichever
    /// world the counted work belongs to.
    void AddAchievementInfo(AchievementType type, int value);
    /// The tutorial's current step; None while there is no tutorial.
    GuideType CurrentGuideType() const;

private:
    FactoryInfo* FirstWorldFactory(int sortID) const;

    IWorldTaskInterface* taskInterface_ = nullptr;
    IFactoryWindowInterface* windowInterface_ = nullptr;
    IGuideProgressInterface* guide_ = nullptr;
    AchievementFactory achievementFactory_;
};

}  // namespace game
