#pragma once

#include <memory>
#include <vector>

#include "game/config/UpgradeType.h"
#include "game/core/LogClass.h"
#include "game/economy/ResearchWorldInfo.h"

namespace game {

/// One world's research: one item per row of the upgrade table.
class ResearchWorldManager : public LogClass {
public:
    explicit ResearchWorldManager(int worldID);

    int WorldID;
    std::vector<std::unique_ptr<ResearchWorldInfo>> researchList;

    /// The addition of the last item of that type; 0 when there is none.
    float GetAddition(UpgradeType type) const;
    /// The last item of that type, or none.
    ResearchWorldInfo* GetResearchInfo(UpgradeType type) const;
};

}  // namespace game
