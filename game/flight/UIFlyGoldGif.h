#pragma once

#include <string>

#include "game/ui/BaseUI.h"

namespace game {

class FlyReward;

/// The window the reward flyer crosses, open while the factory scene is shown. The
/// flyer shows only when the manager sets one up (event FlyReward); closing the window
/// ends any flyer, so the next one counts from the start.
class UIFlyGoldGif : public BaseUI {
public:
    static std::string getPath() { return "UI/UIFlyGoldGif"; }

    FlyReward* flyReward = nullptr;

    void Awake() override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;

private:
    void OnFlyReward();
    void HideFlyer();
};

}  // namespace game
