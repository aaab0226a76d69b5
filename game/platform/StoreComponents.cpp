/*
 * Registers the purchase service and the store and no-ads components under string names, each with
 * its base type and the members that can be set by name. It creates no component itself; it only
 * fills the registry it is given.
 */
#include "game/platform/StoreComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/platform/InitializeGamingServices.h"
#include "game/platform/UINoAd.h"
#include "game/platform/UIStore.h"
#include "game/platform/UIStore_Child.h"
#include "game/ui/list/StoreScrollView.h"

namespace game {

// Each Field pairs a string with a pointer to a member. The compiler checks the pointer but not
// the string, so when a member is renamed the string keeps the old name until it is changed by
// hand.
void RegisterStoreComponents(engine::ComponentRegistry& registry) {
    // No fields here: the products and the purchase handler are static and come from InitIAP.
    registry.Register<InitializeGamingServices>("InitializeGamingServices").Base<BaseMonBehaviour>();
    registry.Register<UIStore_Child>("UIStore_Child")
        .Base<BaseMonBehaviour>()
        .Field("img_store", &UIStore_Child::img_store)
        .Field("lb_name", &UIStore_Child::lb_name)
        .Field("lb_time", &UIStore_Child::lb_time)
        .Field("lb_cost", &UIStore_Child::lb_cost);
    registry.Register<UIStore_Child2>("UIStore_Child2")
        .Base<BaseMonBehaviour>()
        .Field("img_store", &UIStore_Child2::img_store)
        .Field("lb_content", &UIStore_Child2::lb_content)
        .Field("lb_cost", &UIStore_Child2::lb_cost)
        .Field("btnBuy", &UIStore_Child2::btnBuy);
    registry.Register<UIStore>("UIStore").Base<BaseUI>().Field("scrollListView", &UIStore::scrollListView);
    registry.Register<UINoAd_Child>("UINoAd_Child")
        .Base<BaseMonBehaviour>()
        .Field("productId", &UINoAd_Child::productId)
        .Field("lb_cost", &UINoAd_Child::lb_cost)
        .Field("btn_buy", &UINoAd_Child::btn_buy)
        .Field("lb_LeftTime", &UINoAd_Child::lb_LeftTime);
    registry.Register<UINoAd>("UINoAd")
        .Base<BaseUI>()
        .Field("lb_LeftTime", &UINoAd::lb_LeftTime)
        .Field("itemList", &UINoAd::itemList)
        .Field("btn_Restore", &UINoAd::btn_Restore);
}

}  // namespace game
