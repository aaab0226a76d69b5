#pragma once

#include <string>

#include "game/core/BaseMonBehaviour.h"
#include "game/ui/list/ILayoutGroupInterface.h"

namespace engine {
class Button;
class Image;
class Node;
class Slider;
class Text;
}  // namespace engine

namespace game {

class BaseResearchInfo;

/// One research item of the research window: level, title, picture, description,
/// addition, progress, and the price with the buttons that buy the next level or
/// watch a video for it (gold-priced items only).
class UIUpgradeChild : public BaseMonBehaviour, public ILayoutGroupInterface<BaseResearchInfo*> {
public:
    engine::Text* lb_level = nullptr;
    engine::Text* lb_Title = nullptr;
    engine::Text* lb_Desc = nullptr;
    engine::Text* lb_prize = nullptr;
    engine::Text* lb_addition = nullptr;
    engine::Image* image = nullptr;
    engine::Slider* slider = nullptr;
    engine::Node* btnAds = nullptr;
    engine::Node* unactive = nullptr;
    engine::Node* over = nullptr;
    engine::Button* btnUpgrade = nullptr;

    BaseResearchInfo* info = nullptr;

    /// Follows the purse, so the buttons are right while the window stays open.
    void Awake() override;
    void RefreshInfo(BaseResearchInfo* const& data, int index) override;
    void Refresh();
    void OnClick(const std::string& name) override;

    /// The addition as the row shows it: time items through "UpgradeTip_1", the price
    /// discount with "-", the others with "+", as a percentage.
    static std::string AdditionText(const BaseResearchInfo& item);
};

}  // namespace game
