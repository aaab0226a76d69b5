#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "game/economy/BattleType.h"
#include "game/ui/BaseUI.h"
#include "game/ui/IEffectInterface.h"
#include "game/ui/WindowButtons.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

/// The currency bar, shown for the whole of play. The purse itself is drawn by the
/// CurrencyComponent of its template; the bar writes the gold per second, answers
/// where reward effects fly to, and keeps the scene bar of the current scene type
/// (UIMain or UIMainFarm) showing.
class UIPlayer : public BaseUI, public IEffectInterface {
public:
    static std::string getPath() { return "UI/UIPlayer"; }

    engine::Node* nd_gold = nullptr;
    engine::Node* nd_diamond = nullptr;
    engine::Text* productValue = nullptr;
    engine::Node* BtnAdd = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void OnShow(const UIArgs& args) override;
    void OnUpdate() override;
    /// The buttons OnClick presses; the data check requires each in the template.
    static const WindowButtons<UIPlayer>& Buttons();
    void OnClick(const std::string& name) override;

    engine::Vector2 GoldEffectScreenPoint() const override;
    engine::Vector2 DiamondEffectScreenPoint() const override;

    /// Closes the other scene bar and shows the one of `battleType`.
    static void ShowSceneBar(BattleType battleType);
    /// The production label's text: the gold per second as a big number and "/s".
    static std::string ProductValueText(double perSecond);

private:
    void PressAdd();
    engine::Vector2 ScreenPointOf(const engine::Node* target) const;
};

}  // namespace game
