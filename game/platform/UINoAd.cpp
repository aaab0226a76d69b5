/*
 * Runs the no-ads window and its offers. UINoAd reads the PassAD rows in Awake, gives each offer
 * its product id by position and keeps the first id in the static NOADSLITE, by which an offer
 * knows that it is the timed one. An offer looks its price up in the purchase service, buys
 * through it and refreshes on the purchase events, while the window answers success and failure
 * with a message. Ids must be handed out before an offer is refreshed, or it logs an error and
 * stays as it was.
 */
#include "game/platform/UINoAd.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/LanguageConfig.h"
#include "game/config/StoreConfig.h"
#include "game/economy/BuffInfo.h"
#include "game/economy/BuffManager.h"
#include "game/platform/AdManager.h"
#include "game/platform/InitializeGamingServices.h"
#include "game/platform/StoreTexts.h"
#include "game/ui/UI.h"
#include "game/ui/windows/UIMessage.h"

namespace game {

namespace {

// Without a language table the key itself is shown; without a UI nothing is.
void ShowLanguageMessage(const std::string& key) {
    const LanguageConfig* language = ConfigManager::GetConfig<LanguageConfig>();
    if (UI* ui = UI::Existing()) ui->ShowForm<UIMessage>(language ? language->GetStringContent(key) : key);
}

}  // namespace

void UINoAd_Child::Awake() {
    BaseMonBehaviour::Awake();
    RegEvent(EventEnum::PurchaseSuccess, [this](std::string) { Refresh(); });
    RegEvent(EventEnum::RefreshPurchView, [this] { Refresh(); });
}

void UINoAd_Child::Refresh() {
    if (productId.empty()) {
        ErrLog("productId is null");
        return;
    }
    const IAPData* data = InitializeGamingServices::GetIAPData(productId);
    // An unknown product blanks the price instead of leaving an old one.
    if (lb_cost) lb_cost->SetText(data ? data->desc : std::string());
    // Permanent ad removal disables the timed offer as well, while a running timed buff leaves the
    // buttons usable.
    if (btn_buy) btn_buy->interactable = !AdManager::Instance()->isForeverNoAdd();
}

void UINoAd_Child::Update() {
    // The empty id is ruled out first because NOADSLITE is also empty until a window fills it, and
    // the two would match.
    if (productId.empty() || productId != UINoAd::NOADSLITE || !lb_LeftTime) return;
    std::string text;
    const BuffInfo* buff = BuffManager::Instance().GetBuffInfoByType(BuffType::NoAd);
    if (buff && buff->IsActive() && !AdManager::Instance()->isForeverNoAdd())
        text =
            StoreTexts::LeftTimeText(StoreTexts::BuffSecondsLeft(buff->BuffEndTime(), engine().clock().LocalTicks()));
    // Set on every frame, with empty text once the buff has ended or ads are gone for good.
    lb_LeftTime->SetText(text);
}

const WindowButtons<UINoAd_Child>& UINoAd_Child::Buttons() {
    // Built on the first call and shared by all offers; both button names lead to the same Buy.
    static const WindowButtons<UINoAd_Child> buttons = {{"TmpClose", &UINoAd_Child::Buy},
                                                        {"TotalClose", &UINoAd_Child::Buy}};
    return buttons;
}

void UINoAd_Child::OnClick(const std::string& name) {
    if (!Buttons().Press(*this, name)) BaseMonBehaviour::OnClick(name);
}

void UINoAd_Child::Buy() {
    if (productId.empty()) {
        ErrLog("productId is null");
        return;
    }
    InitializeGamingServices::Purchase(productId);
}

void UINoAd::Awake() {
    BaseUI::Awake();
    const StoreConfig* table = ConfigManager::GetConfig<StoreConfig>();
    const StoreConfig::List rows = table ? table->GetStoreListByType(StoreType::PassAD) : StoreConfig::List{};
    // Too few rows or offers are only logged; the loop below fills as many pairs as exist, so 1
    // row and 2 offers set one id.
    if (rows.size() < 2 || itemList.size() < 2) {
        ErrLog("the no-ads window needs two PassAD rows and two offers; it has " + std::to_string(rows.size()) +
               " rows and " + std::to_string(itemList.size()) + " offers");
    }
    if (!rows.empty()) NOADSLITE = rows[0]->Arg;
    for (std::size_t i = 0; i < rows.size() && i < itemList.size(); ++i)
        if (itemList[i]) itemList[i]->productId = rows[i]->Arg;
    RegEvent(EventEnum::PurchaseFail, [](std::string) { ShowLanguageMessage("BuyFail"); });
    RegEvent(EventEnum::PurchaseSuccess, [](std::string) { ShowLanguageMessage("BuySuccess"); });
    RegEvent(EventEnum::PurchaseRestoreResult, [](bool) {});
}

void UINoAd::OnShow(const UIArgs&) {
    for (UINoAd_Child* child : itemList)
        if (child) child->Refresh();
    if (btn_Restore) btn_Restore->SetActive(false);
}

const WindowButtons<UINoAd>& UINoAd::Buttons() {
    static const WindowButtons<UINoAd> buttons = {{"btn_Restore", &UINoAd::PressRestore}};
    return buttons;
}

void UINoAd::OnClick(const std::string& name) {
    if (!Buttons().Press(*this, name)) BaseUI::OnClick(name);
}

void UINoAd::PressRestore() {
    if (InitializeGamingServices* service = InitializeGamingServices::Instance()) service->RestorePurchase();
}

}  // namespace game
