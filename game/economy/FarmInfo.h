#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/config/FarmAnimalType.h"
#include "game/config/FarmProduceConfig.h"
#include "game/core/LogClass.h"
#include "game/economy/FarmAIInfo.h"
#include "game/economy/FarmAnimalInfo.h"
#include "game/economy/FarmDecorationInfo.h"
#include "game/economy/FarmDecorationType.h"
#include "game/persistence/SaveDoubleData.h"

namespace game {

/// One farm: an animal per kind, the five decorations, three workers and the saved
/// totals of delivered, not yet collected rewards ("Farm_{farmID}_Reward_Cash",
/// "Farm_{farmID}_Reward_Diamond"). A diamond goes out with a box at most every 120
/// seconds of play; that timer starts at 0 with every run.
class FarmInfo : public LogClass {
public:
    explicit FarmInfo(int farmID);

    int farmID;
    std::map<FarmAnimalType, std::unique_ptr<FarmAnimalInfo>> animalDic;
    std::map<FarmDecorationType, std::unique_ptr<FarmDecorationInfo>> decorationDic;
    int maxAICount = 3;
    std::vector<std::unique_ptr<FarmAIInfo>> aiInfoList;  // workers 1, 2, 3
    SaveDoubleData rewardCash;
    SaveDoubleData rewardDiamond;
    float curDiamondTime = 0;
    float rewardDiamondTime = 120;

    /// Adds the row's animal ("Repeat type" warns of a second row of one kind); a hired
    /// animal goes to the first hired worker that has none.
    void InitAnimal(const FarmProduceConfigInfo& row);

    FarmAnimalInfo* GetAnimalInfo(FarmAnimalType type) const;
    FarmDecorationInfo* GetDecorationInfo(FarmDecorationType type) const;
    /// The worker at list position 0 to 2; none beyond.
    FarmAIInfo* GetAIInfo(int index) const;

    /// Frame step: every worker, then the diamond timer.
    void m_Update();
    /// Adds to the saved totals; collecting adds the negative amounts.
    void AddReward(double cash, double diamond);
    /// The cash of one box from every animal together.
    double GetTotalIncome() const;
    /// The animal (decoration) is below level `lv`. A kind the farm does not have is
    /// reported as an error and answers false.
    bool CheckAnimalLv(FarmAnimalType type, int lv) const;
    bool CheckDecorationLv(FarmDecorationType type, int lv) const;
    /// Workers that can be hired or upgraded now.
    int CanUpgradeCount() const;
    /// Debug command: every decoration, animal line and worker of the farm and every farm
    /// building at its maximum, free.
    void GM_FarmMax();
};

}  // namespace game
