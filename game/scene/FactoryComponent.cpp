/*
 * Drives a factory's scenery from its bound model. LoadData ties benches, unlock panel and
 * decorations to the model's levels and has to come first, since the display and update calls
 * return early without a model. InitData and RefreshInfo both go through Show, which sets what is
 * visible; OnUpdate then steps the benches of an unlocked factory, or the lock, panel and marker
 * of a locked one. The porter lives on two arrival callbacks that send it to each other's end,
 * emptying the output stack that finished work cycles fill through AddOutMaterial.
 */
#include "game/scene/FactoryComponent.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/template/TemplateLoader.h"
#include "game/camera_input/CameraMoveComponent.h"
#include "game/config/ConfigManager.h"
#include "game/config/General.h"
#include "game/economy/IGuideProgressInterface.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldManager.h"
#include "game/scene/FactoryWorkPosComponent.h"
#include "game/scene/ISceneWindowInterface.h"
#include "game/scene/LoadComponent.h"
#include "game/scene/TouchItemComponent.h"
#include "game/scene/WorkerComponent.h"
#include "game/ui/UI.h"
#include "game/util/BasePoolComponent.h"

namespace game {

namespace {

// Calls the node only when its state really changes, because OnUpdate comes through here every
// frame. A null node is accepted, so optional scenery needs no check by the caller.
void SetActive(engine::Node* node, bool active) {
    if (node && node->activeSelf() != active) node->SetActive(active);
}

// Hides the direct children but leaves the parent itself as it is, so a later SetActive on one
// child is enough to show it.
void HideChildren(engine::Node* parent) {
    if (!parent) return;
    for (std::size_t i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->SetActive(false);
}

// The maximum level is tested first, so a finished line is never asked for a next cost and cannot
// light the gold tip.
bool CanAfford(const LevelInfo& line) {
    return !line.IsMaxLevel() &&
           PlayerManager::Instance().GoldInterface().CheckEnoughCount(PrizeType::Gold, line.GetLevelUpCost(), false);
}

// Plays a decoration's show animation, then its first particle system, each if present.
void PlayShowEffects(engine::Node* decoration) {
    auto* animation = decoration->GetComponent<engine::Animation>();
    if (animation && animation->clip) animation->Play();
    if (auto* particles = decoration->GetComponentInChildren<engine::ParticleSystem>(true)) particles->Play();
}

// Comparing names first keeps the per-frame caller from loading the material again while it is
// already in place. An empty list gets one slot beforehand, as front() on an empty vector is
// undefined.
void SetMaterial(engine::MeshRenderer* renderer, const std::string& name) {
    if (!renderer) return;
    if (renderer->materials.empty()) renderer->materials.emplace_back();
    if (renderer->materials.front().name == name) return;
    renderer->materials.front() = engine::MaterialLibrary::Load(name);
}

}  // namespace

void FactoryComponent::Awake() {
    BaseMonBehaviour::Awake();
    CollectParts();
}

// The flag turns the second call into a no-op. LoadData calls this as well as Awake because a
// factory may be bound before it wakes, and the benches must be known by then.
void FactoryComponent::CollectParts() {
    if (collected_) return;
    collected_ = true;
    touchItemComponents = node()->GetComponentsInChildren<TouchItemComponent>(true);
    for (TouchItemComponent* item : touchItemComponents) item->SendTarget = this;
    WorkbenchList = node()->GetComponentsInChildren<FactoryWorkPosComponent>(true);
    uIUnlock = node()->GetComponentInChildren<SceneUnlockPanel<FactoryInfo>>(true);
    if (WorkbenchList.empty()) ErrLog("factory ", FactoryID, " has no FactoryWorkPosComponent: it produces nothing");
}

// Spreads the decorations evenly over the speed levels, with the last one always at the maximum.
// For count 4 and maxLevel 10 the integer step is 2, giving 2, 4, 6 and 10. A single decoration
// gets level 0 instead, so it shows from the start, and a count of 0 or less gives an empty list.
std::vector<int> FactoryComponent::MakeDecorateAddList(int count, int maxLevel) {
    std::vector<int> list;
    if (count <= 0) return list;
    if (count == 1) return {0};
    const int step = maxLevel / count;
    for (int j = 0; j < count - 1; ++j) list.push_back((j + 1) * step);
    list.push_back(maxLevel);
    return list;
}

// Binding order matters: the parts are collected before the benches are counted, and the add lists
// are computed before Show compares levels against them.
void FactoryComponent::LoadData(FactoryInfo* factoryInfo) {
    DataMonBehaviour<FactoryInfo>::LoadData(factoryInfo);
    CollectParts();
    if (!factoryInfo) {
        ErrLog("LoadData without a factory model");
        return;
    }
    // Factory 1 of world 1 is where the tutorial starts: the finger points at it twice.
    IGuideProgressInterface* guide = WorldManager::Instance().Guide();
    if (guide && factoryInfo->SortID == 1 && factoryInfo->WorldInfo && factoryInfo->WorldInfo->WorldID == 1) {
        guide->SetGuideInterfaceInfo(GuideType::UnlockFactory, this);
        guide->SetGuideInterfaceInfo(GuideType::TouchLevelUpFactory, this);
    }
    if (uIUnlock) uIUnlock->LoadData(factoryInfo);
    // Both stacks start empty; output items then appear one at a time through AddOutMaterial.
    HideChildren(Raw);
    HideChildren(OutPut);
    std::vector<int> levels = FactoryInfo::MakeWorkerAddList(static_cast<int>(WorkbenchList.size()),
                                                             factoryInfo->ProduceValueLevelInfo->MaxLevel);
    // The benches take their levels before the list is moved into the model on the next line;
    // after the move its contents can no longer be relied on.
    for (std::size_t i = 0; i < WorkbenchList.size(); ++i) WorkbenchList[i]->LoadData(factoryInfo, levels[i], this);
    factoryInfo->SetWorkerAddList(std::move(levels));
    const int decorations = DecorateList ? static_cast<int>(DecorateList->childCount()) : 0;
    decorateAddList = MakeDecorateAddList(decorations, factoryInfo->ProduceSpeedLevelInfo->MaxLevel);
    PrepareDecorations();
}

// One clip is fetched and shared by all decorations. Without a clip the loop still runs, so that
// outlines and automatic playing are switched off in any case.
void FactoryComponent::PrepareDecorations() {
    if (!DecorateList || DecorateList->childCount() == 0) return;
    std::shared_ptr<const engine::AnimationClip> clip;
    if (const General* general = ConfigManager::general(); general && !general->ShowAnimation.empty())
        clip = engine().templates().assets().Get(general->ShowAnimation,
                                                 &engine::AnimationClip::Load);  // logs what is wrong
    for (std::size_t j = 0; j < DecorateList->childCount(); ++j) {
        engine::Node* decoration = DecorateList->GetChild(j);
        for (engine::MeshRenderer* renderer : decoration->GetComponentsInChildren<engine::MeshRenderer>(true))
            renderer->outline.enabled = false;
        auto* animation = decoration->GetComponent<engine::Animation>();
        if (!animation) animation = decoration->AddComponent<engine::Animation>();
        // Only PlayShowEffects may start the animation; otherwise activating the decoration could
        // start it as well.
        animation->playAutomatically = false;
        if (!clip) continue;
        animation->AddClip(clip, kShowAnimationName);
        animation->clip = clip;
    }
}

// Differs from RefreshInfo only in the flag passed to the benches: true resumes an available bench
// in place, false treats a bench without a worker or seat as newly opened and may let its worker
// run in.
void FactoryComponent::InitData() { Show(true); }

void FactoryComponent::RefreshInfo() { Show(false); }

// The benches are refreshed even while the factory is locked, because an unavailable bench has to
// stop its timer and give its worker back. The porter and the decorations wait for the unlock.
void FactoryComponent::Show(bool isInit) {
    if (!Data) return;
    SetActive(Unlock, Data->IsUnlock());
    SetActive(Lock, !Data->IsUnlock() && Data->CanShowUnlock && Data->CanShowUnlock());
    ShowValueLevelInfo(isInit);
    if (!Data->IsUnlock()) {
        if (uIUnlock) uIUnlock->InitData();
        return;
    }
    // The porter is held weakly, so one that was destroyed, or could not be made earlier, is made
    // on the next display.
    if (!hamal) MakeHamal();
    ShowSpeedLevelInfo();
}

void FactoryComponent::MakeHamal() {
    BasePoolComponent* pool = FactoryWorkPosComponent::WorkerPool.Get();
    if (!pool) return;  // no characters (a bare scene): the stack is only decoration anyway
    WorkerComponent* porter = pool->GetNode<WorkerComponent>(node());
    if (!porter) return;
    hamal = porter;
    // SortID counts from 1 and the worker ID from 0: factory 3 asks for worker ID 2.
    porter->SetWorkerID(Data->SortID - 1);
    const engine::Vector3 birth = FactoryWorkPosComponent::WorkerBirthOf(Data, node()->position());
    porter->node()->SetPosition(birth);
    // The agent is warped to the same point as the node, so that its path starts at the entrance
    // and not where the pooled worker last stood.
    if (porter->Agent) porter->Agent->Warp(birth);
    porter->SetDestination(
        GetOutPos(), true, AnimationState::Walk, [this] { ArriveOutPos(); }, WorkType::Hamal);
}

engine::Vector3 FactoryComponent::GetOutPos() const {
    if (!OutPut) return node()->position();
    // The index is unsigned, so it is tested and then lowered: with 3 children the loop visits 2,
    // 1, 0 and ends without wrapping around.
    for (std::size_t i = OutPut->childCount(); i-- > 0;)
        if (OutPut->GetChild(i)->activeSelf()) return OutPut->GetChild(i)->position();
    return OutPut->position();
}

// Takes the last shown item, the reverse of the order in which AddOutMaterial shows them, so the
// children behave as a stack. With no item shown nothing is hidden, but the porter still makes its
// trip and gets an item to carry.
void FactoryComponent::ArriveOutPos() {
    if (OutPut) {
        for (std::size_t i = OutPut->childCount(); i-- > 0;) {
            if (OutPut->GetChild(i)->activeSelf()) {
                OutPut->GetChild(i)->SetActive(false);
                break;
            }
        }
    }
    WorkerComponent* porter = hamal.Get();
    if (!porter || !Data) return;
    porter->SetDestination(
        FactoryWorkPosComponent::WorkerBirthOf(Data, node()->position()), true, AnimationState::Walk,
        [this] { ArriveRawPos(); }, WorkType::Hamal);
    const int worldID = Data->WorldInfo ? Data->WorldInfo->WorldID : 0;
    // The item name joins world and factory number: factory 3 of world 1 gives "1_3". A factory
    // without a world uses 0.
    porter->GetItem(std::to_string(worldID) + "_" + std::to_string(Data->SortID));
}

// The stack position is read once, on leaving. Items added or removed during the walk do not
// change this trip's destination.
void FactoryComponent::ArriveRawPos() {
    WorkerComponent* porter = hamal.Get();
    if (!porter) return;
    porter->SetDestination(
        GetOutPos(), true, AnimationState::Walk, [this] { ArriveOutPos(); }, WorkType::Hamal);
    porter->TakeOutItem();
}

// Tests the value level only and not the unlock, which the bench checks for itself in IsAvailable.
// Without a model the bench is hidden.
void FactoryComponent::SetBenchActive(FactoryWorkPosComponent* bench) const {
    SetActive(bench->node(), Data && Data->ValueLevel() >= bench->showLevel);
}

// Each node is switched before its InitData, so a bench that has just reached its level is active
// when its effect plays and its worker is sent.
void FactoryComponent::ShowValueLevelInfo(bool isInit) {
    for (FactoryWorkPosComponent* bench : WorkbenchList) {
        SetBenchActive(bench);
        bench->InitData(isInit);
    }
}

// With levels 2, 4, 6 and 10, speed level 5 shows the first two decorations. The smaller of the
// two counts bounds the loop, so children added after LoadData, which have no level, are left
// alone.
void FactoryComponent::ShowSpeedLevelInfo() {
    if (!Data || !DecorateList) return;
    const std::size_t count = std::min(DecorateList->childCount(), decorateAddList.size());
    for (std::size_t j = 0; j < count; ++j) {
        engine::Node* decoration = DecorateList->GetChild(j);
        const bool show = Data->SpeedLevel() >= decorateAddList[j];
        // Has to be read before SetActive; afterwards the node would already be active and the
        // show effects would never play. A decoration that stays visible does not replay them.
        const bool appears = show && !decoration->activeSelf();
        SetActive(decoration, show);
        if (appears) PlayShowEffects(decoration);
    }
}

void FactoryComponent::ShowWorldInfo() {
    for (FactoryWorkPosComponent* bench : WorkbenchList) {
        SetBenchActive(bench);
        bench->ShowWorldInfo();
    }
}

void FactoryComponent::HideWorldInfo() {
    for (FactoryWorkPosComponent* bench : WorkbenchList) {
        SetBenchActive(bench);
        bench->HideWorldInfo();
    }
}

void FactoryComponent::OnUpdate() {
    if (!Data) return;
    if (Data->IsUnlock()) {
        for (FactoryWorkPosComponent* bench : WorkbenchList) bench->OnUpdate();
        const LoadComponent* root = LoadComponent::Current();
        // A scene without a root or camera component counts as free movement, so the tip can still
        // show there. While the camera is in any other mode the tip is hidden.
        const bool moving = !root || !root->cameraMoveComponent ||
                            root->cameraMoveComponent->watchType == WatchType::Move;
        SetActive(GoldTip,
                  moving && (CanAfford(*Data->ProduceSpeedLevelInfo) || CanAfford(*Data->ProduceValueLevelInfo)));
        return;
    }
    // Asked again each frame, since the condition can become true without a RefreshInfo call.
    const bool shown = Data->CanShowUnlock && Data->CanShowUnlock();
    SetActive(Lock, shown);
    if (shown && uIUnlock) {
        SetActive(uIUnlock->node(), true);
        uIUnlock->OnUpdate();
    }
    RefreshAddMarker();
}

// The renderer is looked up on the marker's own node at first use if none was assigned. Either
// part may be missing: the animation and the material are handled separately.
void FactoryComponent::RefreshAddMarker() {
    if (add && !addMeshRenderer) addMeshRenderer = add->node()->GetComponent<engine::MeshRenderer>();
    if (!add && !addMeshRenderer) return;
    const General* general = ConfigManager::general();
    if (!general) return;
    const bool affordable =
        PlayerManager::Instance().GoldInterface().CheckEnoughCount(PrizeType::Gold, Data->GetUnlockCost(), false);
    if (affordable) {
        SetMaterial(addMeshRenderer, general->TouchMaterial);
        // The clip arrives when the marker first wakes; until then there is nothing to play.
        if (add && add->clip && !add->isPlaying()) add->Play();
    } else {
        if (add && add->isPlaying()) add->Stop();
        SetMaterial(addMeshRenderer, general->CantTouchMaterial);
    }
}

void FactoryComponent::OnClick(const std::string&) { ShowTouchInfo(TouchType::ShowFactoryInfo); }

// Holds the level-up step back until the player can pay for it. Before a model is bound that step
// is refused, while other steps are always allowed.
bool FactoryComponent::CanShowGuide(GuideType guideType) {
    if (guideType != GuideType::TouchLevelUpFactory) return true;
    return Data && PlayerManager::Instance().GoldInterface().CheckEnoughCount(
                       PrizeType::Gold, Data->ProduceSpeedLevelInfo->GetLevelUpCost(), false);
}

// The position is cleared first, so the early return without a camera and the steps handled by no
// branch give zero rather than the caller's old value. For the unlock step the point is shifted
// from the button by its right vector.
void FactoryComponent::GetStartPos(GuideType guideType, engine::Vector3& position) {
    position = engine::Vector3{};
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    if (guideType == GuideType::TouchLevelUpFactory) {
        position = camera->WorldToScreenPoint(node()->position());
    } else if (guideType == GuideType::UnlockFactory && uIUnlock && uIUnlock->OKButton()) {
        const engine::Node* button = uIUnlock->OKButton()->node();
        position = camera->WorldToScreenPoint(button->position() + button->right());
    } else if (guideType == GuideType::UnlockFactory && Lock) {
        // Without its panel the lock marker stands for the button.
        position = camera->WorldToScreenPoint(Lock->position() + Lock->right());
    }
}

// Once every child is shown nothing more is added, so the child count caps the visible stack. The
// cap costs no gold, as the bench pays before it calls this.
void FactoryComponent::AddOutMaterial() {
    if (!OutPut) return;
    for (std::size_t i = 0; i < OutPut->childCount(); ++i) {
        engine::Node* item = OutPut->GetChild(i);
        if (!item->activeSelf()) {
            item->SetActive(true);
            return;
        }
    }
}

// Benches ask this before showing gold text and output items; their pay does not depend on it.
bool FactoryComponent::IsWatchedInFactoryScene() const {
    const LoadComponent* root = LoadComponent::Current();
    return Data && root && root->IsWatching(Data->WorldInfo) &&
           WorldManager::Instance().CurrentBattleType == BattleType::Factory;
}

// The guide step is completed before the window is requested, and also when there is no window
// interface. Touch types other than the two below do nothing.
void FactoryComponent::ShowTouchInfo(TouchType touchType) {
    if (!Data) {
        ErrLog("ShowTouchInfo before the factory is bound");
        return;
    }
    LoadComponent* root = LoadComponent::Current();
    ISceneWindowInterface* windows = LoadComponent::windowInterface;
    IGuideProgressInterface* guide = WorldManager::Instance().Guide();
    if (touchType == TouchType::ShowFactoryInfo) {
        if (guide) guide->CompleteGuide(GuideType::TouchLevelUpFactory);
        // The camera is focused only if a window was requested, because without one nothing would
        // bring it back to free movement.
        bool opened = windows != nullptr;
        if (windows) windows->ShowFactoryInfo(Data->SortID);
        else Log("no window interface: UIResearch ", Data->SortID);
        // The window returns the camera to free movement when it closes.
        if (opened && root && root->cameraMoveComponent)
            root->cameraMoveComponent->SetWatchType(WatchType::Focus, node());
    } else if (touchType == TouchType::ShowUnlockFactory) {
        if (guide) guide->CompleteGuide(GuideType::UnlockFactory);
        if (windows) windows->ShowUnlockFactory(Data->SortID);
        else Log("no window interface: UIUnlock ", Data->SortID);
    }
}

}  // namespace game
