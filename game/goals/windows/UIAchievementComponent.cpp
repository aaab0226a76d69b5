/*
 * Accepts a single string, shows it in the reward label and closes on btnOK. Clicks go to a shared
 * static button table first, and whatever it does not handle falls through to BaseUI.
 */
#include "game/goals/windows/UIAchievementComponent.h"

#include "engine/ui/Text.h"
#include "game/util/ExtendMethod.h"

namespace game {

bool UIAchievementComponent::CheckArgs(const UIArgs& args) {
    if (UIArg<std::string>(args)) return true;
    ErrLog(args.empty() ? "UIAchievementComponent does not open: no text given"
                        : "UIAchievementComponent does not open: the argument is not a string");
    return false;
}

void UIAchievementComponent::OnShow(const UIArgs& args) {
    // UIArg yields a null pointer when no string was passed; the label then keeps its text.
    if (const std::string* text = UIArg<std::string>(args)) ExtendMethod::SetText(lb_reward, *text);
}

const WindowButtons<UIAchievementComponent>& UIAchievementComponent::Buttons() {
    static const WindowButtons<UIAchievementComponent> buttons = {{"btnOK", &UIAchievementComponent::PressOK}};
    return buttons;
}

void UIAchievementComponent::OnClick(const std::string& name) {
    if (!Buttons().Press(*this, name)) BaseUI::OnClick(name);
}

void UIAchievementComponent::PressOK() { CloseForm(); }

}  // namespace game
