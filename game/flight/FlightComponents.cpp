/*
 * Binds the reward flyer, its two windows and the reminder components to the registry, giving each
 * listed member a string key. The windows declare BaseUI as their base and the others
 * BaseMonBehaviour. The calls run in a fixed order without conditions and keep no state of their
 * own.
 */
#include "game/flight/FlightComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flight/FlyReward.h"
#include "game/flight/UIFlyGoldGif.h"
#include "game/flight/UIFlyReward.h"
#include "game/flight/WaitMainFlyComponent.h"

namespace game {

void RegisterFlightComponents(engine::ComponentRegistry& registry) {
    registry.Register<FlyReward>("FlyReward")
        .Base<BaseMonBehaviour>()
        .Field("nd_Gift", &FlyReward::nd_Gift)
        .Field("nd_Gold", &FlyReward::nd_Gold)
        .Field("offsetPos", &FlyReward::offsetPos);
    registry.Register<UIFlyGoldGif>("UIFlyGoldGif").Base<BaseUI>().Field("flyReward", &UIFlyGoldGif::flyReward);
    // AddItem has a key like the other reward types, though FlyOffer::Of returns null for that
    // type.
    registry.Register<UIFlyReward>("UIFlyReward")
        .Base<BaseUI>()
        .Field("Speed", &UIFlyReward::Speed)
        .Field("Coin", &UIFlyReward::Coin)
        .Field("Boost", &UIFlyReward::Boost)
        .Field("AutoCollect", &UIFlyReward::AutoCollect)
        .Field("AddItem", &UIFlyReward::AddItem)
        .Field("AddCapacity", &UIFlyReward::AddCapacity)
        .Field("startNode", &UIFlyReward::startNode);
    registry.Register<WaitMainFlyComponent>("WaitMainFlyComponent")
        .Base<BaseMonBehaviour>()
        .Field("copyChild", &WaitMainFlyComponent::copyChild);
    // Registered as a component of its own, because the parent's chain binds only copyChild and
    // none of the child's label, icon or button members.
    registry.Register<WaitMainFlyComponent_Child>("WaitMainFlyComponent_Child")
        .Base<BaseMonBehaviour>()
        .Field("lb_leftTime", &WaitMainFlyComponent_Child::lb_leftTime)
        .Field("icon", &WaitMainFlyComponent_Child::icon)
        .Field("lb_name", &WaitMainFlyComponent_Child::lb_name)
        .Field("button", &WaitMainFlyComponent_Child::button);
}

}  // namespace game
