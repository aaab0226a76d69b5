#pragma once

#include <string>

#include "game/core/BaseMonBehaviour.h"
#include "game/economy/windows/ResearchType.h"

namespace engine {
class Button;
class Image;
class Node;
class Slider;
class Text;
}  // namespace engine

namespace game {

class FactoryInfo;
class LevelInfo;

/// One level line of the factory level window: the speed line or the value line of
/// the shown factory, with what the next level brings, its price and the buttons
/// that buy it (gold) or watch a video for it.
class UIResearch_child : public BaseMonBehaviour {
public:
    engine::Text* lb_level = nullptr;
    engine::Text* lb_value = nullptr;
    engine::Text* lb_cost = nullptr;
    engine::Text* lb_levelName = nullptr;
    engine::Node* btn_Ad = nullptr;
    engine::Node* unactive = nullptr;
    engine::Button* btn_level = nullptr;
    engine::Slider* Progress = nullptr;
    /// The worker picture: shown when the next value level brings a new worker.
    engine::Image* Image = nullptr;
    engine::Image* ProduceImage = nullptr;
    engine::Image* ValueImage = nullptr;

    FactoryInfo* factoryInfo = nullptr;
    bool isMax = false;
    double cost = 0;
    ResearchType type = ResearchType::None;

    /// Shows the row for `factory`. With `offerVideo` a player who cannot afford the
    /// next level sees the video button instead of the level-up button.
    void ShowInfo(FactoryInfo* factory, bool offerVideo);
    void Update() override;
    void OnClick(const std::string& name) override;

    /// The row's level line of the shown factory, or none.
    LevelInfo* Line() const;
    /// Whether the purse holds the next level's price (no message).
    bool CanAfford() const;

    /// The speed row's text for the step from `level`: seconds saved, two decimals.
    static std::string SpeedStepText(const FactoryInfo& factory, int level);
    /// The value row's text for the step from `level`: gold per cycle gained.
    static std::string ValueStepText(const FactoryInfo& factory, int level);

private:
    void ShowSpeed();
    void ShowValue();
    void ShowCommon(bool offerVideo);
    bool LevelUp(bool passCheckMoney);
};

}  // namespace game
