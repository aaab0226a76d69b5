#pragma once

#include <string>

#include "game/ui/BaseUI.h"
#include "game/ui/WindowButtons.h"

namespace game {

/// Asks whether to leave the game: "btnYes" ends the program cleanly (the engine saves
/// as it quits), "btnNo" and the close button keep playing.
class UIQuit : public BaseUI {
public:
    static std::string getPath() { return "UI/UIQuit"; }

    /// The back key: closes the latest window that can be closed, or with none open
    /// asks whether to quit.
    static void PressBack();

    static const WindowButtons<UIQuit>& Buttons();
    void OnClick(const std::string& name) override;

private:
    void PressYes();
};

}  // namespace game
