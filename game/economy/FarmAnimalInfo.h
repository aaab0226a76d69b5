#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "game/config/FarmProduceConfig.h"
#include "game/core/LogClass.h"
#include "game/economy/FarmAnimalUpgradeInfo.h"
#include "game/economy/FarmAnimalUpgradeType.h"
#include "game/persistence/SaveDoubleData.h"
#include "game/persistence/SaveLongData.h"

namespace game {

class FarmInfo;

/// One farm animal. Its income is not configured per level: every upgrade moves it
/// relative to the whole game's gold per second, so the farm keeps pace with the
/// factories. Saved: the income figure "{FarmID}_FarmAnimal_{Index}_Cash" (always a
/// whole number), the start of the production cycle "{FarmID}_FarmAnimal_{Index}_LastTime"
/// (UTC seconds) and the two upgrade lines.
class FarmAnimalInfo : public LogClass {
public:
    FarmAnimalInfo(FarmInfo* farmInfo, const FarmProduceConfigInfo& row);

    FarmProduceConfigInfo refAnimal;
    SaveDoubleData m_income;
    SaveLongData m_lastTime;
    // The box factor is the decimal 1.8, so a box of income 1500 pays exactly 162000.
    double incomeMul = 1.8;
    float collectMinute = 1;   // minutes of a production cycle once hired
    float buildingMinute = 5;  // minutes of a cycle before that
    float minIncomeMul = 1.5f;
    float subIncomeMul = 1;
    // Once an animal is 1.5 times ahead of the factories, each upgrade adds 10 %.
    static constexpr double kIncomeStepFloor = 1.1;
    FarmInfo* farmInfo;
    std::map<FarmAnimalUpgradeType, std::unique_ptr<FarmAnimalUpgradeInfo>> upgradeDic;
    FarmAnimalUpgradeInfo* lvUpgrade = nullptr;

    double Income() const { return m_income.data(); }
    /// Stores the figure rounded to a whole number, halves to even.
    void SetIncome(double income);
    std::int64_t LastTime() const { return m_lastTime.data(); }
    void SetLastTime(std::int64_t time) { m_lastTime.SetValue(time); }
    /// The animal's level, that of the Lv line; 0 = not hired.
    int Lv() const { return lvUpgrade->Lv(); }

    /// The cash of one box: income × (collectMinute × 60) × incomeMul.
    double GetIncome() const;
    FarmAnimalUpgradeInfo* GetUpgradeInfo(FarmAnimalUpgradeType type) const;
    bool IsMax() const { return lvUpgrade->IsMax(); }
    bool CanUpgrade() const { return lvUpgrade->CanUpgrade(); }
    float GetCost() const { return lvUpgrade->GetCost(); }
    /// Upgrades the Lv line; hiring (level 1) also gives a Count line still at 0 one
    /// free level.
    void Upgrade(bool isFree);

    /// Animal kind k can be hired once world k has an unlocked factory.
    bool CanUnlock() const;
    /// Whether the pen is still closed: false once hired; otherwise by the road's length
    /// and the previous animal.
    bool IsLock() const;
    /// Fraction 0..1 of the current production cycle that has passed.
    float CheckProgress() const;
    /// Starts a production cycle now.
    void ResetTime();
    /// Restarts the cycle when `lv` > 0 (a level change of a producing animal).
    void CheckUpgrade(int lv);
    /// Moves the income figure after an upgrade: up to the factories' rate while they
    /// are ahead, else +50 % until 1.5 times ahead, then +10 %.
    void CheckIncome();

    /// UTC seconds since 1970, rounded half to even.
    static std::int64_t NowSeconds();

private:
    bool IsHired(FarmAnimalType type) const;
};

}  // namespace game
