#pragma once

#include <string>
#include <vector>

#include "game/config/CEOConfig.h"
#include "game/config/CEOSkillConfig.h"
#include "game/core/LogClass.h"
#include "game/persistence/SaveIntData.h"

namespace game {

/// One farm building: hired for diamonds, then upgraded up to level 5. Its skills
/// add their strength times the level to the figures they modify (CEOMgr sums them).
class CEOInfo : public LogClass {
public:
    static constexpr int kMaxLevel = 5;

    /// Saved under "CEOLv_" + the record's Index, level 0 = not hired.
    explicit CEOInfo(const CEOConfigInfo& refCEO);

    const CEOConfigInfo* refCEO;
    SaveIntData m_lv;
    /// For each skill type of the building, the first skill record of that type.
    std::vector<const CEOSkillConfigInfo*> skillList;

    int Lv() const { return m_lv.data(); }
    /// Diamonds of the next upgrade: Cost + 2 × level − 2.
    double GetCost() const;
    /// The diamonds suffice for GetCost() (no message).
    bool CanUpgrade() const;
    bool IsMax() const { return Lv() >= kMaxLevel; }
    /// One level up, paying GetCost() in diamonds unless `free`; emits CEOUpgrade.
    /// False, charging nothing, at the maximum or when the diamonds do not suffice.
    bool Upgrade(bool free);
    /// The skill's Add × the building's level.
    float GetSkillAddition(const CEOSkillConfigInfo& refSkill) const;
    const std::string& GetName() const { return refCEO->BuildingName; }
    /// "iconBuiliding" + (BuildingID + 1) as two digits: iconBuiliding01 for building 0.
    std::string GetCEOIcon() const;
    /// Whether the farm road is still too short to offer this unhired building.
    bool IsLock() const;
};

}  // namespace game
