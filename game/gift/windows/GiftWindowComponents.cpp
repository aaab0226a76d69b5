/*
 * Binds the two gift windows to the template registry, pairing each field name a template can use
 * with the member it fills.
 */
#include "game/gift/windows/GiftWindowComponents.h"

#include "engine/scene/Node.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/gift/windows/UIGift.h"
#include "game/gift/windows/UIRandomGift.h"

namespace game {

void RegisterGiftWindowComponents(engine::ComponentRegistry& registry) {
    registry.Register<UIGift>("UIGift")
        .Base<BaseUI>()
        .Field("lb_count", &UIGift::lb_count)
        .Field("startNode", &UIGift::startNode);
    // giftInfo is left out because OnShow sets it from the window's arguments.
    registry.Register<UIRandomGift>("UIRandomGift")
        .Base<BaseUI>()
        .Field("lb_count", &UIRandomGift::lb_count)
        .Field("lb_ADcount", &UIRandomGift::lb_ADcount)
        .Field("btnOK", &UIRandomGift::btnOK)
        .Field("startNode", &UIRandomGift::startNode);
}

}  // namespace game
