#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/config/FarmAnimalType.h"
#include "game/core/BaseMonBehaviour.h"
#include "game/farm/FarmAnimalModelView.h"

namespace engine {
class Canvas;
class Image;
class Text;
}  // namespace engine

namespace game {

class FarmAnimalInfo;
class FarmCharAIProxy;
class FarmCompnent;

/// An animal pen: the animals of one type, shown by the model's level and count, its
/// world-space price badge, and the readiness that workers turn into loads: every 5 s
/// one shown animal becomes ready.
class FarmAnimalView : public BaseMonBehaviour {
public:
    static constexpr float kMaxReadyCollectTime = 5.0f;
    /// The ad offer holds only for prices above this.
    static constexpr float kAdOfferMinCost = 2.0f;

    FarmCompnent* farmView = nullptr;
    FarmAnimalType type = FarmAnimalType::None;
    engine::Node* animalParent = nullptr;
    engine::Canvas* Canvas = nullptr;
    engine::Node* btnUpgrade = nullptr;
    engine::Node* btnAD = nullptr;
    engine::Text* txtCost = nullptr;
    engine::Node* imgBuild = nullptr;
    engine::Node* imgUpgrade = nullptr;
    /// Working spots of a fishing pen.
    std::vector<engine::Node*> CollectPosList;

    std::vector<std::unique_ptr<FarmAnimalModelView>> animalList;
    FarmAnimalInfo* animalInfo = nullptr;
    bool canUse = true;
    float curReadyCollectTime = 0;
    float maxReadyCollectTime = kMaxReadyCollectTime;

    void Init(FarmCompnent* farm);
    void SetData(FarmAnimalInfo* info);
    /// Badge texts and buttons, then the shown animals.
    void Refresh();
    /// Animal i shows exactly when i < the Count level and the pen is hired.
    void RefreshAnimal();
    /// The readiness timer; the farm calls it once per frame.
    void m_Update();
    /// One shown, not yet ready animal drawn at random becomes ready.
    void ReadyCollect();
    /// A ready animal drawn at random, or none.
    FarmAnimalModelView* GetCanUseAnimal();
    /// Free, bound and hired.
    bool CanUse() const;
    void Use(FarmCharAIProxy* aiProxy, bool use);
    /// The ad offer: price above 2, above the diamonds, and the animal can be unlocked.
    bool AdOffer() const;

    void LateUpdate() override;
    void OnClick(const std::string& name) override;
    void OnUpgradeClick();
    void OnADClick();
};

}  // namespace game
