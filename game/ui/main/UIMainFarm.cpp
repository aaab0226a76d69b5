/*
 * Runs the farm scene's bar and its badge. Showing the window and the DiamondChange and
 * FarmAIUpgrade events all end in RefreshTip, which asks the farm for a new count, so no count is
 * stored here that could grow stale. A click is offered to the button table first and reaches
 * BaseUI only when the table does not take it.
 */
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

const WindowButtons<UIMainFarm>& UIMainFarm::Buttons() {
    static const WindowButtons<UIMainFarm> buttons = {{"btnfactory", &UIMainFarm::PressFactory},
                                                      {"btnFarmer", &UIMainFarm::PressFarmer}};
    return buttons;
}

void UIMainFarm::OnClick(const std::string& name) {
    if (!Buttons().Press(*this, name)) BaseUI::OnClick(name);
}

void UIMainFarm::PressFactory() { UIChangeScene::PlayBattleType(BattleType::Factory); }

void UIMainFarm::PressFarmer() { UI::Instance()->ShowForm<UIFarmerUpgrade>(); }

void UIMainFarm::RefreshTip() {
    const FarmInfo* farm = FarmMgr::Instance().GetFramInfo(kFarmID);
    // Without a farm the count is 0, which hides the badge while its label still gets "0".
    const int n = farm ? farm->CanUpgradeCount() : 0;
    if (farmerTip) farmerTip->SetActive(n > 0);
    if (txtFramerTip) txtFramerTip->SetText(std::to_string(n));
}

}  // namespace game
