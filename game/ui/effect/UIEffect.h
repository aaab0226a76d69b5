#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "game/ui/BaseUI.h"
#include "game/ui/effect/FlyEffect.h"

namespace engine {
class Node;
}

namespace game {

/// The effect window over the interface: throws gold and diamond icons from a point to
/// the currency counters.
class UIEffect : public BaseUI {
public:
    static std::string getPath() { return "UI/UIEffect"; }

    /// Icon templates inside the window template; either may be absent.
    engine::Node* Coin = nullptr;
    engine::Node* Diamond = nullptr;
    /// Built when the window is created, only for icons that are there.
    std::unique_ptr<FlyEffect> goldEffect;
    std::unique_ptr<FlyEffect> diamondEffect;

    void Awake() override;
    void OnShow(const UIArgs& args) override { (void)args; }
    /// Stops every routine of the window.
    void OnClose() override;

    void ShowGoldEffect(engine::Vector3 startScreenPoint, engine::Vector2 endScreenPoint);
    void ShowDiamondEffect(engine::Vector3 startScreenPoint, engine::Vector2 endScreenPoint);

private:
    void ShowEffect(FlyEffect* effect, engine::Vector3 startScreenPoint, engine::Vector2 endScreenPoint);
};

}  // namespace game
