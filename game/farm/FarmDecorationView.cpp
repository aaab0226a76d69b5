/*
 * Shows one decoration once its level reaches showLv, with an entrance when that happens during
 * play. The constructor records the resting position and the road tiles, then runs Refresh(true)
 * to set the state without animation; later Refresh(false) calls compare the node's active flag
 * with the level to spot the change. ShowLockUI borrows a badge from the farm while the piece is
 * hidden and hands it back afterwards.
 */
#include "game/farm/FarmDecorationView.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/economy/FarmDecorationInfo.h"
#include "game/economy/FarmInfo.h"
#include "game/farm/FarmCompnent.h"
#include "game/farm/FarmDecorationLockUI.h"

namespace game {

FarmDecorationView::FarmDecorationView(FarmCompnent* farmView, FarmDecorationType type, engine::Node* tr, int showLv)
    : farmView(farmView), type(type), showLv(showLv), tr(tr) {
    info = farmView->Data ? farmView->Data->GetDecorationInfo(type) : nullptr;
    effect = tr->GetComponentInChildren<engine::ParticleSystem>(true);
    defaultPoint = tr->position();
    if (type == FarmDecorationType::Road)
        for (std::size_t i = 0; i < tr->childCount(); ++i)
            if (tr->GetChild(i)->name().find("xiaolu") != std::string::npos) pieceList.push_back(tr->GetChild(i));
    Refresh(true);
}

void FarmDecorationView::Refresh(bool isInit) {
    if (!info) return;
    const int lv = info->Lv();
    // Must run before SetActive below: a node still inactive is what marks a new purchase. With
    // showLv 3, going from level 2 to 3 animates, and the next refresh finds the node active and
    // does not.
    if (!tr->activeSelf() && !isInit && lv >= showLv) {
        if (type == FarmDecorationType::Road) {
            coDelayRoad = farmView->StartRoutine(DelayRoad());
        } else {
            const engine::Vector3 p = defaultPoint;
            tr->SetPosition(p + engine::Vector3{0, kDropHeight, 0});
            if (type == FarmDecorationType::House_1) {
                engine::Node* node = tr;
                engine::ParticleSystem* burst = effect;
                // Falls in 0.2 s, hops 0.5 up in 0.1 s with the burst at the top, then settles in
                // 0.1 s.
                engine::DOMove(node, p, 0.2f).OnComplete([node, burst, p] {
                    engine::DOMoveY(node, p.y + 0.5f, 0.1f).OnComplete([node, burst, p] {
                        if (burst) burst->Play();
                        engine::DOMoveY(node, p.y, 0.1f);
                    });
                });
            } else {
                engine::DOMove(tr, p, 0.5f).SetEase(engine::Ease::OutBounce);
            }
        }
    }
    if (tr->activeSelf() != (lv >= showLv)) tr->SetActive(lv >= showLv);
    ShowLockUI(lv < showLv);
}

engine::Routine FarmDecorationView::DelayRoad() {
    for (engine::Node* tile : pieceList) {
        engine::Vector3 p = tile->localPosition();
        p.y += kDropHeight;
        tile->SetLocalPosition(p);
    }
    co_await engine::NextFrame{};
    for (engine::Node* tile : pieceList) {
        // Tiles start about 0.1 s apart and take 0.25 s each, so three finish roughly 0.45 s after
        // the first starts. They end at local y 0, whatever height they had before.
        engine::DOLocalMoveY(tile, 0, 0.25f);
        co_await engine::WaitForSeconds{0.1};
    }
    coDelayRoad = {};
}

void FarmDecorationView::ShowLockUI(bool show) {
    if (show) {
        // Fetches a badge only when none is held, so repeated refreshes reuse it; if the farm
        // returns none, the next refresh tries again.
        if (!DecorationLockUI && !info->IsLock(showLv)) {
            DecorationLockUI = farmView->GetDecorationLockUI();
            if (DecorationLockUI) DecorationLockUI->SetView(this);
        }
    } else if (DecorationLockUI) {
        farmView->RecycleDecorationLockUI(DecorationLockUI);
        DecorationLockUI = nullptr;
    }
    if (DecorationLockUI) DecorationLockUI->Refresh();
}

}  // namespace game
