#pragma once

#include <string>
#include <vector>

#include "game/core/BaseMonBehaviour.h"
#include "game/ui/BaseUI.h"
#include "game/ui/WindowButtons.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

/// One offer of the no-ads window: its price and buy button, and for the timed offer
/// the time left while it runs. "TmpClose" and "TotalClose" buy it.
class UINoAd_Child : public BaseMonBehaviour {
public:
    std::string productId;
    engine::Text* lb_cost = nullptr;
    engine::Button* btn_buy = nullptr;
    engine::Text* lb_LeftTime = nullptr;

    void Awake() override;
    void Update() override;
    void Refresh();
    static const WindowButtons<UINoAd_Child>& Buttons();
    void OnClick(const std::string& name) override;

private:
    void Buy();
};

/// The no-ads window: the timed offer (the first PassAD row) and the permanent one
/// (the second), bought through the purchase service.
class UINoAd : public BaseUI {
public:
    static std::string getPath() { return "UI/UINoAd"; }

    /// The product id of the timed offer; empty until a window takes it from the table.
    static inline std::string NOADSLITE;

    engine::Text* lb_LeftTime = nullptr;
    std::vector<UINoAd_Child*> itemList;
    engine::Node* btn_Restore = nullptr;

    void Awake() override;
    void OnShow(const UIArgs& args) override;
    static const WindowButtons<UINoAd>& Buttons();
    void OnClick(const std::string& name) override;

private:
    void PressRestore();
};

}  // namespace game
