/*
 * Binds one achievement to a row and redraws it on demand. The layout delivers the data through
 * RefreshInfo, the window calls Refresh again on updates, and a click on btnGet runs Collect,
 * which redraws the row before opening the note.
 */
#include "game/goals/windows/UIAchievement_Child.h"

#include "engine/scene/Node.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/windows/WindowText.h"
#include "game/goals/AchievementInfo.h"
#include "game/goals/windows/UIAchievementComponent.h"
#include "game/ui/UI.h"
#include "game/util/ExtendMethod.h"

namespace game {

// The amount is shown as a total factor: a RewardCount of 0.5 is printed from 1.5.
std::string UIAchievement_Child::RewardText(const AchievementInfo& achievement) {
    return WindowText("Title_UIAchievement4", {engine::ToString(achievement.RewardCount() + 1.0f)});
}

void UIAchievement_Child::RefreshInfo(AchievementInfo* const& data, int) {
    info = data;
    Refresh();
}

void UIAchievement_Child::Refresh() {
    if (!info) return;
    const int target = info->ProductValue();
    ExtendMethod::SetText(lb_reward, RewardText(*info));
    ExtendMethod::SetText(lb_content, WindowText("Title_UIAchievement2", {std::to_string(target)}));
    ExtendMethod::SetText(lb_progress, std::to_string(info->CurrentValue()) + "/" + std::to_string(target));
    // The cast forces a fractional result: 10 of 40 gives 0.25. A target of zero or less shows a
    // full bar instead of dividing by it.
    if (slider) slider->SetValue(target > 0 ? static_cast<float>(info->CurrentValue()) / target : 1.0f);
    // While the reward waits, only the clickable button shows; at End the button gives way to
    // unActive and nd_GetReward; otherwise the disabled button and unActive show together.
    const AchievementProgressType state = info->AchievementProgress();
    if (btnGet) {
        ExtendMethod::SetActiveExpend(btnGet->node(), state != AchievementProgressType::End);
        btnGet->interactable = state == AchievementProgressType::WaitRewardGet;
    }
    if (unActive) ExtendMethod::SetActiveExpend(unActive, state != AchievementProgressType::WaitRewardGet);
    if (nd_GetReward) ExtendMethod::SetActiveExpend(nd_GetReward, state == AchievementProgressType::End);
}

bool UIAchievement_Child::Collect() {
    if (!info || !info->GetReward()) return false;
    Refresh();
    UI::Instance()->ShowForm<UIAchievementComponent>(RewardText(*info));
    return true;
}

void UIAchievement_Child::OnClick(const std::string& name) {
    if (name == "btnGet") {
        Collect();
        return;
    }
    BaseMonBehaviour::OnClick(name);
}

}  // namespace game
