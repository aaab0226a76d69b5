#pragma once

#include <string>

#include "game/core/BaseMonBehaviour.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class FarmAIInfo;

/// One farm worker in the farm worker window: hire (free for the first) or upgrade.
class FarmAIUpgradeView : public BaseMonBehaviour {
public:
    engine::Image* imgIcon = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Text* txtLv = nullptr;
    engine::Text* txtBtn = nullptr;
    engine::Node* imgLock = nullptr;
    engine::Text* txtCost = nullptr;
    engine::Node* imgMax = nullptr;
    engine::Node* btnUpgrade = nullptr;

    FarmAIInfo* info = nullptr;

    void SetInfo(FarmAIInfo* worker);
    void Refresh();
    void OnClick(const std::string& name) override;

    /// The speed part of the description: "--" before the hire, else "120%" with the
    /// next level's step in green below the top.
    static std::string SpeedText(const FarmAIInfo& worker);
};

}  // namespace game
