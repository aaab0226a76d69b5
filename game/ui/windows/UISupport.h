#pragma once

#include <functional>
#include <string>

#include "game/ui/BaseUI.h"

namespace game {

/// The rating request: "btnYes" asks for the platform's rating prompt, "btnNo" declines.
class UISupport : public BaseUI {
public:
    static std::string getPath() { return "UI/UISupport"; }

    /// What "btnYes" asks of the settings side; installed by whoever shows the platform's
    /// rating prompt. Without one the press only closes the window.
    using RatingPrompt = std::function<void()>;
    static void SetRatingPrompt(RatingPrompt prompt);

    void OnClick(const std::string& name) override;
};

}  // namespace game
