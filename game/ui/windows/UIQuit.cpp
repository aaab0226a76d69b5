/*
 * Turns the back key into closing a window or asking to quit, and ends the engine on a yes.
 */
#include "game/ui/windows/UIQuit.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "game/ui/UI.h"

namespace game {

void UIQuit::PressBack() {
    UI* ui = UI::Existing();
    // A press that closed a window is used up, so the question appears only when nothing was left
    // to close.
    if (!ui || ui->CloseTopClosable()) return;
    ui->ShowForm<UIQuit>();
}

const WindowButtons<UIQuit>& UIQuit::Buttons() {
    static const WindowButtons<UIQuit> buttons = {{"btnYes", &UIQuit::PressYes}};
    return buttons;
}

void UIQuit::OnClick(const std::string& name) {
    if (!Buttons().Press(*this, name)) BaseUI::OnClick(name);
}

void UIQuit::PressYes() {
    Log("the player quits the game");
    node()->engine().Quit();
}

}  // namespace game
