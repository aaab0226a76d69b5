/*
 * Shows one store row per cell and carries out its purchase. UIStore_Child handles gold, boost and
 * diamond rows: RefreshInfo stores the row and fills the labels, and Buy either takes diamonds and
 * grants the goods itself or sends a real-money diamond row to the purchase service.
 * UIStore_Child2 handles the PassAD rows, bought only through that service, and its Update keeps a
 * countdown in the price label. Both cells hold a pointer to their row, and with a null row Buy
 * does nothing.
 */
#include "game/platform/UIStore_Child.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/LanguageConfig.h"
#include "game/economy/BigNumber.h"
#include "game/economy/BuffInfo.h"
#include "game/economy/BuffManager.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldManager.h"
#include "game/platform/AdManager.h"
#include "game/platform/InitializeGamingServices.h"
#include "game/platform/StoreFlights.h"
#include "game/platform/StoreTexts.h"
#include "game/ui/UI.h"
#include "game/ui/windows/UIMessage.h"
#include "game/util/ExtendMethod.h"

namespace game {

namespace {

// The icon child of a label.
engine::Image* IconOf(const engine::Text* label) {
    if (!label) return nullptr;
    const engine::Node* node = label->node();
    // Only direct children are searched and the first image wins, so the order of the children
    // matters.
    for (std::size_t i = 0; i < node->childCount(); ++i)
        if (auto* image = node->GetChild(i)->GetComponent<engine::Image>()) return image;
    return nullptr;
}

engine::Text* TextOf(const engine::Image* icon) {
    return icon ? icon->node()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void SetText(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

void ShowIcon(engine::Image* icon, const std::string& sprite) {
    if (!icon) return;
    // A cell can be given another row later: a real-money row hides its cost icon's node and a
    // boost row disables its amount icon's image, so both are turned back on here.
    icon->node()->SetActive(true);
    icon->SetEnabled(true);
    ExtendMethod::SetImage(icon, sprite);
}

IGoldInterface& Purse() { return PlayerManager::Instance().GoldInterface(); }

// Also 0 when there is no NoAd buff entry, so callers need no null check.
std::int64_t NoAdSecondsLeft() {
    const BuffInfo* buff = BuffManager::Instance().GetBuffInfoByType(BuffType::NoAd);
    return buff ? StoreTexts::BuffSecondsLeft(buff->BuffEndTime(), engine::Engine::Current()->clock().LocalTicks()) : 0;
}

bool NoAdRunning() { return BuffManager::Instance().CheckBuffIsActive(BuffType::NoAd); }
bool ForeverNoAd() { return AdManager::Instance()->isForeverNoAdd(); }

}  // namespace

// ---------------------------------------------------------------------------------------
void UIStore_Child::Awake() {
    BaseMonBehaviour::Awake();
    RegEvent(EventEnum::PurchaseSuccess, [this](std::string id) { OnPurchaseSuccess(id); });
}

void UIStore_Child::RefreshInfo(const StoreConfigInfo* const& row, int) {
    // Stored even when null, so an emptied cell no longer buys its former row or answers a
    // purchase.
    configInfo = row;
    if (!row) return;
    if (img_store) ExtendMethod::SetImage(img_store, row->Img);
    if (lb_name) {
        const LanguageConfig* language = ConfigManager::GetConfig<LanguageConfig>();
        // The key is built from the type's name and is itself shown when no language table is
        // loaded.
        const std::string key = "Store_" + EnumName(row->StoreType);
        lb_name->SetText(language ? language->GetStringContent(key) : key);
    }

    engine::Image* costIcon = IconOf(lb_cost);
    // PriceText already carries the dollar sign, so the icon is hidden; a diamond price is a bare
    // number and needs its icon.
    if (row->PrizeType == PrizeType::RMB) {
        if (costIcon) costIcon->node()->SetActive(false);
        SetText(lb_cost, InitializeGamingServices::PriceText(row->Prize));
    } else if (row->PrizeType == PrizeType::Diamond) {
        ShowIcon(costIcon, "Diamond");
        SetText(lb_cost, engine::ToString(row->Prize));
    } else {
        ErrLog("not set PrizeType:" + EnumName(row->PrizeType));
    }

    engine::Image* amountIcon = IconOf(lb_time);
    engine::Text* amountIconText = TextOf(amountIcon);
    switch (row->StoreType) {
        case StoreType::GoldEarn:
            // The amount follows current production: 50 a second with a Value of 3600 makes 180000
            // gold. BuyWithDiamonds multiplies again, so it pays by the speed at that moment.
            SetText(lb_time, BigNumber(WorldManager::Instance().ProduceSpeedSec() * row->Value).ToString());
            ShowIcon(amountIcon, "Gold");
            SetText(amountIconText, "");
            break;
        case StoreType::Buff_Boost:
        case StoreType::Buff_Speed: {
            // The ratio text stays on the icon's own label; only the picture goes.
            const BuffType buff = row->StoreType == StoreType::Buff_Boost ? BuffType::Boost : BuffType::Speed;
            if (amountIcon) {
                amountIcon->node()->SetActive(true);
                amountIcon->SetEnabled(false);
            }
            // The buff ratio is the extra on top of normal, so 1 is added: a ratio of 1 reads as
            // times 2.
            SetText(amountIconText, "×" + engine::ToString(BuffManager::Instance().GetBuffRatio(buff) + 1));
            if (auto duration = StoreTexts::DurationText(row->Value)) SetText(lb_time, *duration);
            break;
        }
        case StoreType::Diamond:
            SetText(lb_time, std::to_string(row->Value));
            ShowIcon(amountIcon, "Diamond");
            SetText(amountIconText, "");
            break;
        default: ErrLog("not set StoreType:" + EnumName(row->StoreType)); return;
    }
}

const WindowButtons<UIStore_Child>& UIStore_Child::Buttons() {
    static const WindowButtons<UIStore_Child> buttons = {{"btn_buy", &UIStore_Child::Buy},
                                                         {"btnBuy", &UIStore_Child::Buy}};
    return buttons;
}

void UIStore_Child::OnClick(const std::string& name) {
    if (!Buttons().Press(*this, name)) BaseMonBehaviour::OnClick(name);
}

// Tells before any payment whether a row can be granted. BuyWithDiamonds treats whatever passes
// here and is neither GoldEarn nor Buff_Boost as Buff_Speed, so a type added here needs its own
// branch there.
bool UIStore_Child::GrantsForDiamonds(StoreType type) {
    return type == StoreType::GoldEarn || type == StoreType::Buff_Boost || type == StoreType::Buff_Speed;
}

void UIStore_Child::Buy() {
    if (!configInfo) return;
    if (configInfo->PrizeType == PrizeType::Diamond) {
        BuyWithDiamonds();
    } else if (configInfo->PrizeType == PrizeType::RMB && configInfo->StoreType == StoreType::Diamond) {
        // Through the purchase service, which pays the diamonds once; its PurchaseSuccess
        // flies them from this cell.
        InitializeGamingServices::Purchase(configInfo->Arg);
    }
}

void UIStore_Child::BuyWithDiamonds() {
    // Buy, the caller, has already ruled out a null row.
    const StoreConfigInfo& row = *configInfo;
    if (!GrantsForDiamonds(row.StoreType)) {
        WarnLog("store row " + std::to_string(row.ID) + " of type " + EnumName(row.StoreType) +
                " gives nothing for diamonds; nothing is taken");
        return;
    }
    if (!Purse().CheckEnoughCount(PrizeType::Diamond, row.Prize, true)) return;
    // Taking is adding a negative amount: a Prize of 50 adds -50. It comes after both checks, so a
    // refused purchase costs nothing.
    Purse().AddPrize(PrizeType::Diamond, -row.Prize);
    if (row.StoreType == StoreType::GoldEarn) {
        Purse().AddGold(WorldManager::Instance().ProduceSpeedSec() * row.Value);
        StoreFlights::Gold(node());
        return;
    }
    const BuffType buff = row.StoreType == StoreType::Buff_Boost ? BuffType::Boost : BuffType::Speed;
    BuffManager::Instance().AddBuffTime(buff, static_cast<float>(row.Value));
    if (UI* ui = UI::Existing()) ui->ShowForm<UIMessage>(std::string("purchase succeeds"));
}

void UIStore_Child::OnPurchaseSuccess(const std::string& id) {
    // Each cell hears of every purchase, and only one whose product id matches starts a flight. An
    // empty id is ruled out so that it cannot match another empty one.
    if (configInfo && configInfo->StoreType == StoreType::Diamond && !configInfo->Arg.empty() && id == configInfo->Arg)
        StoreFlights::Diamond(node());
}

// ---------------------------------------------------------------------------------------
void UIStore_Child2::Awake() {
    BaseMonBehaviour::Awake();
    // The product id is ignored, since another offer's purchase can also change the ad state that
    // decides this button and price.
    RegEvent(EventEnum::PurchaseSuccess, [this](std::string) { Refresh(); });
    RegEvent(EventEnum::RefreshPurchView, [this] { Refresh(); });
}

// A Value above 0 marks a timed offer, which is closed while the NoAd buff runs; a permanent
// offer, with 0 or less, stays open then. After permanent removal neither can be bought.
bool UIStore_Child2::CanBuy(const StoreConfigInfo& row) {
    if (ForeverNoAd()) return false;
    return row.Value <= 0 || !NoAdRunning();
}

// A timed offer shows the time left in place of its price while the buff runs: 3600 seconds left
// read 0d01h00m00s.
std::string UIStore_Child2::CostText(const StoreConfigInfo& row) {
    if (row.PrizeType == PrizeType::RMB && row.Value > 0 && NoAdRunning() && !ForeverNoAd())
        return StoreTexts::LeftTimeText(NoAdSecondsLeft());
    return InitializeGamingServices::PriceText(row.Prize);
}

void UIStore_Child2::RefreshInfo(const StoreConfigInfo* const& row, int) {
    configInfo = row;
    Refresh();
}

void UIStore_Child2::Refresh() {
    const StoreConfigInfo* row = configInfo;
    if (!row) return;
    if (img_store) ExtendMethod::SetImage(img_store, row->Img);
    if (engine::Image* costIcon = IconOf(lb_cost)) costIcon->node()->SetActive(false);
    if (row->PrizeType != PrizeType::RMB) ErrLog("not set PrizeType:" + EnumName(row->PrizeType));
    // Called directly so the price is right at once, and ahead of the type check so a real-money
    // row of another type gets its price too.
    Update();
    if (row->StoreType != StoreType::PassAD) {
        ErrLog("not set StoreType:" + EnumName(row->StoreType));
        return;
    }
    if (lb_content) {
        const LanguageConfig* language = ConfigManager::GetConfig<LanguageConfig>();
        lb_content->SetText(language ? language->GetStringContent(row->Content) : row->Content);
    }
    if (btnBuy) btnBuy->interactable = CanBuy(*row);
}

void UIStore_Child2::Update() {
    // Every frame, so the countdown runs; a row of another price kind was reported once.
    if (configInfo && configInfo->PrizeType == PrizeType::RMB) SetText(lb_cost, CostText(*configInfo));
}

const WindowButtons<UIStore_Child2>& UIStore_Child2::Buttons() {
    static const WindowButtons<UIStore_Child2> buttons = {{"btn_buy", &UIStore_Child2::Buy},
                                                          {"btnBuy", &UIStore_Child2::Buy}};
    return buttons;
}

void UIStore_Child2::OnClick(const std::string& name) {
    if (!Buttons().Press(*this, name)) BaseMonBehaviour::OnClick(name);
}

void UIStore_Child2::Buy() {
    if (!configInfo || configInfo->PrizeType != PrizeType::RMB || configInfo->StoreType != StoreType::PassAD) return;
    // The purchase service pays the offer (the privilege or the NoAd time) and emits
    // PurchaseSuccess with the product id.
    InitializeGamingServices::Purchase(configInfo->Arg);
}

}  // namespace game
