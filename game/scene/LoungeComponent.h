#pragma once

#include "engine/scene/Node.h"
#include "game/economy/ILoungeView.h"
#include "game/economy/LoungeInfo.h"
#include "game/persistence/DataMonBehaviour.h"

namespace game {

/// A lounge's scenery, bound to its model: unlocked or locked scenery. Its rest seats
/// join later; until then the benches of its world find no seat and keep working.
class LoungeComponent : public DataMonBehaviour<LoungeInfo>, public ILoungeView {
public:
    LoungeInfo::LoungeType LoungeType = LoungeInfo::LoungeType::Lounge1;
    engine::Node* Unlock = nullptr;
    engine::Node* Lock = nullptr;

    LoungeInfo::LoungeType GetLoungeType() const override { return LoungeType; }
    void LoadData(LoungeInfo* loungeInfo) override { DataMonBehaviour<LoungeInfo>::LoadData(loungeInfo); }
    void InitData() override;
    void RefreshInfo() override { InitData(); }
    void ShowLevelInfo() override {}
    void OnUpdate() override {}
};

}  // namespace game
