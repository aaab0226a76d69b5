#pragma once

#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "game/ui/BaseUI.h"
#include "game/ui/WindowButtons.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class GiftInfo;

/// The gift box, opened with its GiftInfo (which it takes off the pile): "btnAD" pays
/// ten times the gift for a watched video, "btnOK" (shown after OKDelay seconds) the
/// plain gift. Either pays once and closes; closing otherwise forgets the gift.
class UIRandomGift : public BaseUI {
public:
    static std::string getPath() { return "UI/UIRandomGift"; }
    static constexpr float OKDelay = 2;
    static constexpr double AdRatio = 10;

    engine::Text* lb_count = nullptr;
    engine::Text* lb_ADcount = nullptr;
    engine::Node* btnOK = nullptr;
    engine::Node* startNode = nullptr;
    std::shared_ptr<GiftInfo> giftInfo;

    bool CheckArgs(const UIArgs& args) override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;
    static const WindowButtons<UIRandomGift>& Buttons();
    void OnClick(const std::string& name) override;

private:
    void PressOK();
    void PressAD();
    /// Pays `gold` once for the gift shown, throws it to the counter and closes.
    void Pay(double gold);
    engine::Routine ShowOKLater();

    /// Whether the gift of the current opening has been paid; a video answer shares it.
    std::shared_ptr<bool> settled_ = std::make_shared<bool>(true);
};

/// Whether `args` hold one gift; logs on the window's behalf when not.
bool CheckGiftArgs(const BaseUI& window, const UIArgs& args);

}  // namespace game
