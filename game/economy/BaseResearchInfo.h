#pragma once

#include <memory>
#include <string>

#include "game/config/PrizeType.h"
#include "game/config/UpgradeType.h"
#include "game/core/LogClass.h"
#include "game/economy/LevelInfo.h"

namespace game {

/// A levelled research item: its strength is its profit per level times its level.
/// The level line's key is the subclass's key followed by "_".
class BaseResearchInfo : public LogClass {
public:
    ~BaseResearchInfo() override = default;

    std::unique_ptr<game::LevelInfo> LevelInfo;
    UpgradeType ResearchType = UpgradeType::None;

    /// Profit × level.
    virtual float GetAddValue() const = 0;
    /// The price of the step up from `level`.
    virtual double GetLevelUpCost(int level) const = 0;
    virtual PrizeType GetCostType() const = 0;
    /// The localized description with the item's profit filled in.
    virtual std::string GetDesc() const = 0;

    int Level() const { return LevelInfo ? LevelInfo->Level() : 0; }

protected:
    BaseResearchInfo() = default;
    /// Creates the level line; called by the subclass once its record is stored.
    void CreateLevelInfo(const std::string& key, int maxLevel, PrizeType costType);
};

}  // namespace game
