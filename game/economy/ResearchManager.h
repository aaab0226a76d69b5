#pragma once

#include <memory>
#include <vector>

#include "game/config/UpgradeType.h"
#include "game/core/Singleton.h"
#include "game/economy/ResearchInfo.h"

namespace game {

/// The global research: one item per row of the research table.
class ResearchManager : public Singleton<ResearchManager> {
public:
    void Init() override;

    std::vector<std::unique_ptr<ResearchInfo>> researchList;

    /// The addition of the last item of that type; 0 when there is none.
    float GetAddition(UpgradeType type) const;
};

}  // namespace game
