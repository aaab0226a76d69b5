/*
 * Drives a pooled character: its trips, animation state, carried item and progress bar.
 * SetDestination starts a trip and stores its callback, and Update polls for arrival and calls it.
 * The current state is read back from the animator, and Update chooses by it between showing the
 * bar (Work, Rest) and checking for arrival (Run, Walk). ReuseNode borrows the bar and RecycleNode
 * only hides it; it goes back to its pool when the worker is destroyed.
 */
#include "game/scene/WorkerComponent.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/config/ConfigManager.h"
#include "game/config/ItemPrefabConfig.h"
#include "game/ui/WorldCanvas.h"
#include "game/util/BasePoolComponent.h"

namespace game {

namespace {

// Ignores a null node and skips calls that would change nothing, as Update asks for the bar's
// state every frame.
void SetActive(engine::Node* node, bool active) {
    if (node && node->activeSelf() != active) node->SetActive(active);
}

const ItemPrefabConfig* ItemTable() { return ConfigManager::GetConfig<ItemPrefabConfig>(); }

}  // namespace

void WorkerComponent::Awake() {
    BasePool::Awake();
    Agent = node()->GetComponentInChildren<engine::NavMeshAgent>();
    m_Animator = node()->GetComponentInChildren<engine::Animator>(true);
    if (!Agent) ErrLog("no NavMeshAgent under the worker: it cannot walk");
    if (!m_Animator) ErrLog("no Animator under the worker: it has no animation state");
}

// SetDestination gives the agent no path while the node is inactive, so a porter takes up its trip
// to endPos here, in the Walk state.
void WorkerComponent::OnEnable() {
    BasePool::OnEnable();
    if (workType == WorkType::Hamal)
        SetDestination(endPos, true, AnimationState::Walk, arriveCallBackFun, WorkType::Hamal);
}

void WorkerComponent::OnDisable() {
    BasePool::OnDisable();
    SetProgressActive(false);
}

// The bar does not hang under the worker, so it has to be handed back here.
void WorkerComponent::OnDestroy() {
    BasePool::OnDestroy();
    engine::Node* bar = nd_Progress.Get();
    BasePoolComponent* pool = ProgressPool.Get();
    if (bar && pool) pool->RecycleNode(bar);
    nd_Progress.Reset();
    progress.Reset();
}

// Without needMove the worker is placed at once and the callback runs before the return, without
// being stored. With it, the callback is kept for Update to call on arrival.
void WorkerComponent::SetDestination(engine::Vector3 position, bool needMove, AnimationState animationState,
                                     std::function<void()> callBackFun, WorkType type) {
    workType = type;
    SetActive(beibao, type == WorkType::Hamal);
    if (!needMove) {
        if (Agent) {
            Agent->speed = 0;
            Agent->Warp(position);
        }
        node()->SetPosition(position);
        if (callBackFun) callBackFun();
        return;
    }
    endPos = position;
    SetAnimationState(animationState, 0);
    if (Agent) {
        Agent->speed = animationState == AnimationState::Run ? kRunSpeed : kWalkSpeed;
        // Puts the agent where the node stands, so that the path starts from there.
        Agent->Warp(node()->position());
        if (node()->activeInHierarchy()) Agent->SetDestination(endPos);
    }
    arriveCallBackFun = std::move(callBackFun);
}

void WorkerComponent::SetAnimationState(AnimationState state, int id) {
    if (!m_Animator) return;
    m_Animator->SetInteger(kLoungeParameter, id);
    m_Animator->SetInteger(kStateParameter, static_cast<int>(state));
}

// Without an animator the answer is Idle, so Update neither shows the bar nor reports an arrival.
AnimationState WorkerComponent::CurrentAnimationState() const {
    return m_Animator ? static_cast<AnimationState>(m_Animator->GetInteger(kStateParameter)) : AnimationState::Idle;
}

// Having no path means not arrived, even for a worker already standing at the goal. A partial path
// is accepted like a complete one; the distance decides.
bool WorkerComponent::HasArrived() const {
    if (!Agent || !Agent->hasPath()) return false;
    const engine::NavMeshPathStatus status = Agent->pathStatus();
    if (status != engine::NavMeshPathStatus::PathComplete && status != engine::NavMeshPathStatus::PathPartial)
        return false;
    return engine::Vector3::Distance(node()->position(), Agent->destination()) < kArriveDistance;
}

void WorkerComponent::Update() {
    const AnimationState state = CurrentAnimationState();
    const bool showsBar = state == AnimationState::Work || state == AnimationState::Rest;
    SetProgressActive(showsBar);
    if (showsBar) {
        engine::Node* bar = nd_Progress.Get();
        const engine::Camera* camera = engine::Camera::main();
        if (bar && camera) {
            if (ProgressNode) bar->SetPosition(ProgressNode->position());
            // Aiming against the camera's forward, not at the camera itself, turns bars the same
            // way wherever they stand: with a forward of (0, 0, 1), a bar at (2, 1, 5) looks at
            // (2, 1, 4).
            bar->LookAt(bar->position() - camera->node()->forward());
        }
        return;
    }
    // The callback stays stored after the call, so it runs again next frame unless the trip or the
    // state has changed by then.
    if ((state == AnimationState::Run || state == AnimationState::Walk) && HasArrived() && arriveCallBackFun) {
        // A copy: the callback usually gives this character its next trip.
        const std::function<void()> callback = arriveCallBackFun;
        callback();
    }
}

void WorkerComponent::GetItem(const std::string& key) {
    // One item is carried at most: the old one is given up first, even if the new one then cannot
    // be had.
    TakeOutItem();
    const ItemPrefabConfig* table = ItemTable();
    if (!table) {
        ErrLog("GetItem(", key, "): the item table is not loaded");
        return;
    }
    engine::Node* parent = BagParent ? BagParent : node();
    ItemComponent* item = table->GetNode(parent, key);
    if (!item) return;  // the table named the missing pool
    engine::Node* itemNode = item->node();
    // A pooled item may still have the offset, scale and rotation of its last use.
    itemNode->SetLocalPosition(engine::Vector3::zero());
    itemNode->SetLocalScale(engine::Vector3::one());
    itemNode->SetLocalEulerAngles(engine::Vector3::zero());
    itemComponent = item;
}

void WorkerComponent::TakeOutItem() {
    ItemComponent* item = itemComponent.Get();
    itemComponent.Reset();
    if (!item) return;
    if (const ItemPrefabConfig* table = ItemTable()) table->RecycleNode(item->node());
}

// With 3 left of 12 the share is (12 - 3) / 12 = 0.75. The clamp keeps a negative leftTime at 1
// and one above allTime at 0.
void WorkerComponent::ShowProgress(float leftTime, float allTime) {
    engine::Image* image = progress.Get();
    if (!image) return;
    // A timer without length counts as done rather than dividing by zero.
    const float share = allTime > 0 ? (allTime - leftTime) / allTime : 1.0f;
    image->fillAmount = std::clamp(share, 0.0f, 1.0f);
}

// With four entries, index 2 shows the third, while -1 or 6 shows the first.
void WorkerComponent::SetWorkerID(int index) {
    if (workerList.empty()) return;
    const std::size_t shown =
        index >= 0 && static_cast<std::size_t>(index) < workerList.size() ? static_cast<std::size_t>(index) : 0;
    for (std::size_t i = 0; i < workerList.size(); ++i) SetActive(workerList[i], i == shown);
}

void WorkerComponent::RecycleNode() {
    // With the role gone, OnEnable does not resume a porter's trip when the character is next
    // switched on.
    workType = WorkType::None;
    // The callback belongs to the owner that sent the character; a resting character
    // must not call into it (the owner may be gone by the time it is reused).
    arriveCallBackFun = nullptr;
    SetProgressActive(false);
}

void WorkerComponent::ReuseNode() {
    // A bar is kept through recycling, so another is taken only when none is held. Without a pool
    // the worker has no bar, and ShowProgress then returns early.
    if (!nd_Progress) {
        if (BasePoolComponent* pool = ProgressPool.Get()) {
            const WorldCanvas* canvas = WorldCanvas::Existing();
            engine::Node* parent = canvas && canvas->ShowCanvas ? canvas->ShowCanvas->node() : nullptr;
            if (engine::Node* bar = pool->GetNode(parent)) {
                nd_Progress = bar;
                engine::Image* fill = bar->childCount() > 0 ? bar->GetChild(0)->GetComponent<engine::Image>() : nullptr;
                if (!fill) ErrLog("the progress bar ", bar->name(), " has no Image on its first child");
                progress = fill;
            }
        }
    }
    SetProgressActive(false);
}

void WorkerComponent::SetProgressActive(bool active) { SetActive(nd_Progress.Get(), active); }

}  // namespace game
