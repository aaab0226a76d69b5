#pragma once

#include <string>

#include "game/core/BaseMonBehaviour.h"
#include "game/ui/list/ILayoutGroupInterface.h"

namespace engine {
class Button;
class Node;
class Slider;
class Text;
}  // namespace engine

namespace game {

class AchievementInfo;

/// One achievement row: the world income it gives, its target and progress, and the
/// claim button, shown until collected and clickable only while the reward waits.
class UIAchievement_Child : public BaseMonBehaviour, public ILayoutGroupInterface<AchievementInfo*> {
public:
    engine::Text* lb_reward = nullptr;
    engine::Text* lb_content = nullptr;
    engine::Text* lb_progress = nullptr;
    engine::Node* unActive = nullptr;
    engine::Button* btnGet = nullptr;
    engine::Node* nd_GetReward = nullptr;
    engine::Slider* slider = nullptr;

    AchievementInfo* info = nullptr;

    void RefreshInfo(AchievementInfo* const& data, int index) override;
    void Refresh();
    /// Collects the achievement; on success the row refreshes and UIAchievementComponent
    /// shows the income it gives. True when collected.
    bool Collect();
    void OnClick(const std::string& name) override;

    /// "Title_UIAchievement4" filled with the reward amount + 1.
    static std::string RewardText(const AchievementInfo& achievement);
};

}  // namespace game
