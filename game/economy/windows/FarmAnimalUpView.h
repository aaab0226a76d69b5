#pragma once

#include <string>

#include "game/core/BaseMonBehaviour.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class FarmAnimalUpgradeInfo;

/// One upgrade line of a farm animal in the animal upgrade window.
class FarmAnimalUpView : public BaseMonBehaviour {
public:
    engine::Image* imgIcon = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Text* txtLv = nullptr;
    engine::Text* txtCost = nullptr;
    engine::Node* imgLock = nullptr;
    engine::Node* imgMax = nullptr;
    engine::Node* btnUpgrade = nullptr;

    FarmAnimalUpgradeInfo* info = nullptr;

    void SetInfo(FarmAnimalUpgradeInfo* line);
    void Refresh();
    void OnClick(const std::string& name) override;
};

}  // namespace game
