#include "game/ui/main/UIMainFarm.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/economy/FarmInfo.h"
#include "game/economy/FarmMgr.h"
#include "game/economy/WorldManager.h"
#include "game/economy/windows/UIChangeScene.h"
#include "game/economy/windows/UIFarmerUpgrade.h"
#include "game/ui/UI.h"

namespace game {

void UIMainFarm::Awake() {
    BaseUI::Awake();
    RegEvent(EventEnum::DiamondChange, [this](const std::string&, int, int) { RefreshTip(); });
    RegEvent(EventEnum::FarmAIUpgrade, [this] { RefreshTip(); });
}

void UIMainFarm::OnShow(const UIArgs&) { RefreshTip(); }

void UIMainFarm::OnClick(const std::string& name) {
    if (name == "btnfactory") {
        UIChangeScene::PlayBattleType(BattleType::Factory);
        return;
    }
    if (name == "btnFarmer") {
        UI::Instance()->ShowForm<UIFarmerUpgrade>();
        return;
    }
    BaseUI::OnClick(name);
}

void UIMainFarm::RefreshTip() {
    const FarmInfo* farm = FarmMgr::Instance().GetFramInfo(kFarmID);
    const int n = farm ? farm->CanUpgradeCount() : 0;
    if (farmerTip) farmerTip->SetActive(n > 0);
    if (txtFramerTip) txtFramerTip->SetText(std::to_string(n));
}

}  // namespace game
