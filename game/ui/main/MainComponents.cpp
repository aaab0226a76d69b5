/*
 * Describes the main interface's components to the registry, tying field names used in templates
 * to the members they fill. Each entry names its base class as well as its own fields.
 */
#include "game/ui/main/MainComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/list/LayoutComponent.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/main/UIMainFarm.h"
#include "game/ui/main/UIMain_GiftChild.h"
#include "game/ui/main/UIPlayer.h"

namespace game {

void RegisterMainComponents(engine::ComponentRegistry& registry) {
    // The strings are what a template refers to, so renaming a member is harmless here while
    // changing its string is not.
    registry.Register<UIPlayer>("UIPlayer")
        .Base<BaseUI>()
        .Field("nd_gold", &UIPlayer::nd_gold)
        .Field("nd_diamond", &UIPlayer::nd_diamond)
        .Field("productValue", &UIPlayer::productValue)
        .Field("BtnAdd", &UIPlayer::BtnAdd);
    // These members start as null and UIMain tests them before use, so a template that omits one
    // loses only that part of the bar.
    registry.Register<UIMain>("UIMain")
        .Base<BaseUI>()
        .Field("tip_Achievement", &UIMain::tip_Achievement)
        .Field("tip_Task", &UIMain::tip_Task)
        .Field("btnNoAd", &UIMain::btnNoAd)
        .Field("btnPre", &UIMain::btnPre)
        .Field("btnPortal", &UIMain::btnPortal)
        .Field("NextRedPoint", &UIMain::NextRedPoint)
        .Field("newFloor", &UIMain::newFloor)
        .Field("layoutComponent", &UIMain::layoutComponent)
        .Field("btnShop", &UIMain::btnShop)
        .Field("btnUpgrade", &UIMain::btnUpgrade)
        .Field("btnTask", &UIMain::btnTask)
        .Field("btnAchievement", &UIMain::btnAchievement)
        .Field("btnSpin", &UIMain::btnSpin)
        .Field("btnfarm", &UIMain::btnfarm);
    // Based on BaseMonBehaviour rather than BaseUI, unlike the other three.
    registry.Register<UIMain_GiftChild>("UIMain_GiftChild")
        .Base<BaseMonBehaviour>()
        .Field("image", &UIMain_GiftChild::image);
    registry.Register<UIMainFarm>("UIMainFarm")
        .Base<BaseUI>()
        .Field("farmerTip", &UIMainFarm::farmerTip)
        .Field("txtFramerTip", &UIMainFarm::txtFramerTip);
}

}  // namespace game
