#pragma once

#include <string>

#include "game/ui/BaseUI.h"
#include "game/ui/WindowButtons.h"

namespace engine {
class Text;
}

namespace game {

/// The note that a collected achievement raised the world's income: shows its text.
class UIAchievementComponent : public BaseUI {
public:
    static std::string getPath() { return "UI/UIAchievementComponent"; }

    engine::Text* lb_reward = nullptr;

    /// One string, the text to show.
    bool CheckArgs(const UIArgs& args) override;
    void OnShow(const UIArgs& args) override;
    static const WindowButtons<UIAchievementComponent>& Buttons();
    void OnClick(const std::string& name) override;

private:
    void PressOK();
};

}  // namespace game
