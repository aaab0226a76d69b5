#include "game/ui/windows/UISupport.h"

namespace game {

namespace {
UISupport::RatingPrompt& Prompt() {
    static UISupport::RatingPrompt prompt;
    return prompt;
}
}  // namespace

void UISupport::SetRatingPrompt(RatingPrompt prompt) { Prompt() = std::move(prompt); }

void UISupport::OnClick(const std::string& name) {
    if (name == "btnYes") {
        if (Prompt()) Prompt()();
        CloseForm();
        return;
    }
    if (name == "btnNo") {
        CloseForm();
        return;
    }
    BaseUI::OnClick(name);
}

}  // namespace game
