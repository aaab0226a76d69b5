/*
 * Turns the real-money rows of the store table into a product list and completes purchases against
 * it. InitIAP fills the static IAPList and installs the static handler; Purchase then passes a
 * product id to that handler, which finds the live service, looks the product up, pays its reward
 * and emits PurchaseSuccess. The other event methods only pass their news on to the EventManager.
 * Until a handler is set, Purchase does nothing.
 */
#include "game/platform/InitializeGamingServices.h"

#include "engine/text/NumberFormat.h"
#include "game/config/ConfigManager.h"
#include "game/config/StoreConfig.h"
#include "game/core/EventManager.h"
#include "game/economy/BuffManager.h"
#include "game/economy/PlayerManager.h"
#include "game/platform/AdManager.h"
#include "game/platform/IAPRewardType.h"

namespace game {

std::string InitializeGamingServices::PriceText(double price) { return "$" + engine::ToString(price); }

void InitializeGamingServices::InitIAP() {
    InitData();
    InitEvent();
}

void InitializeGamingServices::InitData() { InitData(ConfigManager::GetConfig<StoreConfig>()); }

void InitializeGamingServices::InitData(const StoreConfig* table) {
    // Emptied before the null check, so a reload replaces the products and a missing table leaves
    // none from an earlier load.
    IAPList.clear();
    if (!table) {
        LogClass::ErrLog("StoreConfig is not loaded; no product can be bought", "InitializeGamingServices");
        return;
    }
    for (const StoreConfigInfo* row : table->GetRMBStoreList()) {
        IAPData data;
        data.id = row->Arg;
        data.defaultPrice = static_cast<float>(row->Prize);
        data.desc = PriceText(row->Prize);
        data.rewardNum = row->Value;
        if (row->StoreType == StoreType::Diamond) {
            data.productType = ProductType::Consumable;
            data.rewardType = EnumName(IAPRewardType::Diamond);
        } else if (row->StoreType == StoreType::PassAD) {
            // Value decides between the two no-ads offers: 0 or less is the permanent one, sold
            // once, while 600 becomes a repeatable offer whose rewardNum of 600 goes to the NoAd
            // buff.
            const bool forever = row->Value <= 0;
            data.productType = forever ? ProductType::NonConsumable : ProductType::Consumable;
            data.rewardType = EnumName(forever ? IAPRewardType::NoAds : IAPRewardType::NoAds7Days);
        } else {
            continue;
        }
        IAPList.push_back(std::move(data));
    }
}

void InitializeGamingServices::InitEvent() {
    // Set rather than added: a second start-up in the same process (a restart in a
    // test or a script) must not pay each purchase twice.
    PurchaseSuccessEvent = [](const std::string& id) {
        // The service is looked up at each call, not captured, so the handler holds no pointer
        // that could outlive it.
        if (InitializeGamingServices* service = Existing()) service->OnPurchaseSuccessEvent(id);
    };
}

// Searches in table order, so the first of two equal ids wins. The pointer leads into IAPList and
// is valid only until InitData rebuilds the list.
const IAPData* InitializeGamingServices::GetIAPData(const std::string& productID) {
    for (const IAPData& data : IAPList)
        if (data.id == productID) return &data;
    return nullptr;
}

void InitializeGamingServices::Purchase(const std::string& productID) {
    if (PurchaseSuccessEvent) PurchaseSuccessEvent(productID);
}

void InitializeGamingServices::OnPurchaseSuccessEvent(const std::string& id) {
    const IAPData* data = GetIAPData(id);
    if (!data) {
        ErrLog("no product " + id + "; nothing is paid");
        return;
    }
    Log("purchase success " + id);
    // rewardType is text, so it is matched against the same EnumName results that InitData stored.
    if (data->rewardType == EnumName(IAPRewardType::NoAds)) {
        AdManager::Instance()->SetForeverNoAdd();
    } else if (data->rewardType == EnumName(IAPRewardType::NoAds7Days)) {
        BuffManager::Instance().AddBuffTime(BuffType::NoAd, static_cast<float>(data->rewardNum));
    } else if (data->rewardType == EnumName(IAPRewardType::Diamond)) {
        PlayerManager::Instance().GoldInterface().AddDiamond(data->rewardNum);
    }
    // Emitted after the reward, so listeners that read the ad state or the buffs find it already
    // paid.
    EventManager::Instance().EmitEvent(EventEnum::PurchaseSuccess, std::string(id));
}

void InitializeGamingServices::OnPurchaseFailedEvent(const std::string& id) {
    EventManager::Instance().EmitEvent(EventEnum::PurchaseFail, std::string(id));
}

void InitializeGamingServices::OnPurchaseRestoreResultEvent(bool ok) {
    EventManager::Instance().EmitEvent(EventEnum::PurchaseRestoreResult, ok);
}

void InitializeGamingServices::OnPurchaseRewardUserEvent(const IAPData&) {
    EventManager::Instance().EmitEvent(EventEnum::RefreshPurchView);
}

void InitializeGamingServices::OnPurchaseStateChangeEvent() {
    EventManager::Instance().EmitEvent(EventEnum::RefreshPurchView);
}

}  // namespace game
