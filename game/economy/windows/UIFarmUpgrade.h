#pragma once

#include <functional>
#include <string>

#include "game/economy/windows/FarmUpgradeInfo.h"
#include "game/ui/BaseUI.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

/// The farm hire window: hires or upgrades one farm building, or hires and upgrades
/// one animal, for diamonds.
class UIFarmUpgrade : public BaseUI {
public:
    static std::string getPath() { return "UI/UIFarmUpgrade"; }

    engine::Text* txtTitle = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Text* txtSkillDesc = nullptr;
    engine::Node* btnHire = nullptr;
    engine::Text* txtCost = nullptr;
    engine::Text* txtLv = nullptr;

    CEOInfo* ceoInfo = nullptr;
    std::function<void()> upgradeAction;
    FarmUpgradeType upgradeType = FarmUpgradeType::Building;
    FarmAnimalView* animalView = nullptr;
    FarmAnimalInfo* animalInfo = nullptr;
    /// Upgrades bought since the window opened.
    int lvCount = 0;

    /// One FarmUpgradeInfo naming a building or an animal.
    bool CheckArgs(const UIArgs& args) override;
    void OnShow(const UIArgs& args) override;
    /// The same upgrade anew, keeping the chosen level count.
    void OnTextsChanged() override { Refresh(); }
    void OnClose() override;
    void OnClick(const std::string& name) override;

    void Refresh();
    /// Whether the next hire or level of what is shown can be paid now (the hold asks).
    bool CanPayNext() const;
    /// The skill lines of a building at its level.
    static std::string SkillText(const CEOInfo& building);

private:
    void ShowBuilding();
    void ShowAnimal();
    void HireAnimal();
    void HireBuilding();
};

}  // namespace game
