#pragma once

#include <string>

#include "game/ui/BaseUI.h"
#include "game/ui/WindowButtons.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class WorldInfo;

/// The prestige offer for a world whose ten factories are open: its price and the
/// button that pays it and rebuilds the world one reset level higher.
class UIReset : public BaseUI {
public:
    static std::string getPath() { return "UI/UIReset"; }

    engine::Text* lb_ResetCost = nullptr;
    engine::Button* btnOK = nullptr;
    WorldInfo* worldInfo = nullptr;

    /// One integer, the WorldID of a world with all its factories open; without an
    /// argument the world shown last is offered again.
    bool CheckArgs(const UIArgs& args) override;
    void OnShow(const UIArgs& args) override;
    /// The buttons OnClick presses; the data check requires each in the template.
    static const WindowButtons<UIReset>& Buttons();
    void OnClick(const std::string& name) override;
    void OnClose() override;

    /// The price taken when the window opens; OK is pressable while the gold covers it.
    void ShowResetInfo();
    /// The price of the offered world's next reset.
    double ResetCost() const;

private:
    void PressOK();
    WorldInfo* WorldOf(const UIArgs& args, std::string& problem) const;
};

}  // namespace game
