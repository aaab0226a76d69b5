#include "game/ui/windows/UINew.h"

#include <random>

#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/LanguageConfig.h"

namespace game {

namespace {
UINew::GiftRemover& Remover() {
    static UINew::GiftRemover remover;
    return remover;
}

int RandomVariant() {
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_int_distribution<int>(1, UINew::TextVariants)(random);
}
}  // namespace

void UINew::SetGiftRemover(GiftRemover remover) { Remover() = std::move(remover); }

void UINew::OnShow(const UIArgs& args) {
    giftInfo = args.empty() ? std::any() : args.front();
    if (!giftInfo.has_value()) return;
    if (Remover()) Remover()(giftInfo);
    textVariant = RandomVariant();
    const std::string k = std::to_string(textVariant);
    const LanguageConfig* language = ConfigManager::GetConfig<LanguageConfig>();
    if (!language) {
        ErrLog("LanguageConfig is not loaded");
        return;
    }
    if (lb_title) lb_title->SetText(language->GetStringContent("UINew_Title_" + k));
    if (lb_Desc) lb_Desc->SetText(language->GetStringContent("UINew_Desc_" + k));
}

void UINew::OnClose() { giftInfo.reset(); }

}  // namespace game
