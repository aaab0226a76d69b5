/*
 * Announces one gift with a title and description drawn from numbered variants. OnShow takes over
 * the gift, removes it from GiftMgr and picks the variant; OnTextsChanged then writes the labels
 * and can run again alone, since gift and variant are kept.
 */
#include "game/ui/windows/UINew.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/LanguageConfig.h"
#include "game/gift/GiftMgr.h"

namespace game {

namespace {
int RandomVariant() { return engine::Engine::Current()->random().Range(1, UINew::TextVariants + 1); }
}  // namespace

void UINew::OnShow(const UIArgs& args) {
    // Dropped first, so that no early return below leaves the former gift in place.
    giftInfo.reset();
    if (args.empty()) return;
    const auto* gift = UIArg<std::shared_ptr<GiftInfo>>(args);
    if (!gift) {
        ErrLog("the argument is not a GiftInfo; no gift is shown");
        return;
    }
    // This copy of the shared pointer keeps the gift alive once it has left the manager's list.
    giftInfo = *gift;
    if (!giftInfo) return;
    GiftMgr::Instance().RemoveGift(giftInfo.get());
    textVariant = RandomVariant();
    OnTextsChanged();
}

void UINew::OnTextsChanged() {
    if (!giftInfo) return;
    // Variant 3 reads the keys "UINew_Title_3" and "UINew_Desc_3".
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
