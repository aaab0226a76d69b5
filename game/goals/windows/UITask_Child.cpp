/*
 * Draws one task row and plays its change to the next task. SetTaskInfo resets the row and binds a
 * chain, and Refresh redraws from that chain. Collect takes the reward, launches the flying
 * effect, then advances the chain and either slides the row or redraws it in place. The sliding
 * flag tells the window when to leave the row alone.
 */
#include "game/goals/windows/UITask_Child.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/EnumNames.h"
#include "game/economy/BigNumber.h"
#include "game/economy/windows/WindowText.h"
#include "game/goals/ChainTaskInfo.h"
#include "game/ui/IEffectInterface.h"
#include "game/ui/UI.h"
#include "game/ui/UICanvas.h"
#include "game/ui/effect/UIEffect.h"
#include "game/util/ExtendMethod.h"

namespace game {

std::string UITask_Child::ContentText(const TaskInfo& task) {
    const double target = task.CompleteValue();
    std::string value;
    switch (task.TaskType()) {
        case TaskType::EarnGold:
        case TaskType::CostGold: value = BigNumber(target).ToString(); break;
        // Partial minutes are dropped: a target of 150 becomes 2.
        case TaskType::PlayerGame: value = engine::ToString(std::floor(target / 60.0)); break;
        default: value = engine::ToString(target); break;
    }
    return WindowText("Task_" + EnumName(task.TaskType()), {value});
}

void UITask_Child::SetTaskInfo(ChainTaskInfo* info) {
    // A slide cut short by the window closing leaves the row where it stopped.
    StopRoutine(std::string(kSlideRoutine));
    // A stopped routine cannot clear the flag itself; left true, it would make the window skip
    // this row on later refreshes.
    sliding_ = false;
    ExtendMethod::SetLocalPositionX(node(), 0);
    taskInfo = info;
    Refresh();
}

void UITask_Child::Refresh() {
    if (!taskInfo) return;
    ExtendMethod::SetText(lb_content, ContentText(*taskInfo));
    ExtendMethod::SetText(lb_reward, engine::ToString(taskInfo->RewardCount()));
    const bool gold = taskInfo->TaskRewardType() == TaskRewardType::Gold;
    if (goldIcon) ExtendMethod::SetActiveExpend(goldIcon, gold);
    if (diamondIcon) ExtendMethod::SetActiveExpend(diamondIcon, !gold);
    const bool collectable = taskInfo->TaskProgressType() == TaskProgressType::WaitRewardGet;
    if (btn_get) btn_get->interactable = collectable;
    if (unActive) ExtendMethod::SetActiveExpend(unActive, !collectable);
    const double target = taskInfo->CompleteValue();
    // A target of zero or less counts as full, which avoids the division.
    if (nd_Slider) nd_Slider->SetValue(target > 0 ? static_cast<float>(taskInfo->CurrentValue() / target) : 1.0f);
}

bool UITask_Child::Collect() {
    if (!taskInfo || !taskInfo->GetReward()) return false;
    // Must run before ChangeNewTask, since it reads the reward type from taskInfo and the chain
    // may then hold a different task.
    FlyReward();
    // An inactive row, or a chain that did not move on, is redrawn without a slide.
    if (taskInfo->ChangeNewTask() && node()->activeInHierarchy())
        StartRoutine(SlideToNext(), std::string(kSlideRoutine));
    else Refresh();
    return true;
}

void UITask_Child::OnClick(const std::string& name) {
    if (name == "btn_get" || name == "btnCollect") {
        Collect();
        return;
    }
    BaseMonBehaviour::OnClick(name);
}

void UITask_Child::FlyReward() {
    UI* ui = UI::Existing();
    UIEffect* effect = ui ? ui->GetForm<UIEffect>() : nullptr;
    IEffectInterface* counters = ui ? ui->EffectInterface() : nullptr;
    BaseUI* window = node()->GetComponentInParent<BaseUI>();
    // The effect is decoration only: the reward is already paid, so a missing form, counter or
    // canvas just skips it.
    if (!effect || !counters || !window || !window->uiCanvas || !window->uiCanvas->canvas) return;
    const engine::Vector3 start = window->uiCanvas->canvas->WorldToScreenPoint(node()->position());
    if (taskInfo->TaskRewardType() == TaskRewardType::Gold)
        effect->ShowGoldEffect(start, counters->GoldEffectScreenPoint());
    else effect->ShowDiamondEffect(start, counters->DiamondEffectScreenPoint());
}

engine::Routine UITask_Child::SlideX(float from, float to) {
    float t = 0;
    while (t < kSlideSeconds) {
        // Time advances before the position is set, so the final pass lands exactly on the end.
        // From 0 to 500 in 0.5 s, a first frame of 0.1 s gives x = 100; a t of 0.58 is capped to 1
        // and gives 500.
        t += engine::Time::deltaTime();
        ExtendMethod::SetLocalPositionX(node(), from + (to - from) * std::min(t / kSlideSeconds, 1.0f));
        co_await engine::NextFrame{};
    }
}

engine::Routine UITask_Child::SlideToNext() {
    sliding_ = true;
    co_await SlideX(node()->localPosition().x, kSlideX);
    // The row jumps to the opposite side and changes its text there, so the old task leaves on one
    // side and the new one enters from the other.
    ExtendMethod::SetLocalPositionX(node(), -kSlideX);
    Refresh();
    // Cleared before the slide back in, because the row now shows the new task and may be
    // refreshed while it moves.
    sliding_ = false;
    co_await SlideX(-kSlideX, 0);
}

}  // namespace game
