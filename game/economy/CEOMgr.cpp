/*
 * Builds the buildings from config, hires them and turns their levels into additions per skill
 * type. A paid or free hire ends in CEOInfo::Upgrade, whose event leads back to RefreshAddition,
 * so the sums follow the levels once Init has subscribed. The saved hire counter sets the price of
 * building 0 and is matched against the hired buildings at start-up.
 */
#include "game/economy/CEOMgr.h"

#include <algorithm>
#include <cstdint>

#include "engine/runtime/Engine.h"
#include "game/config/ConfigManager.h"
#include "game/economy/FarmMgr.h"
#include "game/economy/OffLineManager.h"
#include "game/economy/PlayerManager.h"

namespace game {

namespace {

constexpr int kShownFarmID = 1;

}  // namespace

void CEOMgr::Init() {
    // Made first, since CheckCEOCount below reads the counter, which counts as 0 while this is
    // null.
    m_hireCount = std::make_unique<SaveIntData>("HireCEOCount", 0, EventEnum::None, SaveRange<int>::NotNegative());
    infoList.clear();
    if (const CEOConfig* table = ConfigManager::GetConfig<CEOConfig>())
        for (const CEOConfigInfo& record : table->tableList) infoList.push_back(std::make_unique<CEOInfo>(record));
    RefreshAddition();
    CheckCEOCount();
    // Init can run again; the flag keeps the handler from being registered twice.
    if (!subscribed_) {
        RegEvent(EventEnum::CEOUpgrade, &CEOMgr::CEOUpgrade);
        subscribed_ = true;
    }
}

float CEOMgr::GetTypeAddition(CEOSkillType type) const {
    auto it = additionDic.find(type);
    return it == additionDic.end() ? 0.0f : it->second;
}

// Building 3 costs 60. For building 0 the product would be 0, so the counter takes its place: 20
// at a count of 1.
int CEOMgr::GetHireCost(int buidingID) const { return 20 * (buidingID == 0 ? HireCount() : buidingID); }

bool CEOMgr::CanHire(int buidingID) const {
    return PlayerManager::Instance().GoldInterface().CheckEnoughCount(PrizeType::Diamond, GetHireCost(buidingID),
                                                                      false);
}

bool CEOMgr::HireCEO(CEOInfo* ceoInfo) {
    if (!ceoInfo) {
        ErrLog("HireCEO without a building");
        return false;
    }
    // A second hire would charge again and raise a hired building for free; a price
    // beyond the diamonds would leave them negative.
    if (ceoInfo->Lv() > 0) {
        WarnLog("building " + std::to_string(ceoInfo->refCEO->Index) + " is already hired");
        return false;
    }
    if (!CanHire(ceoInfo->refCEO->BuildingID)) return false;
    PlayerManager::Instance().GoldInterface().AddDiamond(-GetHireCost(ceoInfo->refCEO->BuildingID));
    // The hire price is already paid, so the step to level 1 runs free.
    return ceoInfo->Upgrade(true);
}

bool CEOMgr::HasCEOLock() const {
    for (const auto& info : infoList)
        if (info->Lv() <= 0) return true;
    return false;
}

bool CEOMgr::CanUnlockOrUpgrade() const {
    for (const auto& info : infoList) {
        if (info->Lv() > 0) {
            // CanUpgrade looks at the diamonds alone, so the maximum is tested separately.
            if (!info->IsMax() && info->CanUpgrade()) return true;
        } else if (CanHire(info->refCEO->BuildingID) && !info->IsLock()) {
            return true;
        }
    }
    return false;
}

CEOInfo* CEOMgr::GetInfo(int index) const {
    for (const auto& info : infoList)
        if (info->refCEO->Index == index) return info.get();
    return nullptr;
}

void CEOMgr::RefreshAddition() {
    // Zeroing first makes this a full recount, so repeated calls do not add the same skills twice.
    for (auto& [type, value] : additionDic) value = 0;
    for (const auto& info : infoList)
        for (const CEOSkillConfigInfo* skill : info->skillList)
            additionDic[skill->CEOSkillType] += info->GetSkillAddition(*skill);
    OffLineManager& offline = OffLineManager::Instance();
    // Without an AwayTime addition the cap is 300; an addition of 5 makes it 600.
    offline.MAXOFFLINETIME = static_cast<std::int64_t>(GetTypeAddition(CEOSkillType::AwayTime) * 60.0f + 300.0f);
    offline.OffTimeRewardMul = GetTypeAddition(CEOSkillType::AwayProfit) + 1.0f;
}

void CEOMgr::CheckCEOCount() {
    int hired = 0;
    for (const auto& info : infoList)
        if (info->Lv() > 0) ++hired;
    // A counter of 3 with one building hired gives two free hires; a counter at or below the hired
    // number changes nothing.
    const int missing = HireCount() - hired;
    if (missing < 1) return;
    for (int i = 0; i < missing; ++i) RandomHire(true);
    // Init follows CEOUpgrade only after this, so the new skills are summed here.
    RefreshAddition();
}

void CEOMgr::RandomHire(bool free) {
    std::vector<CEOInfo*> unhired;
    int weightSum = 0;
    for (const auto& info : infoList)
        if (info->Lv() <= 0) {
            unhired.push_back(info.get());
            weightSum += std::max(0, info->refCEO->Probability);
        }
    if (unhired.empty()) return;
    CEOInfo* chosen = unhired.front();
    // While the counter is 1 and the first building is unhired, that building is taken without a
    // draw.
    if (HireCount() != 1 || infoList.front()->Lv() > 0) {
        if (weightSum > 0) {
            // With weights 10, 30 and 60 and r = 35 the running sum goes 10, 40, so the second
            // building is chosen. Drawing from 1 upwards keeps a building of weight 0 from being
            // picked.
            const int r = DrawInRange(1, weightSum);
            int running = 0;
            for (CEOInfo* info : unhired) {
                running += std::max(0, info->refCEO->Probability);
                if (running >= r) {
                    chosen = info;
                    break;
                }
            }
        }
    }
    if (free) chosen->Upgrade(true);
    else HireCEO(chosen);
}

void CEOMgr::CEOUpgrade() { RefreshAddition(); }

int CEOMgr::RoadLevel() const {
    const FarmInfo* farm = FarmMgr::Instance().GetFramInfo(kShownFarmID);
    const FarmDecorationInfo* road = farm ? farm->GetDecorationInfo(FarmDecorationType::Road) : nullptr;
    return road ? road->Lv() : 0;
}

// The + 1 makes max itself drawable, as Range leaves out its upper end.
int CEOMgr::DrawInRange(int min, int max) { return engine::Engine::Current()->random().Range(min, max + 1); }

}  // namespace game
