/*
 * Shows one farm building and its hire badge, and plays the landing after a first hire. A click
 * opens the hire window, which calls back SuccessUpgrade; that either refreshes a standing
 * building or drops a new one into place. The inUnlock flag ties these steps together by holding
 * back Refresh from the click until the landing ends.
 */
#include "game/farm/FarmBuildingView.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/economy/BigNumber.h"
#include "game/economy/CEOInfo.h"
#include "game/economy/CEOMgr.h"
#include "game/economy/windows/FarmUpgradeInfo.h"
#include "game/economy/windows/UIFarmUpgrade.h"
#include "game/economy/windows/WindowText.h"
#include "game/farm/FarmCompnent.h"
#include "game/ui/UI.h"

namespace game {

namespace {

void SetShown(engine::Node* node, bool shown) {
    if (node && node->activeSelf() != shown) node->SetActive(shown);
}

}  // namespace

void FarmBuildingView::SetData(CEOInfo* info, FarmCompnent* farm) {
    ceoInfo = info;
    farmView = farm;
    if (canvas && farm) canvas->worldCamera = farm->m_camera;
    Refresh();
}

void FarmBuildingView::Refresh() {
    // The farm also refreshes its buildings on CEOUpgrade; without this guard the model could
    // appear at once during a first hire, and SuccessUpgrade, finding it active, would skip the
    // drop.
    if (inUnlock || !ceoInfo || !unlockUI_farmBuild) return;
    const int lv = ceoInfo->Lv();
    SetShown(go, lv > 0);
    SetShown(unlockUI_farmBuild, !ceoInfo->IsMax() && !ceoInfo->IsLock());
    const double cost = lv <= 0 ? static_cast<double>(CEOMgr::Instance().GetHireCost(ceoInfo->refCEO->BuildingID))
                                : ceoInfo->GetCost();
    if (txtCost) txtCost->SetText(cost > 0 ? BigNumber(cost).ToString() : WindowText("Free"));
    SetShown(imgBuild, lv <= 0);
    SetShown(imgUpgrade, lv > 0);
}

void FarmBuildingView::LateUpdate() {
    if (farmView && canvas) farmView->FaceCamera(canvas->node());
}

void FarmBuildingView::OnClick(const std::string& name) {
    if (name == "btnUpgrade" || name == "btnAD") OnUpgradeClick();
    else BaseMonBehaviour::OnClick(name);
}

void FarmBuildingView::OnUpgradeClick() {
    if (!ceoInfo) {
        ErrLog("farm ceo is not found");
        return;
    }
    if (ceoInfo->Lv() == 0) inUnlock = true;
    UI::Instance()->ShowForm<UIFarmUpgrade>(FarmUpgradeInfo(ceoInfo, [this] { SuccessUpgrade(); }));
}

void FarmBuildingView::SuccessUpgrade() {
    if (!go) return;
    if (go->activeSelf()) {
        Refresh();
        return;
    }
    UI::Instance()->CloseForm<UIFarmUpgrade>();
    SetShown(unlockUI_farmBuild, false);
    const engine::Vector3 p = go->position();
    // Moved up before it is activated, so it is not seen at rest first. With p.y = 0 the height
    // runs from 10 to 0 in 0.2 s, up to 0.5 in 0.1 s and back to 0 in 0.1 s.
    go->SetPosition(p + engine::Vector3{0, kDropHeight, 0});
    go->SetActive(true);
    engine::Node* model = go;
    engine::DOMove(model, p, 0.2f).OnComplete([this, model, p] {
        engine::DOMoveY(model, p.y + 0.5f, 0.1f).OnComplete([this, model, p] {
            if (SmokeExplosionWhite) SmokeExplosionWhite->Play();
            engine::DOMoveY(model, p.y, 0.1f).OnComplete([this] {
                // Cleared first, since Refresh returns early while it is set.
                inUnlock = false;
                Refresh();
            });
        });
    });
}

}  // namespace game
