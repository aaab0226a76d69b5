#pragma once

#include <string>
#include <vector>

#include "game/ui/BaseUI.h"

namespace engine {
class Node;
}

namespace game {

class FarmAnimalInfo;
class FarmAnimalUpView;

/// The animal upgrade window: one FarmAnimalUpView per upgrade line of one animal,
/// rebuilt whenever the diamonds change or a line is upgraded.
class UIFarmAnimalUp : public BaseUI {
public:
    static std::string getPath() { return "UI/UIFarmAnimalUp"; }

    /// Where the rows go, and the hidden row they are copied from.
    engine::Node* content = nullptr;
    FarmAnimalUpView* rowTemplate = nullptr;
    FarmAnimalInfo* animalInfo = nullptr;
    std::vector<FarmAnimalUpView*> rows;

    void Awake() override;
    /// One FarmAnimalInfo.
    bool CheckArgs(const UIArgs& args) override;
    void OnShow(const UIArgs& args) override;
    void RefreshList();
};

}  // namespace game
