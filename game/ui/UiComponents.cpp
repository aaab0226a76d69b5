/*
 * Registers the interface's enums and components under string names, so that templates can refer
 * to them and fill their fields. Each entry ties a name to a class, optionally names the base
 * class whose fields it shares, and lists its own fields by member pointer. The strings are
 * independent of the C++ identifiers: renaming a member leaves the template name as it is, while
 * changing a string changes what templates have to write.
 */
#include "game/ui/UiComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/AutoAddListenerButton.h"
#include "game/ui/ButtonGrayComponent.h"
#include "game/ui/HoldRepeatButton.h"
#include "game/ui/RadioComponent.h"
#include "game/ui/TouchIgnore.h"
#include "game/ui/UI.h"
#include "game/ui/WorldCanvas.h"
#include "game/ui/effect/CoinComponent.h"
#include "game/ui/effect/UIEffect.h"
#include "game/ui/effect/UIGuide.h"
#include "game/ui/list/LayoutComponent.h"
#include "game/ui/list/ListComponents.h"
#include "game/ui/windows/UILoading.h"
#include "game/ui/windows/UILock.h"
#include "game/ui/windows/UIMessage.h"
#include "game/ui/windows/UINew.h"
#include "game/ui/windows/UIQuit.h"
#include "game/ui/windows/UISetting.h"
#include "game/ui/windows/UIStatistics.h"
#include "game/ui/windows/UISupport.h"

namespace game {

void RegisterUiComponents(engine::ComponentRegistry& registry) {
    // The enums come ahead of the classes that have fields of these types, such as the layer of
    // UICanvas.
    registry.RegisterEnum<UILayer>("UILayer");
    registry.RegisterEnum<ShowEffectEnum>("ShowEffectEnum");
    registry.RegisterEnum<CloseEffectEnum>("CloseEffectEnum");
    registry.RegisterEnum<ListenerType>("ListenerType");

    // Only the layer is offered; the component pointers are fetched in Awake, and isShow is set by
    // ShowActive.
    registry.Register<UICanvas>("UICanvas").Base<BaseMonBehaviour>().Field("layer", &UICanvas::layer);
    // The fields shared by the windows below, which name BaseUI as their base. UI::CreateFormAt
    // reads layer and isShowBg right after creating a window, and CloseTopClosable goes by
    // addCloseBtnListenerList.
    registry.Register<BaseUI>("BaseUI")
        .Base<BaseMonBehaviour>()
        .Field("ShowEffectType", &BaseUI::ShowEffectType)
        .Field("CloseEffectType", &BaseUI::CloseEffectType)
        .Field("ShowEffectTime", &BaseUI::ShowEffectTime)
        .Field("CloseEffectTime", &BaseUI::CloseEffectTime)
        .Field("addCloseBtnListenerList", &BaseUI::addCloseBtnListenerList)
        .Field("initScale", &BaseUI::initScale)
        .Field("isShowBg", &BaseUI::isShowBg)
        .Field("layer", &BaseUI::layer);
    // The lists of created and showing windows are run-time state and are not registered; copyBg
    // may stay empty, and CreateBg then builds a plain background.
    registry.Register<UI>("UI").Base<BaseMonBehaviour>().Field("copyBg", &UI::copyBg);
    registry.Register<WorldCanvas>("WorldCanvas").Base<BaseMonBehaviour>();

    registry.Register<UIMessage>("UIMessage")
        .Base<BaseUI>()
        .Field("lb_message", &UIMessage::lb_message)
        .Field("bg", &UIMessage::bg);
    // A window with no fields of its own still needs its entry, which gives it a name and connects
    // it to the BaseUI fields.
    registry.Register<UILoading>("UILoading").Base<BaseUI>();
    registry.Register<UISetting>("UISetting")
        .Base<BaseUI>()
        .Field("mOn", &UISetting::mOn)
        .Field("mOff", &UISetting::mOff);
    registry.Register<UISupport>("UISupport").Base<BaseUI>();
    registry.Register<UIQuit>("UIQuit").Base<BaseUI>();
    registry.Register<UIStatistics>("UIStatistics")
        .Base<BaseUI>()
        .Field("lb_time", &UIStatistics::lb_time)
        .Field("lb_gold", &UIStatistics::lb_gold)
        .Field("lb_worlds", &UIStatistics::lb_worlds)
        .Field("lb_resets", &UIStatistics::lb_resets)
        .Field("lb_ads", &UIStatistics::lb_ads)
        .Field("lb_offline", &UIStatistics::lb_offline);
    registry.Register<UINew>("UINew")
        .Base<BaseUI>()
        .Field("lb_title", &UINew::lb_title)
        .Field("lb_Desc", &UINew::lb_Desc);
    registry.Register<UILock>("UILock")
        .Base<BaseUI>()
        .Field("imgLight", &UILock::imgLight)
        .Field("rawImage", &UILock::rawImage);
    // UIFPS stays unregistered: the manager adds it to its template and it finds its parts.
    registry.Register<CoinComponent>("CoinComponent")
        .Base<BasePool>()
        .Field("t1", &CoinComponent::t1)
        .Field("t2", &CoinComponent::t2);
    // Registered as a window, so it has a layer and show and close effects like the others.
    registry.Register<UIEffect>("UIEffect")
        .Base<BaseUI>()
        .Field("Coin", &UIEffect::Coin)
        .Field("Diamond", &UIEffect::Diamond);
    registry.Register<UIGuide>("UIGuide").Base<BaseUI>();
    // This and RadioComponent derive straight from engine classes and have nothing to set in a
    // template, so they name neither a base nor a field.
    registry.Register<TouchIgnore>("TouchIgnore");
    registry.Register<RadioComponent>("RadioComponent");
    registry.Register<AutoAddListenerButton>("AutoAddListenerButton")
        .Field("listenerType", &AutoAddListenerButton::listenerType)
        .Field("isNeedVibration", &AutoAddListenerButton::isNeedVibration);
    registry.Register<HoldRepeatButton>("HoldRepeatButton");
    // The field strings match the members' spelling, garyColor included, and templates have to use
    // exactly that.
    registry.Register<ButtonGrayComponent>("ButtonGrayComponent")
        .Field("image", &ButtonGrayComponent::image)
        .Field("garyColor", &ButtonGrayComponent::garyColor)
        .Field("unActive", &ButtonGrayComponent::unActive);
    // The list components are registered by their own function into the same registry, so one call
    // to RegisterUiComponents covers them too.
    RegisterListComponents(registry);
}

}  // namespace game
