#pragma once

#include <string>
#include <vector>

#include "game/ui/BaseUI.h"

namespace game {

class AchievementInfo;
class LayoutComponent;
class UIAchievement_Child;

/// The achievements of the current world, one UIAchievement_Child row each.
class UIAchievement : public BaseUI {
public:
    static std::string getPath() { return "UI/UIAchievement"; }

    LayoutComponent* layoutComponent = nullptr;

    void OnShow(const UIArgs& args) override;
    void OnUpdate() override;

    /// The current world's achievements in table order; none without a world.
    static std::vector<AchievementInfo*> Items();
    void RefreshList();
    /// The rows on show, in list order.
    const std::vector<UIAchievement_Child*>& Rows() const { return rows_; }

private:
    std::vector<UIAchievement_Child*> rows_;
};

}  // namespace game
