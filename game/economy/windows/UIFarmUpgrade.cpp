/*
 * One window serves two kinds of purchase, and upgradeType picks between a building path and an
 * animal path for drawing, paying and the hold-to-repeat check. Opening copies the argument into
 * the window's fields, and everything after that works from those fields until closing clears
 * them. A click on the hire button checks the level cap and the price, buys, and then redraws from
 * the changed data.
 */
#include "game/economy/windows/UIFarmUpgrade.h"

#include "engine/scene/Node.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Rounding.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EnumNames.h"
#include "game/economy/CEOInfo.h"
#include "game/economy/CEOMgr.h"
#include "game/economy/FarmAnimalInfo.h"
#include "game/economy/PlayerMessages.h"
#include "game/economy/windows/WindowText.h"
#include "game/ui/HoldRepeatButton.h"
#include "game/util/ExtendMethod.h"

namespace game {

namespace {

std::string LevelText(int level) { return "LV " + std::to_string(level); }

void ShowNoDiamonds() { PlayerMessages::Show(WindowText("DiamondNoEnough")); }

}  // namespace

bool UIFarmUpgrade::CheckArgs(const UIArgs& args) {
    const FarmUpgradeInfo* info = UIArg<FarmUpgradeInfo>(args);
    if (!info) {
        ErrLog("UIFarmUpgrade does not open: the argument is not a FarmUpgradeInfo");
        return false;
    }
    // Only the pointer that belongs to the chosen type is required; the other one may be null.
    if (info->upgradeType == FarmUpgradeType::Building ? !info->ceoInfo : !info->farmAnimalInfo) {
        ErrLog("UIFarmUpgrade does not open: no building or animal given");
        return false;
    }
    return true;
}

void UIFarmUpgrade::OnShow(const UIArgs& args) {
    const FarmUpgradeInfo* info = UIArg<FarmUpgradeInfo>(args);
    if (!info) return;
    upgradeType = info->upgradeType;
    ceoInfo = info->ceoInfo;
    upgradeAction = info->upgradeAction;
    animalView = info->farmAnimalView;
    animalInfo = info->farmAnimalInfo;
    lvCount = 0;
    // The check reads the window's fields each time it is asked, so a held button stops as soon as
    // the next purchase is capped, locked or too dear.
    if (auto* hold = btnHire ? btnHire->GetComponent<HoldRepeatButton>() : nullptr)
        hold->canRepeat = [this] { return CanPayNext(); };
    Refresh();
}

bool UIFarmUpgrade::CanPayNext() const {
    if (upgradeType == FarmUpgradeType::Animals)
        return animalInfo && !animalInfo->IsMax() && animalInfo->CanUnlock() && animalInfo->CanUpgrade();
    if (!ceoInfo || ceoInfo->IsMax()) return false;
    // A building at level 0 is not hired yet, so its price check goes through CEOMgr; from level 1
    // on the building answers for its own upgrade.
    return ceoInfo->Lv() > 0 ? ceoInfo->CanUpgrade() : CEOMgr::Instance().CanHire(ceoInfo->refCEO->BuildingID);
}

void UIFarmUpgrade::OnClose() {
    ceoInfo = nullptr;
    animalInfo = nullptr;
    animalView = nullptr;
    lvCount = 0;
}

void UIFarmUpgrade::Refresh() {
    if (upgradeType == FarmUpgradeType::Building) ShowBuilding();
    else ShowAnimal();
}

std::string UIFarmUpgrade::SkillText(const CEOInfo& building) {
    std::string lines;
    for (const CEOSkillConfigInfo* skill : building.skillList) {
        if (!skill) continue;
        float addition = building.GetSkillAddition(*skill);
        // Additions other than AwayTime are fractions shown as percentages: 0.25 becomes 25 and
        // reads "+25". AwayTime keeps its own unit. A negative number already carries its sign, so
        // only the plus is added.
        if (skill->CEOSkillType != CEOSkillType::AwayTime) addition *= 100;
        const std::string number = (addition >= 0 ? "+" : "") + engine::ToString(addition);
        if (!lines.empty()) lines += "\n";
        lines += WindowText(skill->Desc, {number});
    }
    return lines;
}

void UIFarmUpgrade::ShowBuilding() {
    if (!ceoInfo) return;
    ExtendMethod::SetText(txtLv, LevelText(ceoInfo->Lv()));
    ExtendMethod::SetText(txtTitle, WindowText(ceoInfo->GetName()));
    if (imgIcon) ExtendMethod::SetImage(imgIcon, ceoInfo->GetCEOIcon());
    ExtendMethod::SetText(txtDesc, WindowText(ceoInfo->refCEO->Desc));
    ExtendMethod::SetText(txtSkillDesc, SkillText(*ceoInfo));
    // The cap is tested first, so a building at its top level shows "Max" and no price is asked
    // for. Level 0 shows the hire cost, any other level the upgrade cost.
    if (ceoInfo->IsMax()) ExtendMethod::SetText(txtCost, "Max");
    else if (ceoInfo->Lv() == 0)
        ExtendMethod::SetText(txtCost, std::to_string(CEOMgr::Instance().GetHireCost(ceoInfo->refCEO->BuildingID)));
    else ExtendMethod::SetText(txtCost, engine::ToString(ceoInfo->GetCost()));
    if (btnHire) ExtendMethod::SetActiveExpend(btnHire, !ceoInfo->IsMax());
}

void UIFarmUpgrade::ShowAnimal() {
    if (!animalInfo) return;
    ExtendMethod::SetText(txtLv, LevelText(animalInfo->Lv()));
    ExtendMethod::SetText(txtTitle, WindowText("Ani_" + EnumName(animalInfo->refAnimal.AnimalType)));
    if (imgIcon) ExtendMethod::SetImage(imgIcon, animalInfo->refAnimal.IconStr);
    ExtendMethod::SetText(txtDesc, WindowText(animalInfo->refAnimal.Desc));
    // An animal that cannot be unlocked yet gets a text built on its Index instead of its income,
    // and no hire button.
    const bool canHire = animalInfo->CanUnlock();
    // Income is rounded to a whole number with halves going to the even side, so 2.5 shows as 2
    // and 3.5 as 4.
    if (canHire)
        ExtendMethod::SetText(txtSkillDesc,
                              WindowText("AniDesc_1", {engine::ToString(engine::RoundToEven(animalInfo->GetIncome())),
                                                       engine::ToString(animalInfo->collectMinute)}));
    else ExtendMethod::SetText(txtSkillDesc, WindowText("AniDesc_2", {std::to_string(animalInfo->refAnimal.Index)}));
    ExtendMethod::SetText(txtCost, animalInfo->IsMax() ? std::string("Max") : engine::ToString(animalInfo->GetCost()));
    if (btnHire) ExtendMethod::SetActiveExpend(btnHire, canHire && !animalInfo->IsMax());
}

void UIFarmUpgrade::OnClick(const std::string& name) {
    if (name == "btnHire") {
        if (upgradeType == FarmUpgradeType::Animals) HireAnimal();
        else HireBuilding();
        return;
    }
    BaseUI::OnClick(name);
}

void UIFarmUpgrade::HireAnimal() {
    if (!animalInfo || animalInfo->IsMax() || !animalInfo->CanUnlock()) return;
    // The cap and the lock have been ruled out above, so a refusal here is reported to the player
    // as a lack of diamonds.
    if (!animalInfo->CanUpgrade()) return ShowNoDiamonds();
    animalInfo->Upgrade(false);
    // The level is read after the purchase: going from 0 to 1 is a hire and falls through to the
    // close below, while 2 or more is an upgrade that leaves the window open for the next one.
    if (animalInfo->Lv() >= 2) {
        ++lvCount;
        Refresh();
        return;
    }
    // Just hired: the pen opens in the scene and the window gives way to it.
    Refresh();
    CloseForm();
}

void UIFarmUpgrade::HireBuilding() {
    if (!ceoInfo || ceoInfo->IsMax()) return;
    CEOMgr& buildings = CEOMgr::Instance();
    // Hiring and upgrading are paid through different calls, and each is preceded by its own price
    // check, matching the split in CanPayNext.
    if (ceoInfo->Lv() > 0) {
        if (!ceoInfo->CanUpgrade()) return ShowNoDiamonds();
        ceoInfo->Upgrade(false);
    } else {
        if (!buildings.CanHire(ceoInfo->refCEO->BuildingID)) return ShowNoDiamonds();
        buildings.HireCEO(ceoInfo);
    }
    Refresh();
    // The opener's callback runs after both a hire and an upgrade, once the building has changed
    // and the window has been redrawn. It is optional, and a refused purchase never reaches it.
    if (upgradeAction) upgradeAction();
}

}  // namespace game
