#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/config/CEOSkillType.h"
#include "game/core/Singleton.h"
#include "game/economy/CEOInfo.h"
#include "game/persistence/SaveIntData.h"

namespace game {

/// The farm buildings and the summed strength of their skills by type (the
/// additions): offline time and profit, factory level-up prices, factory and lounge
/// profits and the wait of the sixth factory read them. The offline figures are
/// pushed into OffLineManager whenever the additions change.
class CEOMgr : public Singleton<CEOMgr> {
public:
    /// Loads the hire counter, one building per record of the building table, the
    /// additions, reconciles the hire counter and follows CEOUpgrade for the process.
    void Init() override;

    std::unique_ptr<SaveIntData> m_hireCount;  // "HireCEOCount"
    std::vector<std::unique_ptr<CEOInfo>> infoList;
    std::map<CEOSkillType, float> additionDic;

    /// The summed addition of that skill type; 0 for a type no building carries.
    float GetTypeAddition(CEOSkillType type) const;
    /// Diamonds: 20 × buidingID, or 20 × the hire counter for building 0.
    int GetHireCost(int buidingID) const;
    bool CanHire(int buidingID) const;
    /// Pays the hire price and takes the building to level 1. False, charging nothing,
    /// for a building already hired or a price the diamonds do not cover.
    bool HireCEO(CEOInfo* ceoInfo);
    bool HasCEOLock() const;
    /// Some hired building can be upgraded, or some unhired one is affordable and open.
    bool CanUnlockOrUpgrade() const;
    /// The building whose record Index is `index`, or none.
    CEOInfo* GetInfo(int index) const;

    /// Sums the additions anew and pushes the offline cap and factor.
    void RefreshAddition();
    /// Hires for free as many buildings as the saved counter is ahead of the hired ones.
    void CheckCEOCount();
    /// Hires one unhired building drawn by weight (the first one while the counter is 1).
    void RandomHire(bool free);
    /// CEOUpgrade handler.
    void CEOUpgrade();

    /// The level of the road of the farm the scene shows (farm 1); 0 without a farm.
    int RoadLevel() const;

private:
    int HireCount() const { return m_hireCount ? m_hireCount->data() : 0; }
    /// A whole number drawn uniformly from [min, max] by the engine's random source.
    static int DrawInRange(int min, int max);

    bool subscribed_ = false;
};

}  // namespace game
