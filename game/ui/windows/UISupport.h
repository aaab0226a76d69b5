#pragma once

#include <functional>
#include <string>

#include "game/ui/BaseUI.h"
#include "game/ui/WindowButtons.h"

namespace game {

/// The rating request: "btnYes" asks for the platform's rating prompt, "btnNo" declines.
class UISupport : public BaseUI {
public:
    static std::string getPath() { return "UI/UISupport"; }

    /// What "btnYes" asks of the settings side; installed by whoever shows the platform's
    /// rating prompt. Without one the press only closes the window.
    using RatingPrompt = std::function<void()>;
    static void SetRatingPrompt(RatingPrompt prompt);

    /// The buttons OnClick presses; the data check requires each in the template.
    static const WindowButtons<UISupport>& Buttons();
    void OnClick(const std::string& name) override;

private:
    void PressYes();
    void PressNo();
};

}  // namespace game
