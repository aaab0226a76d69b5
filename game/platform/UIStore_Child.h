#pragma once

#include <string>

#include "game/config/StoreConfig.h"
#include "game/core/BaseMonBehaviour.h"
#include "game/ui/WindowButtons.h"
#include "game/ui/list/ILayoutGroupInterface.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// A cell of the store grid: a gold, boost or diamond row with its icon, amount and
/// price. "btn_buy" / "btnBuy" buy it: diamond-priced rows for the player's diamonds,
/// real-money diamond rows through the purchase service.
///
/// lb_time and lb_cost each have an icon child (an Image) and the amount's icon a
/// text child of its own (the boost's "×2"). lb_name, when the template has it, names
/// the kind of row through the language table ("Store_" and the type's name), so the
/// two boosts can be told apart without their pictures.
class UIStore_Child : public BaseMonBehaviour, public ILayoutGroupInterface<const StoreConfigInfo*> {
public:
    engine::Image* img_store = nullptr;
    engine::Text* lb_name = nullptr;
    engine::Text* lb_time = nullptr;
    engine::Text* lb_cost = nullptr;
    const StoreConfigInfo* configInfo = nullptr;

    void Awake() override;
    void RefreshInfo(const StoreConfigInfo* const& row, int index) override;
    static const WindowButtons<UIStore_Child>& Buttons();
    void OnClick(const std::string& name) override;

    /// Whether a diamond-priced row of this type gives the player something.
    static bool GrantsForDiamonds(StoreType type);

private:
    void Buy();
    void BuyWithDiamonds();
    void OnPurchaseSuccess(const std::string& id);
};

/// A store cell for a no-ads row (PassAD, priced in real money): description, price
/// or the time left of the running offer, and the buy button while it still helps.
class UIStore_Child2 : public BaseMonBehaviour, public ILayoutGroupInterface<const StoreConfigInfo*> {
public:
    engine::Image* img_store = nullptr;
    engine::Text* lb_content = nullptr;
    engine::Text* lb_cost = nullptr;
    engine::Button* btnBuy = nullptr;
    const StoreConfigInfo* configInfo = nullptr;

    void Awake() override;
    void Update() override;
    void RefreshInfo(const StoreConfigInfo* const& row, int index) override;
    static const WindowButtons<UIStore_Child2>& Buttons();
    void OnClick(const std::string& name) override;

    /// Whether buying the offer would still change anything.
    static bool CanBuy(const StoreConfigInfo& row);
    /// The price text: the time left while this timed offer runs, else "$price".
    static std::string CostText(const StoreConfigInfo& row);

private:
    void Buy();
    void Refresh();
};

}  // namespace game
