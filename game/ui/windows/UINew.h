#pragma once

#include <any>
#include <functional>
#include <string>

#include "game/ui/BaseUI.h"

namespace engine {
class Text;
}

namespace game {

/// The welcome-gift notice, shown with the gift it announces.
class UINew : public BaseUI {
public:
    static std::string getPath() { return "UI/UINew"; }
    /// The title and description come in this many variants, numbered from 1.
    static constexpr int TextVariants = 4;

    engine::Text* lb_title = nullptr;
    engine::Text* lb_Desc = nullptr;
    /// The gift shown, as the caller passed it; empty while none is.
    std::any giftInfo;
    /// The variant the last show picked.
    int textVariant = 0;

    /// Takes a shown gift off the gift manager's list; installed by the gift manager.
    using GiftRemover = std::function<void(const std::any& giftInfo)>;
    static void SetGiftRemover(GiftRemover remover);

    void OnShow(const UIArgs& args) override;
    void OnClose() override;
};

}  // namespace game
