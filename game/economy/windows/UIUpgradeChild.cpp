/*
 * Draws one research item as a row and buys its next level with currency or for a video. The list
 * hands the item over through RefreshInfo; after that Refresh redraws the whole row from info,
 * whether a purse event, a purchase or a finished video asked for it. OnClick changes the item
 * first and redraws only when the level-up succeeded.
 */
#include "game/economy/windows/UIUpgradeChild.h"

#include "engine/scene/Node.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/config/PrizeType.h"
#include "game/core/EnumNames.h"
#include "game/core/EventManager.h"
#include "game/economy/BaseResearchInfo.h"
#include "game/economy/BigNumber.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/windows/WindowText.h"
#include "game/platform/AdManager.h"
#include "game/util/ExtendMethod.h"

namespace game {

namespace {
void SetActive(engine::Node* node, bool active) {
    if (node) ExtendMethod::SetActiveExpend(node, active);
}
}  // namespace

std::string UIUpgradeChild::AdditionText(const BaseResearchInfo& item) {
    const float addition = item.GetAddValue();
    if (item.ResearchType == UpgradeType::AutoCollectTime || item.ResearchType == UpgradeType::SpeedTime)
        return WindowText("UpgradeTip_1", {engine::ToString(addition)});
    return (item.ResearchType == UpgradeType::UpgradeCost ? "-" : "+") + ExtendMethod::ToPercent(addition);
}

void UIUpgradeChild::Awake() {
    BaseMonBehaviour::Awake();
    // The amounts in the event are ignored, because Refresh asks the purse again. Both currencies
    // are followed since the item's cost type decides which one matters.
    RegEvent(EventEnum::GoldChange, [this](const std::string&, double, double) { Refresh(); });
    RegEvent(EventEnum::DiamondChange, [this](const std::string&, int, int) { Refresh(); });
}

void UIUpgradeChild::RefreshInfo(BaseResearchInfo* const& data, int) {
    info = data;
    Refresh();
}

void UIUpgradeChild::Refresh() {
    // A purse event can arrive before the row has been given an item.
    if (!info || !info->LevelInfo) return;
    const LevelInfo& line = *info->LevelInfo;
    const std::string type = EnumName(info->ResearchType);
    ExtendMethod::SetText(lb_level, "LEVEL " + std::to_string(line.Level()));
    ExtendMethod::SetText(lb_Title, WindowText(type + "_title"));
    if (image) ExtendMethod::SetImage(image, type + "_image");
    ExtendMethod::SetText(lb_Desc, info->GetDesc());
    ExtendMethod::SetText(lb_addition, AdditionText(*info));
    // The cast comes before the division to keep the fraction: level 3 of 12 gives 0.25, where
    // whole numbers would give 0. A MaxLevel of 0 shows a full bar instead of dividing by zero.
    if (slider) slider->SetValue(line.MaxLevel > 0 ? static_cast<float>(line.Level()) / line.MaxLevel : 1.0f);
    engine::Node* upgrade = btnUpgrade ? btnUpgrade->node() : nullptr;
    // At the top there is no next level to price, so both buttons give way to the over node and
    // the method ends before the cost is read.
    if (line.IsMaxLevel()) {
        SetActive(upgrade, false);
        SetActive(btnAds, false);
        SetActive(over, true);
        return;
    }
    SetActive(over, false);
    SetActive(upgrade, true);
    const double price = line.GetLevelUpCost();
    ExtendMethod::SetText(lb_prize, BigNumber(price).ToString());
    // The last argument false keeps this a silent question: it runs on each redraw and must not
    // raise the shortage message.
    const bool affordable =
        PlayerManager::Instance().GoldInterface().CheckEnoughCount(info->GetCostType(), price, false);
    if (btnUpgrade) btnUpgrade->interactable = affordable;
    SetActive(unactive, !affordable);
    // The video is offered only while the gold is short; an item with another cost type just shows
    // as unaffordable.
    SetActive(btnAds, info->GetCostType() == PrizeType::Gold && !affordable);
}

void UIUpgradeChild::OnClick(const std::string& name) {
    if (!info || !info->LevelInfo) return;
    if (name == "btnUpgrade") {
        if (info->LevelInfo->LevelUp(false)) Refresh();
        return;
    }
    if (name == "btnAds") {
        // Videos are for gold-priced items below their top only.
        if (info->GetCostType() != PrizeType::Gold || info->LevelInfo->IsMaxLevel()) return;
        // The row may be destroyed or given another item while the video plays. The reward
        // therefore goes to the item captured at the click, and the row is redrawn only if it
        // still exists and still shows that item. The item is held by plain pointer, so it has to
        // outlive the video.
        engine::Weak<UIUpgradeChild> self(this);
        BaseResearchInfo* item = info;
        AdManager::Instance()->ShowRewardAd(AdWatchType::UpGrade, std::function<void()>([self, item] {
                                                if (!item->LevelInfo->LevelUp(true)) return;
                                                UIUpgradeChild* row = self.Get();
                                                if (row && row->info == item) row->Refresh();
                                            }),
                                            false, true);
        return;
    }
    BaseMonBehaviour::OnClick(name);
}

}  // namespace game
