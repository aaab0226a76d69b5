/*
 * Maps the window's two buttons to handlers through a static table; a name the table doesn't
 * handle falls through to BaseUI, and both handlers close the window.
 */
#include "game/ui/windows/UISupport.h"

#include "game/sound/SystemManager.h"

namespace game {

const WindowButtons<UISupport>& UISupport::Buttons() {
    static const WindowButtons<UISupport> buttons = {{"btnYes", &UISupport::PressYes}, {"btnNo", &UISupport::PressNo}};
    return buttons;
}

void UISupport::OnClick(const std::string& name) {
    if (!Buttons().Press(*this, name)) BaseUI::OnClick(name);
}

void UISupport::PressYes() {
    SystemManager::Instance().ShowLikeInfo();
    CloseForm();
}

void UISupport::PressNo() { CloseForm(); }

}  // namespace game
