/*
 * Shows the price of a locked lounge on a panel in the scene and handles its purchase. The panel
 * is turned along the main camera's view every frame. A successful purchase opens the lounge's
 * window and then moves the camera watch to this panel's node.
 */
#include "game/economy/windows/UILoungeInfoUnlock.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/i18n/I18N.h"
#include "game/economy/windows/UnlockTexts.h"
#include "game/economy/windows/Win_BlockUnlockedWindow.h"
#include "game/economy/windows/WorldCameraWatch.h"
#include "game/ui/UI.h"
#include "game/ui/WorldCanvas.h"
#include "game/ui/windows/UIMessage.h"
#include "game/util/ExtendMethod.h"

namespace game {

void UILoungeInfoUnlock::InitData() {
    auto* canvas = node()->GetComponent<engine::Canvas>();
    const WorldCanvas* world = WorldCanvas::Existing();
    if (canvas && world && world->ShowCamera) canvas->worldCamera = world->ShowCamera;
    if (Data && lb_unlockCost) lb_unlockCost->SetText(UnlockTexts::PriceText(Data->UnlockInfo->GetUnlockCost()));
}

void UILoungeInfoUnlock::OnUpdate() {
    // The target is a point ahead of the panel along the camera's forward direction, not the
    // camera's own position, so the panel stays parallel to the view wherever it stands on screen.
    if (const engine::Camera* camera = engine::Camera::main())
        node()->SetRotation(ExtendMethod::GetLookTarget(node(), node()->position() + camera->node()->forward()));
    if (btnOK) btnOK->interactable = true;
}

void UILoungeInfoUnlock::OnClick(const std::string& name) {
    if (name != "btnOK") {
        DataMonBehaviour<LoungeInfo>::OnClick(name);
        return;
    }
    if (!Data) return;
    UI* ui = UI::Existing();
    // Gold is checked before the unlock so that a shortage gets its own message; an unlock refused
    // after that ends quietly.
    if (!UnlockTexts::EnoughGold(Data->UnlockInfo->GetUnlockCost())) {
        if (ui) ui->ShowForm<UIMessage>(framework::I18N::Instance().getValue("GoldNoEnough"));
        return;
    }
    if (!Data->UnlockFactory(false)) return;
    if (ui) ui->ShowForm<Win_BlockUnlockedWindow>(Data);
    SetWorldCameraWatch(WatchType::Focus, node());
}

}  // namespace game
