/*
 * Fills one component registry in a single pass. Most entries come from the subsystems' own
 * registration functions, which all receive the same registry; a few classes are entered directly.
 * The function keeps no state and returns nothing, so its whole result is what the registry holds
 * afterwards.
 */
#include "game/startup/GameComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "framework/i18n/I18NComponents.h"
#include "game/camera_input/CameraInputComponents.h"
#include "game/config/ConfigComponents.h"
#include "game/config/ItemComponent.h"
#include "game/core/BaseMonBehaviour.h"
#include "game/core/CoDelegator.h"
#include "game/core/DebugLog.h"
#include "game/economy/EconomyComponents.h"
#include "game/economy/windows/ResearchWindowComponents.h"
#include "game/economy/windows/UIOffline.h"
#include "game/economy/windows/UnlockWindowComponents.h"
#include "game/farm/FarmComponents.h"
#include "game/flight/FlightComponents.h"
#include "game/gift/windows/GiftWindowComponents.h"
#include "game/goals/windows/GoalWindowComponents.h"
#include "game/platform/StoreComponents.h"
#include "game/scene/SceneComponents.h"
#include "game/sound/SoundComponents.h"
#include "game/spin/SpinComponents.h"
#include "game/startup/GameManager.h"
#include "game/ui/UiComponents.h"
#include "game/ui/main/MainComponents.h"
#include "game/util/BasePool.h"
#include "game/util/PoolComponents.h"
#include "publisher/ui/PublisherComponents.h"

namespace game {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    // The framework's and the platform layer's components are the game's too; they register first.
    framework::RegisterI18NComponents(registry);
    // Both shared layers are entered before the first game class, so a game registration may refer
    // to anything they have added.
    publisher::RegisterPublisherComponents(registry);
    // Entered ahead of the registrations below that name it as their Base. The field is bound by
    // its string, so the C++ member can be renamed while templates keep working, as long as the
    // string stays.
    registry.Register<BaseMonBehaviour>("BaseMonBehaviour")
        .Field("addBtnListenerList", &BaseMonBehaviour::addBtnListenerList);
    RegisterPoolComponents(registry);
    RegisterConfigComponents(registry);
    // The item table's pooled goods; the pools know nothing of the tables.
    registry.Register<ItemComponent>("ItemComponent").Base<BasePool>();
    RegisterEconomyComponents(registry);
    RegisterCameraInputComponents(registry);
    RegisterUiComponents(registry);
    RegisterMainComponents(registry);
    RegisterSpinComponents(registry);
    RegisterOfflineWindows(registry);
    RegisterUnlockWindowComponents(registry);
    RegisterSceneComponents(registry);
    RegisterResearchWindowComponents(registry);
    RegisterStoreComponents(registry);
    RegisterSoundComponents(registry);
    RegisterGoalWindowComponents(registry);
    RegisterFarmComponents(registry);
    RegisterFlightComponents(registry);
    RegisterGiftWindowComponents(registry);
    // Base names BaseMonBehaviour although GameManager derives directly from
    // SingletonMonoBehavior<GameManager>, a template that gets no entry in this function.
    registry.Register<GameManager>("GameManager").Base<BaseMonBehaviour>();
    registry.Register<CoDelegator>("CoDelegator").Base<BaseMonBehaviour>();
    registry.Register<DebugLog>("DebugLog").Base<BaseMonBehaviour>();
}

}  // namespace game
