#pragma once

#include <string>

#include "game/ui/BaseUI.h"
#include "game/ui/WindowButtons.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

class WorldInfo;

/// The offer of a locked world, opened with its WorldID: price and waiting time, or the
/// countdown once it is paid. Its template's "btnAd" offers the video either way.
class UIUnlockWorld : public BaseUI {
public:
    static std::string getPath() { return "UI/UIUnlockWorld"; }

    engine::Node* BuildInfo = nullptr;
    engine::Node* LeftTime = nullptr;
    engine::Text* lb_unlockCost = nullptr;
    engine::Text* lb_unlockTime = nullptr;
    engine::Text* lb_leftTime = nullptr;
    engine::Button* btnOK = nullptr;
    WorldInfo* worldInfo = nullptr;

    void OnShow(const UIArgs& args) override;
    void ShowWaitUnlockInfo();
    void ShowUnlockInfo();
    void OnUpdate() override;
    /// The buttons OnClick presses; the data check requires each in the template.
    static const WindowButtons<UIUnlockWorld>& Buttons();
    void OnClick(const std::string& name) override;
    /// Gives the world camera back to the player, then tells the scene the window is gone.
    void OnClose() override;

private:
    void PressOK();
    void PressAd();
    bool showing_ = false;
};

}  // namespace game
