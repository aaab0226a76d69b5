/*
 * Makes the farm scene's behaviours known to the component registry, tying each class to a type
 * name and each listed member to a string key. One call runs straight through, one chain per
 * class, with no condition or early exit, and the registry is the only state it touches. The keys
 * are string literals, separate from the C++ identifiers, so renaming a member leaves its key
 * unchanged, and data written with a key goes on matching only while that literal stays as it is.
 */
#include "game/farm/FarmComponents.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/farm/AnimationStateMachineBehaviour.h"
#include "game/farm/FarmAICtrl.h"
#include "game/farm/FarmAnimalView.h"
#include "game/farm/FarmBuildingView.h"
#include "game/farm/FarmCharAIProxy.h"
#include "game/farm/FarmCompnent.h"
#include "game/farm/FarmDecorationLockUI.h"
#include "game/util/BasePool.h"

namespace game {

// Nothing is picked up from the class declarations: a member added to a component stays unknown to
// the registry until a Field call here names it.
void RegisterFarmComponents(engine::ComponentRegistry& registry) {
    registry.RegisterEnum<FarmAnimalType>("FarmAnimalType");
    registry.Register<AnimationStateMachineBehaviour>("AnimationStateMachineBehaviour")
        .Field("tag", &AnimationStateMachineBehaviour::tag);
    // aiCtrl, the view and model lists and the two reward amounts have no key here, so they start
    // from their in-class defaults and are filled by code.
    registry.Register<FarmCompnent>("FarmCompnent")
        .Base<BaseMonBehaviour>()
        .Field("Width", &FarmCompnent::Width)
        .Field("Height", &FarmCompnent::Height)
        .Field("centerPos", &FarmCompnent::centerPos)
        .Field("m_camera", &FarmCompnent::m_camera)
        .Field("road", &FarmCompnent::road)
        .Field("farmHouse", &FarmCompnent::farmHouse)
        .Field("Item_01", &FarmCompnent::Item_01)
        .Field("Item_02", &FarmCompnent::Item_02)
        .Field("Item_03", &FarmCompnent::Item_03)
        .Field("farmSceneTr", &FarmCompnent::farmSceneTr)
        .Field("CashParent", &FarmCompnent::CashParent)
        .Field("DiamondParent", &FarmCompnent::DiamondParent)
        .Field("btnCollect", &FarmCompnent::btnCollect)
        .Field("txtRewardCash", &FarmCompnent::txtRewardCash)
        .Field("txtRewardDiamond", &FarmCompnent::txtRewardDiamond)
        .Field("BirthPos", &FarmCompnent::BirthPos)
        .Field("farmLight", &FarmCompnent::farmLight);
    registry.Register<FarmBuildingView>("FarmBuildingView")
        .Base<BaseMonBehaviour>()
        .Field("go", &FarmBuildingView::go)
        .Field("unlockUI_farmBuild", &FarmBuildingView::unlockUI_farmBuild)
        .Field("canvas", &FarmBuildingView::canvas)
        .Field("btnUpgrade", &FarmBuildingView::btnUpgrade)
        .Field("txtCost", &FarmBuildingView::txtCost)
        .Field("imgBuild", &FarmBuildingView::imgBuild)
        .Field("imgUpgrade", &FarmBuildingView::imgUpgrade)
        .Field("SmokeExplosionWhite", &FarmBuildingView::SmokeExplosionWhite);
    // decorationView is left without a key because SetView binds it at run time, each time the
    // badge is given to a decoration.
    registry.Register<FarmDecorationLockUI>("FarmDecorationLockUI")
        .Base<BaseMonBehaviour>()
        .Field("lockModel", &FarmDecorationLockUI::lockModel)
        .Field("btnUpgrade", &FarmDecorationLockUI::btnUpgrade)
        .Field("btnAD", &FarmDecorationLockUI::btnAD)
        .Field("txtCost", &FarmDecorationLockUI::txtCost)
        .Field("canvas", &FarmDecorationLockUI::canvas);
    // The key is "Canvas" with a capital here but "canvas" in the building and badge chains; the
    // strings differ, so one cannot stand in for the other.
    registry.Register<FarmAnimalView>("FarmAnimalView")
        .Base<BaseMonBehaviour>()
        .Field("type", &FarmAnimalView::type)
        .Field("animalParent", &FarmAnimalView::animalParent)
        .Field("Canvas", &FarmAnimalView::Canvas)
        .Field("btnUpgrade", &FarmAnimalView::btnUpgrade)
        .Field("btnAD", &FarmAnimalView::btnAD)
        .Field("txtCost", &FarmAnimalView::txtCost)
        .Field("imgBuild", &FarmAnimalView::imgBuild)
        .Field("imgUpgrade", &FarmAnimalView::imgUpgrade)
        .Field("CollectPosList", &FarmAnimalView::CollectPosList);
    registry.Register<FarmAICtrl>("FarmAICtrl")
        .Base<BaseMonBehaviour>()
        .Field("spawnPointNode", &FarmAICtrl::spawnPointNode);
    registry.Register<FarmCharAIProxy>("FarmCharAIProxy")
        .Base<BaseMonBehaviour>()
        .Field("progressUI", &FarmCharAIProxy::progressUI)
        .Field("imgWorkProgress", &FarmCharAIProxy::imgWorkProgress)
        .Field("Box", &FarmCharAIProxy::Box)
        .Field("farm1", &FarmCharAIProxy::farm1)
        .Field("farm2", &FarmCharAIProxy::farm2)
        .Field("farm3", &FarmCharAIProxy::farm3)
        .Field("finishNode", &FarmCharAIProxy::finishNode);
}

}  // namespace game
