/*
 * Registers the wheel's window as a BaseUI type, with its turning node, two buttons, count label
 * and start angle as fields a template can set by member name.
 */
#include "game/spin/SpinComponents.h"

#include "engine/scene/Node.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/spin/UISpin.h"

namespace game {

void RegisterSpinComponents(engine::ComponentRegistry& registry) {
    registry.Register<UISpin>("UISpin")
        .Base<BaseUI>()
        .Field("actionTarget", &UISpin::actionTarget)
        .Field("btnHire", &UISpin::btnHire)
        .Field("btnFree", &UISpin::btnFree)
        .Field("lb_adCount", &UISpin::lb_adCount)
        .Field("initAngle", &UISpin::initAngle);
}

}  // namespace game
