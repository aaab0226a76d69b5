#pragma once

#include <memory>
#include <string>

#include "game/ui/BaseUI.h"
#include "game/ui/WindowButtons.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class GiftInfo;

/// The production gift, opened with its GiftInfo (which it takes off the pile):
/// "btnOK" pays the gift once, throws the gold to the counter, closes and then asks
/// for an interstitial. Closing otherwise forgets the gift.
class UIGift : public BaseUI {
public:
    static std::string getPath() { return "UI/UIGift"; }

    engine::Text* lb_count = nullptr;
    /// Where the gold flight starts.
    engine::Node* startNode = nullptr;
    std::shared_ptr<GiftInfo> giftInfo;

    bool CheckArgs(const UIArgs& args) override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;
    static const WindowButtons<UIGift>& Buttons();
    void OnClick(const std::string& name) override;

private:
    void PressOK();
};

}  // namespace game
