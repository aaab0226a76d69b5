#pragma once

#include <memory>
#include <string>

#include "game/economy/FlyRewardType.h"
#include "game/ui/BaseUI.h"
#include "game/ui/WindowButtons.h"

namespace engine {
class Node;
}

namespace game {

/// The flyer's offer: a lump of gold or a timed boost for a watched video. Opened with
/// the offer's type and, for gold, its amount (a FlyRewardType and a double); without
/// arguments it shows the manager's current flyer. Declining leaves one reminder on the
/// main screen; closing in any way lets the next flyer count.
class UIFlyReward : public BaseUI {
public:
    static std::string getPath() { return "UI/UIFlyReward"; }

    FlyRewardType currentType = FlyRewardType::None;
    /// The gold of a Coin offer.
    double reward = 0;
    engine::Node* Speed = nullptr;
    engine::Node* Coin = nullptr;
    engine::Node* Boost = nullptr;
    engine::Node* AutoCollect = nullptr;
    engine::Node* AddItem = nullptr;
    engine::Node* AddCapacity = nullptr;
    /// Where the gold flight starts.
    engine::Node* startNode = nullptr;
    /// Whether declining adds a reminder: not while one of this type is shown.
    bool addWaitMain = false;

    bool CheckArgs(const UIArgs& args) override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;
    static const WindowButtons<UIFlyReward>& Buttons();
    void OnClick(const std::string& name) override;

    /// The panel text: the gold for Coin, else the boost's whole seconds ("90s").
    static std::string MoneyText(FlyRewardType type, double reward, float buffSeconds);

private:
    void PressAd();
    void PressClose();
    /// The type and gold `args` name, or the manager's current ones.
    static std::pair<FlyRewardType, double> OfferOf(const UIArgs& args);
    /// Pays the offer once: gold with its flight, or the boost extended.
    void Pay(FlyRewardType type, double gold);
    engine::Node* PanelOf(FlyRewardType type) const;

    /// Bumped on every show, so a late video answer closes only the offer it was for.
    int showSerial_ = 0;
    /// Whether the offer of the current opening has been paid; its video answers share it.
    std::shared_ptr<bool> settled_ = std::make_shared<bool>(true);
};

}  // namespace game
