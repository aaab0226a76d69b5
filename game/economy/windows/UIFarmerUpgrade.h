#pragma once

#include <string>
#include <vector>

#include "game/ui/BaseUI.h"

namespace engine {
class Node;
}

namespace game {

class FarmAIUpgradeView;

/// The farm worker window: one FarmAIUpgradeView per worker of farm 1.
class UIFarmerUpgrade : public BaseUI {
public:
    static std::string getPath() { return "UI/UIFarmerUpgrade"; }
    static constexpr int kFarmID = 1;

    engine::Node* content = nullptr;
    /// The hidden row the worker rows are copied from on first use.
    FarmAIUpgradeView* rowTemplate = nullptr;
    std::vector<FarmAIUpgradeView*> rows;

    void OnShow(const UIArgs& args) override;
    void RefreshList();
};

}  // namespace game
