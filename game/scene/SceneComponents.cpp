/*
 * Enters the scene's component types in the registry, each under a string name; nothing is created
 * here. The two enums go in first, then the components, where Base names a parent class and Field
 * ties a string to a member. String and member are separate: renaming a member in code leaves its
 * string as it was, and a new member stays out of the registry until it gets a Field line of its
 * own. Several members that code fills at run time are left out on purpose.
 */
#include "game/scene/SceneComponents.h"

#include "engine/animation/Animation.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/BaseMonBehaviour.h"
#include "game/scene/AnimationEvent.h"
#include "game/scene/ColliderEvent.h"
#include "game/scene/EffectComponent.h"
#include "game/scene/FactoryComponent.h"
#include "game/scene/FactoryWorkPosComponent.h"
#include "game/scene/FollowTextComponent.h"
#include "game/scene/LoadComponent.h"
#include "game/scene/LoungeComponent.h"
#include "game/scene/ParticleSystemEvent.h"
#include "game/scene/ProjectionComponent.h"
#include "game/scene/RestSeatBind.h"
#include "game/scene/TextComponent.h"
#include "game/scene/TouchItemComponent.h"
#include "game/scene/WalkPathComponent.h"
#include "game/scene/WalkerComponent.h"
#include "game/scene/WorkerComponent.h"
#include "game/scene/WorldComponent.h"
#include "game/util/AbstractPool.h"
#include "game/util/BasePool.h"

namespace game {

void RegisterSceneComponents(engine::ComponentRegistry& registry) {
    // Flags, because a touch item may carry several values at once: ShowUnlockFactory |
    // ShowResetWorld is 1 | 8 = 9, which is no enumerator by itself.
    registry.RegisterEnum<TouchType>("TouchType", engine::EnumStyle::Flags);
    registry.RegisterEnum<LoungeInfo::LoungeType>("LoungeType");
    // SendTarget is not a field, since the owner sets it in code.
    registry.Register<TouchItemComponent>("TouchItemComponent")
        .Base<BaseMonBehaviour>()
        .Field("touchType", &TouchItemComponent::touchType);
    // The navigation agent and the animator are not listed because Awake looks them up under the
    // worker. The order of workerList matters: SetWorkerID picks by index and falls back to entry
    // 0.
    registry.Register<WorkerComponent>("WorkerComponent")
        .Base<BasePool>()
        .Field("workerList", &WorkerComponent::workerList)
        .Field("ProgressNode", &WorkerComponent::ProgressNode)
        .Field("beibao", &WorkerComponent::beibao)
        .Field("BagParent", &WorkerComponent::BagParent);
    // The position in meshList is the appearance index. Numbers are drawn from 0 to 7, so with
    // five meshes 5, 6 and 7 all show mesh 0.
    registry.Register<WalkerComponent>("WalkerComponent").Base<BasePool>().Field("meshList", &WalkerComponent::meshList);
    // No fields: the path is read from the node's children, so waypoints are added or reordered as
    // child nodes.
    registry.Register<WalkPathComponent>("WalkPathComponent");
    registry.Register<FactoryWorkPosComponent>("FactoryWorkPosComponent")
        .Base<BaseMonBehaviour>()
        .Field("WokerPos", &FactoryWorkPosComponent::WokerPos);
    registry.Register<FactoryComponent>("FactoryComponent")
        .Base<BaseMonBehaviour>()
        .Field("FactoryID", &FactoryComponent::FactoryID)
        .Field("Unlock", &FactoryComponent::Unlock)
        .Field("Lock", &FactoryComponent::Lock)
        .Field("DecorateList", &FactoryComponent::DecorateList)
        .Field("OutPut", &FactoryComponent::OutPut)
        .Field("Raw", &FactoryComponent::Raw)
        .Field("GoldTip", &FactoryComponent::GoldTip)
        .Field("add", &FactoryComponent::add)
        .Field("toolName", &FactoryComponent::toolName)
        .Field("produceName", &FactoryComponent::produceName)
        .Field("rawName", &FactoryComponent::rawName);
    // isSend is left out, as Awake sets it to false anyway.
    registry.Register<RestSeatBind>("RestSeatBind").Base<BaseMonBehaviour>().Field("SeatPark", &RestSeatBind::SeatPark);
    registry.Register<LoungeComponent>("LoungeComponent")
        .Base<BaseMonBehaviour>()
        .Field("Type", &LoungeComponent::Type)
        .Field("Unlock", &LoungeComponent::Unlock)
        .Field("Lock", &LoungeComponent::Lock)
        .Field("DecorateList", &LoungeComponent::DecorateList)
        .Field("GoldTip", &LoungeComponent::GoldTip);
    registry.Register<WorldComponent>("WorldComponent")
        .Base<BaseMonBehaviour>()
        .Field("Width", &WorldComponent::Width)
        .Field("Height", &WorldComponent::Height)
        .Field("centerPos", &WorldComponent::centerPos)
        .Field("PrefabWorldID", &WorldComponent::PrefabWorldID)
        .Field("Unlock", &WorldComponent::Unlock)
        .Field("Lock", &WorldComponent::Lock)
        .Field("Finger", &WorldComponent::Finger)
        .Field("WorkerBirth", &WorldComponent::WorkerBirth);
    // MoveNode may stay unset, as Awake then looks it up by name; the text itself is always found
    // there.
    registry.Register<TextComponent>("TextComponent").Base<AbstractPool>().Field("MoveNode", &TextComponent::MoveNode);
    registry.Register<FollowTextComponent>("FollowTextComponent")
        .Base<BaseMonBehaviour>()
        .Field("space", &FollowTextComponent::space)
        .Field("isCenter", &FollowTextComponent::isCenter)
        .Field("CenterPos", &FollowTextComponent::CenterPos)
        .Field("followNode", &FollowTextComponent::followNode)
        .Field("lb", &FollowTextComponent::lb);
    registry.Register<EffectComponent>("EffectComponent")
        .Base<AbstractPool>()
        .Field("currentTime", &EffectComponent::currentTime)
        .Field("endTime", &EffectComponent::endTime);
    // No Base, as the class derives straight from engine::Behaviour. The projector, camera and
    // texture are left out because Start fills them. Start reads the other fields once, so a later
    // change to them has no effect, while FollowNode is checked on each late update.
    registry.Register<ProjectionComponent>("ProjectionComponent")
        .Field("mProjectorSize", &ProjectionComponent::mProjectorSize)
        .Field("mRenderTexSize", &ProjectionComponent::mRenderTexSize)
        .Field("replaceshader", &ProjectionComponent::replaceshader)
        .Field("mLayerCaster", &ProjectionComponent::mLayerCaster)
        .Field("mLayerIgnoreReceiver", &ProjectionComponent::mLayerIgnoreReceiver)
        .Field("FollowNode", &ProjectionComponent::FollowNode);
    registry.Register<AnimationEvent>("AnimationEvent");
    // Neither public member is a field: Start finds ps, and sendTarget has to be assigned in code.
    registry.Register<ParticleSystemEvent>("ParticleSystemEvent").Base<BaseMonBehaviour>();
    registry.Register<ColliderEvent>("ColliderEvent");
    registry.Register<LoadComponent>("LoadComponent")
        .Base<BaseMonBehaviour>()
        .Field("factoryLight", &LoadComponent::factoryLight);
}

}  // namespace game
