/*
 * Holds the saved level of one building and derives price, skill strength and lock state from it
 * and the config record. Upgrade checks the maximum, then the diamonds, pays, raises the level and
 * emits the event on which CEOMgr sums the additions again. Hiring reuses it with `free` set.
 */
#include "game/economy/CEOInfo.h"

#include <fmt/format.h>

#include "game/config/ConfigManager.h"
#include "game/core/EventManager.h"
#include "game/economy/CEOMgr.h"
#include "game/economy/DiamondCount.h"
#include "game/economy/PlayerManager.h"

namespace game {

// Keeps pointers to the building record and its skill records, so the config tables must outlive
// this object.
CEOInfo::CEOInfo(const CEOConfigInfo& refCEO)
    : refCEO(&refCEO),
      m_lv("CEOLv_" + std::to_string(refCEO.Index), 0, EventEnum::None, SaveRange<int>::NotNegative()) {
    logName = "CEOLv_" + std::to_string(refCEO.Index);
    const CEOSkillConfig* skills = ConfigManager::GetConfig<CEOSkillConfig>();
    for (CEOSkillType type : refCEO.SkillTypeList) {
        const CEOSkillConfigInfo* skill = skills ? skills->GetSkillInfo(type) : nullptr;
        if (skill) skillList.push_back(skill);
        else WarnLog("no skill record of type " + EnumName(type) + "; the building goes without it");
    }
}

// A Cost of 10 gives 10 at level 1 and 16 at level 4.
double CEOInfo::GetCost() const { return refCEO->Cost + 2.0 * Lv() - 2.0; }

bool CEOInfo::CanUpgrade() const {
    return PlayerManager::Instance().GoldInterface().CheckEnoughCount(PrizeType::Diamond, GetCost(), false);
}

bool CEOInfo::Upgrade(bool free) {
    // The windows stop at the maximum; a level beyond it would count its skills again.
    if (IsMax()) {
        WarnLog("level is Max");
        return false;
    }
    if (!free) {
        if (!CanUpgrade()) return false;
        PlayerManager::Instance().GoldInterface().AddDiamond(ToDiamondCount(-GetCost()));
    }
    // The level has to change before the event, because CEOMgr's handler reads it while summing.
    m_lv.SetValue(Lv() + 1);
    EventManager::Instance().EmitEvent(EventEnum::CEOUpgrade);
    return true;
}

float CEOInfo::GetSkillAddition(const CEOSkillConfigInfo& refSkill) const {
    return refSkill.Add * static_cast<float>(Lv());
}

std::string CEOInfo::GetCEOIcon() const { return fmt::format("iconBuiliding{:02d}", refCEO->BuildingID + 1); }

bool CEOInfo::IsLock() const {
    if (Lv() > 0) return false;
    const int road = CEOMgr::Instance().RoadLevel();
    // The Index picks the road level needed: 200 is locked at road 5 and open at 6.
    switch (refCEO->Index) {
        case 100: return road < 3;
        case 200: return road < 6;
        case 300: return road < 8;
        case 400: return road < 9;
        default: return false;
    }
}

}  // namespace game
