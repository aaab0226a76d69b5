#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/core/SingletonMonoBehavior.h"
#include "game/platform/IAPData.h"

namespace game {

class StoreConfig;

/// The purchase service for the real-money rows of the store table. There is no
/// payment step: Purchase completes at once, pays the product's reward and tells the
/// game through the purchase events (PurchaseSuccess with the product id).
class InitializeGamingServices : public SingletonMonoBehavior<InitializeGamingServices> {
public:
    /// The products, one per real-money Diamond or PassAD row, in table order.
    static inline std::vector<IAPData> IAPList;
    /// What a completed purchase runs, with the product id.
    static inline std::function<void(const std::string&)> PurchaseSuccessEvent;

    /// Once, by the start-up sequence: the products, then the purchase handler.
    void InitIAP();
    void InitData();
    /// Builds the products from `table` (the loaded store table when none is given).
    static void InitData(const StoreConfig* table);
    void InitEvent();

    static const IAPData* GetIAPData(const std::string& productID);
    static void Purchase(const std::string& productID);
    void RestorePurchase() {}
    void CheckIAPInit() {}
    static const std::vector<IAPData>& GetIAPList() { return IAPList; }

    /// Pays the product's reward, then emits PurchaseSuccess with the id.
    void OnPurchaseSuccessEvent(const std::string& id);
    void OnPurchaseFailedEvent(const std::string& id);
    void OnPurchaseRestoreResultEvent(bool ok);
    void OnPurchaseRewardUserEvent(const IAPData& data);
    void OnPurchaseStateChangeEvent();
    void OnPurchasePendingEvent(const std::string&) {}

    /// "$" and the price.
    static std::string PriceText(double price);
};

}  // namespace game
