#pragma once

#include <string>

#include "game/ui/BaseUI.h"
#include "game/ui/WindowButtons.h"

namespace game {

/// The rating request: "btnYes" asks SystemManager for the platform's rating prompt,
/// "btnNo" declines.
class UISupport : public BaseUI {
public:
    static std::string getPath() { return "UI/UISupport"; }

    /// The buttons OnClick presses; the data check requires each in the template.
    static const WindowButtons<UISupport>& Buttons();
    void OnClick(const std::string& name) override;

private:
    void PressYes();
    void PressNo();
};

}  // namespace game
