/*
 * Fills the achievement window from the current world and keeps its rows up to date. Showing the
 * window hands the achievements to the layout component and then caches the row objects found
 * under its content. Each update only refreshes those cached rows, so the list itself is rebuilt
 * by RefreshList alone.
 */
#include "game/goals/windows/UIAchievement.h"

#include "engine/scene/Node.h"
#include "engine/ui/ScrollRect.h"
#include "game/economy/WorldManager.h"
#include "game/goals/AchievementManager.h"
#include "game/goals/windows/UIAchievement_Child.h"
#include "game/ui/list/LayoutComponent.h"

namespace game {

std::vector<AchievementInfo*> UIAchievement::Items() {
    std::vector<AchievementInfo*> items;
    // The pointers are borrowed: AchievementIDList keeps ownership, so they must not outlive its
    // entries.
    if (const AchievementManager* achievements = AchievementManager::Of(WorldManager::Instance().CurrentWorldInfo))
        for (const auto& achievement : achievements->AchievementIDList) items.push_back(achievement.get());
    return items;
}

void UIAchievement::OnUpdate() {
    // Work cycles go on while the window is open: the rows follow their progress.
    for (UIAchievement_Child* row : rows_) row->Refresh();
}

void UIAchievement::OnShow(const UIArgs&) {
    RefreshList();
    if (layoutComponent)
        if (auto* scroll = layoutComponent->node()->GetComponent<engine::ScrollRect>())
            scroll->SetVerticalNormalizedPosition(1);
}

void UIAchievement::RefreshList() {
    if (!layoutComponent) {
        ErrLog("no layoutComponent; the achievements are not shown");
        return;
    }
    // Rows are gathered after SetData so that the cache reflects the new list; without content it
    // becomes empty and OnUpdate has nothing to refresh.
    layoutComponent->SetData(Items());
    rows_ = layoutComponent->content ? layoutComponent->content->node()->GetComponentsInChildren<UIAchievement_Child>()
                                     : std::vector<UIAchievement_Child*>{};
}

}  // namespace game
