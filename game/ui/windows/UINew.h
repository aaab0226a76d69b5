#pragma once

#include <memory>
#include <string>

#include "game/ui/BaseUI.h"

namespace engine {
class Text;
}

namespace game {

class GiftInfo;

/// The welcome-gift notice, shown with the gift it announces.
class UINew : public BaseUI {
public:
    static std::string getPath() { return "UI/UINew"; }
    /// The title and description come in this many variants, numbered from 1.
    static constexpr int TextVariants = 4;

    engine::Text* lb_title = nullptr;
    engine::Text* lb_Desc = nullptr;
    /// The gift shown; empty while none is. Showing it takes it off the gift list.
    std::shared_ptr<GiftInfo> giftInfo;
    /// The variant the last show picked.
    int textVariant = 0;

    void OnShow(const UIArgs& args) override;
    /// The same gift and text variant in the new language.
    void OnTextsChanged() override;
    void OnClose() override;
};

}  // namespace game
