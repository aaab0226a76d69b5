#include "game/ui/windows/UISupport.h"

namespace game {

namespace {
UISupport::RatingPrompt& Prompt() {
    static UISupport::RatingPrompt prompt;
    return prompt;
}
}  // namespace

void UISupport::SetRatingPrompt(RatingPrompt prompt) { Prompt() = std::move(prompt); }

const WindowButtons<UISupport>& UISupport::Buttons() {
    static const WindowButtons<UISupport> buttons = {{"btnYes", &UISupport::PressYes}, {"btnNo", &UISupport::PressNo}};
    return buttons;
}

void UISupport::OnClick(const std::string& name) {
    if (!Buttons().Press(*this, name)) BaseUI::OnClick(name);
}

void UISupport::PressYes() {
    if (Prompt()) Prompt()();
    CloseForm();
}

void UISupport::PressNo() { CloseForm(); }

}  // namespace game
