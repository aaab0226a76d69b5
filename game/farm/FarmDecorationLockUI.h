#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "game/util/BasePool.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace game {

class FarmDecorationView;

/// The floating price badge over the next decoration on sale; a pooled node. Pays
/// diamonds, or offers an ad when the player cannot pay.
class FarmDecorationLockUI : public BasePool {
public:
    /// The padlock, shown only over road pieces.
    engine::Node* lockModel = nullptr;
    engine::Node* btnUpgrade = nullptr;
    engine::Node* btnAD = nullptr;
    engine::Text* txtCost = nullptr;
    engine::Canvas* canvas = nullptr;
    FarmDecorationView* decorationView = nullptr;

    /// Binds the badge to a decoration (placed over it) or, with none, hides it.
    void SetView(FarmDecorationView* view);
    void Awake() override;
    void Refresh();
    void LateUpdate() override;
    void OnClick(const std::string& name) override;

    void RecycleNode() override {}
    void ReuseNode() override {}
};

}  // namespace game
