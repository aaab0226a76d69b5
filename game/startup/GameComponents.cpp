#include "game/startup/GameComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "framework/i18n/I18NComponents.h"
#include "publisher/ui/PublisherComponents.h"
#include "game/camera_input/CameraInputComponents.h"
#include "game/config/ItemComponent.h"
#include "game/core/BaseMonBehaviour.h"
#include "game/core/CoDelegator.h"
#include "game/economy/EconomyComponents.h"
#include "game/scene/SceneComponents.h"
#include "game/startup/GameManager.h"
#include "game/ui/UiComponents.h"
#include "game/util/BasePool.h"
#include "game/util/PoolComponents.h"

namespace game {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    // The framework's and the platform layer's components are the game's too; they register first.
    framework::RegisterI18NComponents(registry);
    publisher::RegisterPublisherComponents(registry);
    registry.Register<BaseMonBehaviour>("BaseMonBehaviour")
        .Field("addBtnListenerList", &BaseMonBehaviour::addBtnListenerList);
    RegisterPoolComponents(registry);
    // The item table's pooled goods; the pools know nothing of the tables.
    registry.Register<ItemComponent>("ItemComponent").Base<BasePool>();
    RegisterEconomyComponents(registry);
    RegisterCameraInputComponents(registry);
    RegisterUiComponents(registry);
    RegisterSceneComponents(registry);
    registry.Register<GameManager>("GameManager").Base<BaseMonBehaviour>();
    registry.Register<CoDelegator>("CoDelegator").Base<BaseMonBehaviour>();
}

}  // namespace game
