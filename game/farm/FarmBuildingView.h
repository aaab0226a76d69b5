#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "game/core/BaseMonBehaviour.h"

namespace engine {
class Canvas;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class CEOInfo;
class FarmCompnent;

/// A farm building: its model, shown once hired (dropping into place at the first
/// hire), and the world-space badge that opens the hire window.
class FarmBuildingView : public BaseMonBehaviour {
public:
    static constexpr float kDropHeight = 10.0f;

    engine::Node* go = nullptr;
    engine::Node* unlockUI_farmBuild = nullptr;
    CEOInfo* ceoInfo = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Node* btnUpgrade = nullptr;
    engine::Text* txtCost = nullptr;
    engine::Node* imgBuild = nullptr;
    engine::Node* imgUpgrade = nullptr;
    engine::ParticleSystem* SmokeExplosionWhite = nullptr;
    /// Set while a first hire is pending or its landing runs.
    bool inUnlock = false;
    FarmCompnent* farmView = nullptr;

    void SetData(CEOInfo* info, FarmCompnent* farm);
    void Refresh();
    void LateUpdate() override;
    void OnClick(const std::string& name) override;
    void OnUpgradeClick();
    /// Run by the hire window after a hire or an upgrade.
    void SuccessUpgrade();
};

}  // namespace game
