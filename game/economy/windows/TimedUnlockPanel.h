#pragma once

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/UnlockWithTime.h"
#include "game/economy/windows/UnlockTexts.h"
#include "game/platform/AdManager.h"
#include "game/scene/SceneUnlockPanel.h"
#include "game/ui/WorldCanvas.h"
#include "game/util/ExtendMethod.h"

namespace game {

/// The world-space panel over a locked building with a timed unlock: the price and the
/// OK button while locked, the countdown, a filling bar and the video offer while the
/// paid unlock waits. The building's behaviour binds it, calls InitData when it shows
/// the locked state and OnUpdate once per frame while locked. `Model` has a timed
/// `UnlockInfo`; `Unlock(passCheckMoney)` is its owner's unlock operation.
template <class Model>
class TimedUnlockPanel : public SceneUnlockPanel<Model> {
public:
    engine::Node* BuildInfo = nullptr;
    engine::Node* LeftTime = nullptr;
    engine::Text* lb_unlockCost = nullptr;
    engine::Text* lb_leftTime = nullptr;
    engine::Image* img_progress = nullptr;
    engine::Button* btnOK = nullptr;
    engine::Button* btnAd = nullptr;

    void InitData() override {
        UseWorldCanvasCamera();
        if (this->Data && lb_unlockCost) lb_unlockCost->SetText(UnlockTexts::PriceText(Timed().GetUnlockCost()));
    }

    engine::Button* OKButton() const override { return btnOK; }
    void OnUpdate() override {
        if (!this->Data) return;
        if (const engine::Camera* camera = engine::Camera::main())
            this->node()->SetRotation(
                ExtendMethod::GetLookTarget(this->node(), this->node()->position() + camera->node()->forward()));
        const UnlockWithTime& unlock = Timed();
        const UnlockProgressType progress = unlock.UnlockProgress();
        SetActive(BuildInfo, progress == UnlockProgressType::Lock);
        SetActive(LeftTime, progress == UnlockProgressType::WaitTimeLock);
        if (progress == UnlockProgressType::Lock) {
            if (btnOK) btnOK->interactable = UnlockTexts::EnoughGold(unlock.GetUnlockCost());
        } else if (progress == UnlockProgressType::WaitTimeLock) {
            if (btnAd) btnAd->interactable = AdManager::Instance()->IsRewardADReady();
            const float left = unlock.LeftUnlockTime();
            if (lb_leftTime) lb_leftTime->SetText(UnlockTexts::CountdownText(left));
            const float total = unlock.UnlockAllSecAction ? unlock.UnlockAllSecAction() : 0.0f;
            if (img_progress) img_progress->SetFillAmount(total > 0 ? (total - left) / total : 1.0f);
        }
    }

    void OnClick(const std::string& name) override {
        if (name == "btnOK") {
            if (this->Data) Unlock(false);
            return;
        }
        if (name == "btnAd") {
            if (!this->Data) return;
            engine::Weak<TimedUnlockPanel> self(this);
            AdManager::Instance()->ShowRewardAd(
                AdWatchType::UnLockWorkShop,
                [self] {
                    if (TimedUnlockPanel* me = self.Get(); me && me->Data) me->Unlock(true);
                },
                true, false);
            return;
        }
        DataMonBehaviour<Model>::OnClick(name);
    }

protected:
    virtual const UnlockWithTime& Timed() const = 0;
    virtual bool Unlock(bool passCheckMoney) = 0;

private:
    static void SetActive(engine::Node* node, bool active) {
        if (node && node->activeSelf() != active) node->SetActive(active);
    }
    // Buttons under the panel are hit through the camera that draws the world canvas.
    void UseWorldCanvasCamera() {
        auto* canvas = this->node()->template GetComponent<engine::Canvas>();
        const WorldCanvas* world = WorldCanvas::Existing();
        if (canvas && world && world->ShowCamera) canvas->worldCamera = world->ShowCamera;
    }
};

}  // namespace game
