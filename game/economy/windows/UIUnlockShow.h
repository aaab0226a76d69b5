#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "game/ui/BaseUI.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

class FactoryInfo;

/// Celebrates a factory whose unlock has just completed: its product under a turning light.
class UIUnlockShow : public BaseUI {
public:
    static std::string getPath() { return "UI/UIUnlockShow"; }
    /// Seconds per full turn of the light.
    static constexpr float LightTurnTime = 3.0f;
    /// Closing the celebration of a factory with a higher ID shows an interstitial.
    static constexpr int kInterstitialAfterID = 3;

    engine::Node* imgLight = nullptr;
    engine::Image* item = nullptr;
    FactoryInfo* factoryInfo = nullptr;

    void Awake() override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;

private:
    engine::Tween lightTween_;
    bool showing_ = false;
};

}  // namespace game
