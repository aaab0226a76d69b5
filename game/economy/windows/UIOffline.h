#pragma once

#include <string>

#include "game/economy/OfflineRewardModel.h"
#include "game/ui/BaseUI.h"
#include "game/ui/WindowButtons.h"

namespace engine {
class ComponentRegistry;
class Node;
class Text;
}  // namespace engine

namespace game {

/// The offline-earnings offer, opened with the seconds the game was away (a 64-bit
/// integer): "btnClose" takes the gold, "btnAD" twice as much for a rewarded video,
/// "btnDiamond" three times as much for 50 diamonds. The figures and payments are
/// OfflineRewardModel's; the window shows them and plays the gold flight.
class UIOffline : public BaseUI {
public:
    static std::string getPath() { return "UI/UIOffline1"; }

    engine::Text* lb_money = nullptr;
    engine::Text* lb_adRatio = nullptr;
    engine::Text* lb_diamondRatio = nullptr;
    engine::Text* lb_diamondCost = nullptr;
    /// Where the gold flight starts.
    engine::Node* startNode = nullptr;

    OfflineRewardModel model;
    /// The reward of the current opening.
    double money() const { return model.money; }

    void Awake() override;
    void OnShow(const UIArgs& args) override;
    /// The offered amount stays; only its text is written anew.
    void OnTextsChanged() override;
    /// The buttons OnClick presses; the data check requires each in the template.
    static const WindowButtons<UIOffline>& Buttons();
    void OnClick(const std::string& name) override;

private:
    void PressClose();
    void PressAd();
    void PressDiamond();
    void PlayGoldFlight();
};

/// The second look of the same offer ("UI/UIOffline2"); nothing opens it.
class UIOffline2 : public UIOffline {
public:
    static std::string getPath() { return "UI/UIOffline2"; }
};

/// The offline windows and their fields, for templates (after the window base).
void RegisterOfflineWindows(engine::ComponentRegistry& registry);

}  // namespace game
