/*
 * Shows one farm worker as a row and upgrades it on a tap or while the button is held. SetInfo
 * must supply the worker first; Refresh then rewrites every widget from it and does nothing while
 * there is none. The row refreshes itself after each upgrade.
 */
#include "game/economy/windows/FarmAIUpgradeView.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/FarmAIInfo.h"
#include "game/economy/PlayerMessages.h"
#include "game/economy/windows/WindowText.h"
#include "game/ui/HoldRepeatButton.h"
#include "game/util/ExtendMethod.h"

namespace game {

std::string FarmAIUpgradeView::SpeedText(const FarmAIInfo& worker) {
    if (worker.Lv() <= 0) return "--";
    // A speed of 1.2 with a step of 0.1 reads "120%" followed by a green "(+10%)"; at the top
    // level the step is left out.
    std::string text = engine::Format(worker.GetSpeed(), "0%");
    if (!worker.IsMax()) text += "<color=#05c309>(+" + engine::Format(worker.perAddSpeed, "0%") + ")</color>";
    return text;
}

void FarmAIUpgradeView::SetInfo(FarmAIInfo* worker) {
    info = worker;
    // The condition reads info at each call, so it follows a later SetInfo and ends the repeat at
    // the top level or when CanUpgrade fails.
    if (auto* hold = btnUpgrade ? btnUpgrade->GetComponent<HoldRepeatButton>() : nullptr)
        hold->canRepeat = [this] { return info && !info->IsMax() && info->CanUpgrade(); };
    Refresh();
}

void FarmAIUpgradeView::Refresh() {
    if (!info) return;
    const bool hired = info->Lv() > 0;
    if (imgIcon) ExtendMethod::SetImage(imgIcon, fmt::format("farmer_{:02d}", info->index));
    ExtendMethod::SetText(txtName, WindowText("FarmAI_1", {std::to_string(info->index)}));
    ExtendMethod::SetText(txtDesc, WindowText("FarmAI_2", {"\n" + SpeedText(*info)}));
    ExtendMethod::SetText(txtLv, hired ? "LV " + std::to_string(info->Lv()) : std::string("-"));
    ExtendMethod::SetText(txtBtn, WindowText(hired ? "Title_UIFarmAnimalUp5" : "Title_UIFarmAnimalUp6"));
    if (imgLock) ExtendMethod::SetActiveExpend(imgLock, !info->CanUpgrade());
    const int cost = info->GetCost();
    ExtendMethod::SetText(txtCost, cost == 0 ? WindowText("Free") : std::to_string(cost));
    if (imgMax) ExtendMethod::SetActiveExpend(imgMax, info->IsMax());
    if (btnUpgrade) ExtendMethod::SetActiveExpend(btnUpgrade, !info->IsMax());
}

void FarmAIUpgradeView::OnClick(const std::string& name) {
    if (name == "btnUpgrade") {
        if (!info) return;
        if (info->CanUpgrade()) {
            info->Upgrade();
            Refresh();
        } else {
            PlayerMessages::Show(WindowText("DiamondNoEnough"));
        }
        return;
    }
    BaseMonBehaviour::OnClick(name);
}

}  // namespace game
