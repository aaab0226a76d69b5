#pragma once

#include <string>

#include "game/economy/LoungeInfo.h"
#include "game/scene/SceneUnlockPanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// The world-space unlock panel of a locked lounge: its price and the OK button, which
/// buys the lounge and opens its window, or tells the player the gold does not suffice.
class UILoungeInfoUnlock : public SceneUnlockPanel<LoungeInfo> {
public:
    engine::Text* lb_unlockCost = nullptr;
    engine::Button* btnOK = nullptr;

    void InitData() override;
    engine::Button* OKButton() const override { return btnOK; }
    void OnUpdate() override;
    void OnClick(const std::string& name) override;
};

}  // namespace game
