/*
 * Presents a newly unlocked factory's picture while a light turns behind it, and may follow with
 * an interstitial on closing. Awake starts the light once; each OnShow only swaps the factory and
 * its picture. `showing_` links OnShow to OnClose, so a show refused for lack of a factory brings
 * no advertisement.
 */
#include "game/economy/windows/UIUnlockShow.h"

#include "engine/scene/Node.h"
#include "engine/tween/RotationTweener.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "game/economy/FactoryInfo.h"
#include "game/platform/AdManager.h"
#include "game/scene/FactoryComponent.h"
#include "game/util/ExtendMethod.h"

namespace game {

void UIUnlockShow::Awake() {
    BaseUI::Awake();
    if (imgLight) {
        // Linear easing and incremental loops join the turns without a jump or pause: 360 degrees
        // in 3 seconds is a steady 120 degrees per second.
        lightTween_ = engine::DOLocalRotate(imgLight, {0, 0, 360}, LightTurnTime, engine::RotateMode::LocalAxisAdd)
                          .SetEase(engine::Ease::Linear)
                          .SetLoops(-1, engine::LoopType::Incremental);
    }
}

void UIUnlockShow::OnShow(const UIArgs& args) {
    FactoryInfo* const* factory = UIArg<FactoryInfo*>(args);
    if (!factory || !*factory) {
        ErrLog("UIUnlockShow needs the unlocked factory (a FactoryInfo)");
        if (!showing_) CloseForm();
        return;
    }
    showing_ = true;
    factoryInfo = *factory;
    // The product the factory makes; a factory scenery without one shows the factory's icon.
    const auto* scenery = dynamic_cast<const FactoryComponent*>(factoryInfo->component);
    const std::string sprite = scenery && !scenery->produceName.empty()
                                   ? scenery->produceName
                                   : "factory_" + std::to_string(factoryInfo->SortID);
    if (item) ExtendMethod::SetImage(item, sprite, false);
}

void UIUnlockShow::OnClose() {
    // Read before it is cleared, since the condition below needs the old value. A factory with ID
    // 3 closes quietly; ID 4 brings the interstitial.
    const bool wasShowing = showing_;
    showing_ = false;
    if (wasShowing && factoryInfo && factoryInfo->ID > kInterstitialAfterID)
        AdManager::Instance()->ShowInterstitialAD();
}

}  // namespace game
