#pragma once

#include <string>

#include "game/ui/BaseUI.h"
#include "game/ui/WindowButtons.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

/// The farm scene's bar: back to the factories, the farm workers' upgrade window, and
/// a badge counting the farm workers the player can upgrade now.
class UIMainFarm : public BaseUI {
public:
    static std::string getPath() { return "UI/UIMainFarm"; }
    /// The farm whose workers the badge counts.
    static constexpr int kFarmID = 1;

    engine::Node* farmerTip = nullptr;
    engine::Text* txtFramerTip = nullptr;

    void Awake() override;
    void OnShow(const UIArgs& args) override;
    /// The buttons OnClick presses; the data check requires each in the template.
    static const WindowButtons<UIMainFarm>& Buttons();
    void OnClick(const std::string& name) override;

    void RefreshTip();

private:
    void PressFactory();
    void PressFarmer();
};

}  // namespace game
