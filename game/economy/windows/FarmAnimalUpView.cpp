/*
 * Shows one upgrade line of an animal and forwards a tap to it. Unlike the worker row, OnClick
 * does not call Refresh after an upgrade, so the row stays as it was until the list refreshes it.
 */
#include "game/economy/windows/FarmAnimalUpView.h"

#include "engine/scene/Node.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/FarmAnimalInfo.h"
#include "game/economy/FarmAnimalUpgradeInfo.h"
#include "game/economy/PlayerMessages.h"
#include "game/economy/windows/WindowText.h"
#include "game/ui/HoldRepeatButton.h"
#include "game/util/ExtendMethod.h"

namespace game {

void FarmAnimalUpView::SetInfo(FarmAnimalUpgradeInfo* line) {
    info = line;
    // The lambda captures the view, not the line, so a row given another line by SetInfo repeats
    // for that new one.
    if (auto* hold = btnUpgrade ? btnUpgrade->GetComponent<HoldRepeatButton>() : nullptr)
        hold->canRepeat = [this] { return info && !info->IsMax() && info->CanUpgrade(); };
    Refresh();
}

void FarmAnimalUpView::Refresh() {
    if (!info) return;
    // The level line opens once the pen has at least one animal.
    if (info->type == FarmAnimalUpgradeType::Lv) {
        const FarmAnimalUpgradeInfo* count = info->animalInfo->GetUpgradeInfo(FarmAnimalUpgradeType::Count);
        // A missing count line hides the row just as a count of 0 does. The widgets below are
        // still filled, so the row is up to date when it appears.
        ExtendMethod::SetActiveExpend(node(), count && count->Lv() > 0);
    } else {
        // Other lines are switched on explicitly, because the same row may have been hidden
        // earlier for a level line.
        ExtendMethod::SetActiveExpend(node(), true);
    }
    if (imgIcon) ExtendMethod::SetImage(imgIcon, info->GetIcon());
    ExtendMethod::SetText(txtName, WindowText(info->GetName()));
    ExtendMethod::SetText(txtDesc, WindowText(info->GetDesc(), {info->GetProfit()}));
    ExtendMethod::SetText(txtLv, "LV " + std::to_string(info->Lv()));
    ExtendMethod::SetText(txtCost, engine::ToString(info->GetCost()));
    const bool top = info->IsMax();
    if (imgLock) ExtendMethod::SetActiveExpend(imgLock, !info->CanUpgrade());
    if (imgMax) ExtendMethod::SetActiveExpend(imgMax, top);
    if (btnUpgrade) ExtendMethod::SetActiveExpend(btnUpgrade, !top);
}

void FarmAnimalUpView::OnClick(const std::string& name) {
    if (name == "btnUpgrade") {
        // At the top level the tap ends here, so it never reaches the message about missing
        // diamonds.
        if (!info || info->IsMax()) return;
        // The list refreshes through the upgrade event.
        if (info->CanUpgrade()) info->Upgrade(false);
        else PlayerMessages::Show(WindowText("DiamondNoEnough"));
        return;
    }
    BaseMonBehaviour::OnClick(name);
}

}  // namespace game
