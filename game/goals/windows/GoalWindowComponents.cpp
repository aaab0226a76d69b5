/*
 * Describes the task and achievement windows and their entries to the template registry, so
 * templates can create them by name and fill their fields. Each registration gives the class name,
 * its base and the members a template may set. Nothing is created here; the function just has to
 * run before a template that uses these names is loaded.
 */
#include "game/goals/windows/GoalWindowComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/goals/windows/UIAchievement.h"
#include "game/goals/windows/UIAchievementComponent.h"
#include "game/goals/windows/UIAchievement_Child.h"
#include "game/goals/windows/UITask.h"
#include "game/goals/windows/UITask_Child.h"
#include "game/ui/list/LayoutComponent.h"

namespace game {

void RegisterGoalWindowComponents(engine::ComponentRegistry& registry) {
    // The quoted names are what templates refer to. Renaming a member leaves its text name as it
    // was, and changing the text breaks templates that use it.
    registry.Register<UITask_Child>("UITask_Child")
        .Base<BaseMonBehaviour>()
        .Field("lb_content", &UITask_Child::lb_content)
        .Field("nd_Slider", &UITask_Child::nd_Slider)
        .Field("lb_reward", &UITask_Child::lb_reward)
        .Field("btn_get", &UITask_Child::btn_get)
        .Field("unActive", &UITask_Child::unActive)
        .Field("goldIcon", &UITask_Child::goldIcon)
        .Field("diamondIcon", &UITask_Child::diamondIcon);
    registry.Register<UITask>("UITask")
        .Base<BaseUI>()
        .Field("normalTask", &UITask::normalTask)
        .Field("normalTask2", &UITask::normalTask2)
        .Field("loopTask", &UITask::loopTask);
    // lb_reward and lb_content also occur in UITask_Child; fields belong to the class being
    // registered, so the names don't clash.
    registry.Register<UIAchievement_Child>("UIAchievement_Child")
        .Base<BaseMonBehaviour>()
        .Field("lb_reward", &UIAchievement_Child::lb_reward)
        .Field("lb_content", &UIAchievement_Child::lb_content)
        .Field("lb_progress", &UIAchievement_Child::lb_progress)
        .Field("unActive", &UIAchievement_Child::unActive)
        .Field("btnGet", &UIAchievement_Child::btnGet)
        .Field("nd_GetReward", &UIAchievement_Child::nd_GetReward)
        .Field("slider", &UIAchievement_Child::slider);
    registry.Register<UIAchievement>("UIAchievement")
        .Base<BaseUI>()
        .Field("layoutComponent", &UIAchievement::layoutComponent);
    // Has BaseUI as its base, like the two windows, and not BaseMonBehaviour like the _Child
    // entries.
    registry.Register<UIAchievementComponent>("UIAchievementComponent")
        .Base<BaseUI>()
        .Field("lb_reward", &UIAchievementComponent::lb_reward);
}

}  // namespace game
