/*
 * Runs one animal pen: its badge, its visible animals and the timer that makes them ready for
 * work. Init builds the animal list and SetData then binds the model, since showing the animals
 * needs both. The farm drives m_Update, which marks animals ready; a worker reserves the pen
 * through Use and draws a ready animal with GetCanUseAnimal. Clicks open a window or an ad, and
 * the badge changes when Refresh runs again.
 */
#include "game/farm/FarmAnimalView.h"

#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/economy/FarmAnimalInfo.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/windows/FarmUpgradeInfo.h"
#include "game/economy/windows/UIFarmAnimalUp.h"
#include "game/economy/windows/UIFarmUpgrade.h"
#include "game/economy/windows/WindowText.h"
#include "game/farm/FarmCompnent.h"
#include "game/platform/AdManager.h"
#include "game/ui/UI.h"

namespace game {

namespace {

void SetShown(engine::Node* node, bool shown) {
    if (node && node->activeSelf() != shown) node->SetActive(shown);
}

}  // namespace

void FarmAnimalView::Init(FarmCompnent* farm) {
    farmView = farm;
    if (Canvas && farm) Canvas->worldCamera = farm->m_camera;
    animalList.clear();
    if (animalParent)
        for (std::size_t i = 0; i < animalParent->childCount(); ++i)
            animalList.push_back(std::make_unique<FarmAnimalModelView>(this, animalParent->GetChild(i)));
    // The timer starts full, so the first m_Update with a model tries to ready an animal at once
    // instead of after 5 s.
    curReadyCollectTime = maxReadyCollectTime;
    RefreshAnimal();
}

void FarmAnimalView::SetData(FarmAnimalInfo* info) {
    animalInfo = info;
    Refresh();
}

bool FarmAnimalView::AdOffer() const {
    if (!animalInfo) return false;
    const float cost = animalInfo->GetCost();
    const int diamonds = PlayerManager::Instance().GoldInterface().Diamond();
    // For example, a price of 5 with 3 diamonds qualifies if the animal can be unlocked; a price
    // of exactly 2 does not.
    return cost > kAdOfferMinCost && cost > static_cast<float>(diamonds) && animalInfo->CanUnlock();
}

void FarmAnimalView::Refresh() {
    if (!animalInfo) return;
    const int lv = animalInfo->Lv();
    const bool locked = animalInfo->IsLock();
    if (txtCost)
        txtCost->SetText(WindowText(animalInfo->IsMax() ? "Max" : lv <= 0 ? "UNLOCK" : "Title_UIFarmAnimalUp5"));
    SetShown(imgBuild, lv <= 0);
    SetShown(imgUpgrade, lv > 0);
    const bool adOffer = AdOffer();
    SetShown(btnAD, lv <= 0 && !locked && adOffer);
    // At most one of the two buttons shows: an unhired, unlocked pen with an ad offer gets only
    // the ad button, and a hired one never gets it.
    SetShown(btnUpgrade, !locked && !(lv <= 0 && adOffer));
    RefreshAnimal();
}

void FarmAnimalView::RefreshAnimal() {
    if (!animalInfo || animalList.empty()) return;
    const int lv = animalInfo->Lv();
    const FarmAnimalUpgradeInfo* count = animalInfo->GetUpgradeInfo(FarmAnimalUpgradeType::Count);
    const int c = count ? count->Lv() : 0;
    // With a Count level of 2, animals 0 and 1 show; at pen level 0 none does, whatever the count.
    for (std::size_t i = 0; i < animalList.size(); ++i) animalList[i]->Show(static_cast<int>(i) < c && lv > 0);
}

void FarmAnimalView::m_Update() {
    if (!animalInfo) return;
    curReadyCollectTime += engine::Time::deltaTime();
    if (curReadyCollectTime < maxReadyCollectTime) return;
    curReadyCollectTime = 0;
    ReadyCollect();
}

void FarmAnimalView::ReadyCollect() {
    std::vector<FarmAnimalModelView*> free;
    for (const auto& animal : animalList)
        if (animal->CanUse()) free.push_back(animal.get());
    if (free.empty()) return;
    free[static_cast<std::size_t>(node()->engine().random().Range(0, static_cast<int>(free.size())))]->ReadyCollect();
}

FarmAnimalModelView* FarmAnimalView::GetCanUseAnimal() {
    std::vector<FarmAnimalModelView*> ready;
    for (const auto& animal : animalList)
        if (animal->isReadyCollect) ready.push_back(animal.get());
    if (ready.empty()) return nullptr;
    // The animal stays marked ready after the draw; the worker resets it when its work ends.
    return ready[static_cast<std::size_t>(node()->engine().random().Range(0, static_cast<int>(ready.size())))];
}

bool FarmAnimalView::CanUse() const { return canUse && animalInfo && animalInfo->Lv() > 0; }

// Flips the reservation that CanUse reads; which character holds the pen is not recorded.
void FarmAnimalView::Use(FarmCharAIProxy*, bool use) { canUse = !use; }

void FarmAnimalView::LateUpdate() {
    if (farmView && Canvas) farmView->FaceCamera(Canvas->node());
}

void FarmAnimalView::OnClick(const std::string& name) {
    if (name == "btnUpgrade") OnUpgradeClick();
    else if (name == "btnAD") OnADClick();
    else BaseMonBehaviour::OnClick(name);
}

void FarmAnimalView::OnUpgradeClick() {
    if (!animalInfo || animalInfo->IsMax()) return;
    UI* ui = UI::Instance();
    if (animalInfo->Lv() <= 0) ui->ShowForm<UIFarmUpgrade>(FarmUpgradeInfo(this, animalInfo));
    else ui->ShowForm<UIFarmAnimalUp>(animalInfo);
}

void FarmAnimalView::OnADClick() {
    FarmAnimalInfo* animal = animalInfo;
    if (!animal) return;
    // The callback captures the model pointer alone, so it does not need this view when it runs.
    AdManager::Instance()->ShowRewardAd(AdWatchType::NoReward,
                                        std::function<void()>([animal] { animal->Upgrade(true); }));
}

}  // namespace game
