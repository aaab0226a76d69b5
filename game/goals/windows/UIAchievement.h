#pragma once

#include <string>
#include <vector>

#include "game/ui/BaseUI.h"

namespace game {

class AchievementInfo;
class LayoutComponent;

/// The achievements of the current world, one UIAchievement_Child row each.
class UIAchievement : public BaseUI {
public:
    static std::string getPath() { return "UI/UIAchievement"; }

    LayoutComponent* layoutComponent = nullptr;

    void Awake() override;
    void OnShow(const UIArgs& args) override;

    /// The current world's achievements in table order; none without a world.
    static std::vector<AchievementInfo*> Items();
    void RefreshList();
};

}  // namespace game
