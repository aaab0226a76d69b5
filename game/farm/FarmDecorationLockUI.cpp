/*
 * Drives a decoration's price badge. SetView ties it to a decoration view, and the rest reads
 * through that pointer: Refresh picks the price text and the button, LateUpdate turns the badge
 * with the farm camera, and OnClick buys. With no view bound these steps do nothing, except that
 * unknown button names still go to BasePool.
 */
#include "game/farm/FarmDecorationLockUI.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/economy/BigNumber.h"
#include "game/economy/FarmDecorationInfo.h"
#include "game/economy/PlayerMessages.h"
#include "game/economy/windows/WindowText.h"
#include "game/farm/FarmCompnent.h"
#include "game/farm/FarmDecorationView.h"
#include "game/platform/AdManager.h"

namespace game {

namespace {

void SetShown(engine::Node* node, bool shown) {
    if (node && node->activeSelf() != shown) node->SetActive(shown);
}

}  // namespace

void FarmDecorationLockUI::SetView(FarmDecorationView* view) {
    decorationView = view;
    if (view) {
        if (canvas) canvas->worldCamera = view->farmView->m_camera;
        node()->SetPosition(view->tr->position());
        Refresh();
    }
    SetShown(node(), view != nullptr);
    SetShown(lockModel, view && view->type == FarmDecorationType::Road);
}

void FarmDecorationLockUI::Awake() {
    BasePool::Awake();
    // The price text depends on number notation and language, so either event rebuilds it.
    for (EventEnum texts : {EventEnum::NotationChange, EventEnum::LanguageChange})
        RegEvent(texts, [this] { Refresh(); });
}

void FarmDecorationLockUI::Refresh() {
    if (!decorationView || !decorationView->info) return;
    const FarmDecorationInfo* info = decorationView->info;
    const double cost = info->GetCost();
    const bool affordable = info->CanUpgrade();
    if (txtCost) txtCost->SetText(cost > 0 ? BigNumber(cost).ToString() : WindowText("Free"));
    // A cost of 50 the player cannot pay swaps the upgrade button for the ad button; at a cost of
    // 1 or less the upgrade button stays.
    const bool ad = cost > 1 && !affordable;
    SetShown(btnAD, ad);
    SetShown(btnUpgrade, !ad);
}

void FarmDecorationLockUI::LateUpdate() {
    if (decorationView) decorationView->farmView->FaceCamera(node());
}

void FarmDecorationLockUI::OnClick(const std::string& name) {
    FarmDecorationInfo* info = decorationView ? decorationView->info : nullptr;
    if (name == "btnUpgrade") {
        if (!info) return;
        if (info->CanUpgrade()) info->LvUp(false);
        else PlayerMessages::Show(WindowText("DiamondNoEnough"));
    } else if (name == "btnAD") {
        if (!info) return;
        // Captures info rather than the badge, so the level goes to the decoration chosen at the
        // click even if the badge is rebound meanwhile; info must outlive the ad.
        AdManager::Instance()->ShowRewardAd(AdWatchType::Offline, std::function<void()>([info] { info->LvUp(true); }));
    } else {
        BasePool::OnClick(name);
    }
}

}  // namespace game
