/*
 * Tells the component registry which window and row classes exist, under which names, and which
 * members can be reached by name. Each chain registers a class, names its base and ties strings to
 * member pointers. Windows build on BaseUI and rows on BaseMonBehaviour. The compiler checks the
 * member pointers but not the strings, so a misspelled or swapped name still builds.
 */
#include "game/economy/windows/ResearchWindowComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/windows/FarmAIUpgradeView.h"
#include "game/economy/windows/FarmAnimalUpView.h"
#include "game/economy/windows/UIChangeScene.h"
#include "game/economy/windows/UIFarmAnimalUp.h"
#include "game/economy/windows/UIFarmUpgrade.h"
#include "game/economy/windows/UIFarmerUpgrade.h"
#include "game/economy/windows/UIResearch.h"
#include "game/economy/windows/UIResearch_child.h"
#include "game/economy/windows/UIReset.h"
#include "game/economy/windows/UIUpgrade.h"
#include "game/economy/windows/UIUpgradeChild.h"
#include "game/ui/list/LayoutComponent.h"

namespace game {

// The registry belongs to the caller and is only filled here. Taking member pointers needs the
// full class definitions, which is why every window header is included above.
void RegisterResearchWindowComponents(engine::ComponentRegistry& registry) {
    // The enum is registered under its own name ahead of the row below, whose type field selects
    // between the research kinds.
    registry.RegisterEnum<ResearchType>("ResearchType");
    registry.Register<UIResearch_child>("UIResearch_child")
        .Base<BaseMonBehaviour>()
        .Field("lb_level", &UIResearch_child::lb_level)
        .Field("lb_value", &UIResearch_child::lb_value)
        .Field("lb_cost", &UIResearch_child::lb_cost)
        .Field("lb_levelName", &UIResearch_child::lb_levelName)
        .Field("btn_Ad", &UIResearch_child::btn_Ad)
        .Field("unactive", &UIResearch_child::unactive)
        .Field("btn_level", &UIResearch_child::btn_level)
        .Field("Progress", &UIResearch_child::Progress)
        .Field("Image", &UIResearch_child::Image)
        .Field("ProduceImage", &UIResearch_child::ProduceImage)
        .Field("ValueImage", &UIResearch_child::ValueImage)
        .Field("type", &UIResearch_child::type);
    // "Woker" is spelled the same way in the string and in the member. Renaming the member alone
    // leaves the registered name as it is, so the two have to be considered separately.
    registry.Register<UIResearch>("UIResearch")
        .Base<BaseUI>()
        .Field("Woker", &UIResearch::Woker)
        .Field("Time", &UIResearch::Time)
        .Field("Value", &UIResearch::Value)
        .Field("ValueImage", &UIResearch::ValueImage)
        .Field("rawNode", &UIResearch::rawNode)
        .Field("lb_title", &UIResearch::lb_title)
        .Field("resetImage", &UIResearch::resetImage)
        .Field("btn_rest", &UIResearch::btn_rest);
    // A window lists just the members to be reached by name; a member added to the class later
    // stays unknown to the registry until it gets its own Field call.
    registry.Register<UIReset>("UIReset")
        .Base<BaseUI>()
        .Field("lb_ResetCost", &UIReset::lb_ResetCost)
        .Field("btnOK", &UIReset::btnOK);
    registry.Register<UIChangeScene>("UIChangeScene")
        .Base<BaseUI>()
        .Field("FarmMask", &UIChangeScene::FarmMask)
        .Field("bg", &UIChangeScene::bg);

    // unactive, over and btnUpgrade are separate entries, so each can be bound independently of
    // the others.
    registry.Register<UIUpgradeChild>("UIUpgradeChild")
        .Base<BaseMonBehaviour>()
        .Field("lb_level", &UIUpgradeChild::lb_level)
        .Field("lb_Title", &UIUpgradeChild::lb_Title)
        .Field("lb_Desc", &UIUpgradeChild::lb_Desc)
        .Field("lb_prize", &UIUpgradeChild::lb_prize)
        .Field("lb_addition", &UIUpgradeChild::lb_addition)
        .Field("image", &UIUpgradeChild::image)
        .Field("slider", &UIUpgradeChild::slider)
        .Field("btnAds", &UIUpgradeChild::btnAds)
        .Field("unactive", &UIUpgradeChild::unactive)
        .Field("over", &UIUpgradeChild::over)
        .Field("btnUpgrade", &UIUpgradeChild::btnUpgrade);
    // The two groups are registered as pairs, Common with Common_Layout and Epic with Epic_Layout.
    // Crossing a string with the other group's member would compile without complaint.
    registry.Register<UIUpgrade>("UIUpgrade")
        .Base<BaseUI>()
        .Field("Common", &UIUpgrade::Common)
        .Field("Epic", &UIUpgrade::Epic)
        .Field("Common_Layout", &UIUpgrade::Common_Layout)
        .Field("Epic_Layout", &UIUpgrade::Epic_Layout);
    registry.Register<UIFarmUpgrade>("UIFarmUpgrade")
        .Base<BaseUI>()
        .Field("txtTitle", &UIFarmUpgrade::txtTitle)
        .Field("imgIcon", &UIFarmUpgrade::imgIcon)
        .Field("txtDesc", &UIFarmUpgrade::txtDesc)
        .Field("txtSkillDesc", &UIFarmUpgrade::txtSkillDesc)
        .Field("btnHire", &UIFarmUpgrade::btnHire)
        .Field("txtCost", &UIFarmUpgrade::txtCost)
        .Field("txtLv", &UIFarmUpgrade::txtLv);
    // The widgets of the row are listed, but info is not: it is runtime state that SetInfo
    // supplies. Refresh tests the image and node pointers before using them, so those may stay
    // unbound.
    registry.Register<FarmAnimalUpView>("FarmAnimalUpView")
        .Base<BaseMonBehaviour>()
        .Field("imgIcon", &FarmAnimalUpView::imgIcon)
        .Field("txtName", &FarmAnimalUpView::txtName)
        .Field("txtDesc", &FarmAnimalUpView::txtDesc)
        .Field("txtLv", &FarmAnimalUpView::txtLv)
        .Field("txtCost", &FarmAnimalUpView::txtCost)
        .Field("imgLock", &FarmAnimalUpView::imgLock)
        .Field("imgMax", &FarmAnimalUpView::imgMax)
        .Field("btnUpgrade", &FarmAnimalUpView::btnUpgrade);
    // This window and UIFarmerUpgrade use the same two field names, yet each needs its own chain
    // because the member pointers belong to different classes.
    registry.Register<UIFarmAnimalUp>("UIFarmAnimalUp")
        .Base<BaseUI>()
        .Field("content", &UIFarmAnimalUp::content)
        .Field("rowTemplate", &UIFarmAnimalUp::rowTemplate);
    // As with the animal row, info is left out and comes from SetInfo. txtBtn is the one widget
    // this row has in addition, for the label that changes between hiring and upgrading.
    registry.Register<FarmAIUpgradeView>("FarmAIUpgradeView")
        .Base<BaseMonBehaviour>()
        .Field("imgIcon", &FarmAIUpgradeView::imgIcon)
        .Field("txtName", &FarmAIUpgradeView::txtName)
        .Field("txtDesc", &FarmAIUpgradeView::txtDesc)
        .Field("txtLv", &FarmAIUpgradeView::txtLv)
        .Field("txtBtn", &FarmAIUpgradeView::txtBtn)
        .Field("imgLock", &FarmAIUpgradeView::imgLock)
        .Field("txtCost", &FarmAIUpgradeView::txtCost)
        .Field("imgMax", &FarmAIUpgradeView::imgMax)
        .Field("btnUpgrade", &FarmAIUpgradeView::btnUpgrade);
    registry.Register<UIFarmerUpgrade>("UIFarmerUpgrade")
        .Base<BaseUI>()
        .Field("content", &UIFarmerUpgrade::content)
        .Field("rowTemplate", &UIFarmerUpgrade::rowTemplate);
}

}  // namespace game
