#pragma once

#include "game/core/LogClass.h"
#include "game/persistence/SaveIntData.h"

namespace game {

class FarmAnimalInfo;
class FarmInfo;

/// A farm worker, its level saved under "Farm_{farmID}_AI_{index}_Lv" (0 = not hired).
/// Working at an animal it fills a box of that animal's cash in 60 seconds of work,
/// faster per level; the farm's diamond timer decides whether the box carries a
/// diamond. Work in progress is not saved.
class FarmAIInfo : public LogClass {
public:
    static constexpr int kMaxLevel = 10;

    FarmAIInfo(FarmInfo* farmInfo, int index);

    FarmInfo* farmInfo;
    int index;
    SaveIntData Level;
    float perAddSpeed = 0.2f;
    bool inWork = false;
    float curTime = 0;
    float workTime = 60;
    bool canGetDiamond = false;
    FarmAnimalInfo* curAnimalInfo = nullptr;

    int Lv() const { return Level.data(); }
    /// 1 + 0.2 × (level − 1): 1 at level 1, 2.8 at level 10.
    float GetSpeed() const;
    /// Diamonds for the next level: level + 1 once hired; hiring costs 0 for worker 1
    /// and 10 × index for the others.
    int GetCost() const;
    bool IsMax() const { return Lv() > kMaxLevel - 1; }
    /// The diamonds suffice (no message) and the level is below 10.
    bool CanUpgrade() const;
    /// Charges the cost (no balance check), raises the level and emits FarmAIUpgrade.
    void Upgrade();
    /// Assigns the animal and the working flag; leaving work clears the work done.
    void InWork(FarmAnimalInfo* animal, bool inWork);
    /// Work done over work needed, 0..1.
    float GetProgress() const;
    /// Whether the finished box carries a diamond; asking takes the mark away.
    bool CanRewardDiamond();
    /// Frame step: advances the work and delivers the box to the farm when it is full.
    void m_Update();
};

}  // namespace game
