#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "game/scene/AnimationState.h"
#include "game/scene/WorkType.h"
#include "game/util/BasePool.h"

namespace engine {
class Animator;
class Image;
class NavMeshAgent;
}  // namespace engine

namespace game {

class BasePoolComponent;
class ItemComponent;

/// The character of the factory scene, a bench's producer or a factory's porter. It
/// knows nothing of the economy: its owner gives it destinations with an arrival
/// callback and sets its animation; the character walks there, shows one of its
/// appearance models, carries an item on its back and hangs a progress bar over its
/// head while it works or rests.
class WorkerComponent : public BasePool {
public:
    /// Speeds of the navigation agent: running to a bench or a seat, walking otherwise.
    static constexpr float kRunSpeed = 3.0f;
    static constexpr float kWalkSpeed = 2.0f;
    /// How close to the agent's destination counts as arrived.
    static constexpr float kArriveDistance = 0.1f;
    /// The animator's integer parameters.
    static constexpr const char* kStateParameter = "AnimatorState";
    static constexpr const char* kLoungeParameter = "LoungeID";

    /// The progress bars, one per character that has ever been handed out; made while
    /// assets load. Without it characters have no bar.
    static inline engine::Weak<BasePoolComponent> ProgressPool;

    /// The first navigation agent under the character, found when it wakes.
    engine::NavMeshAgent* Agent = nullptr;
    /// The first animator under the character (inactive ones included), found when it wakes.
    engine::Animator* m_Animator = nullptr;
    /// Appearance models; exactly one is shown.
    std::vector<engine::Node*> workerList;
    /// Where the progress bar hangs.
    engine::Node* ProgressNode = nullptr;
    /// The backpack, shown only for porters.
    engine::Node* beibao = nullptr;
    /// Where a carried item is attached.
    engine::Node* BagParent = nullptr;
    /// This character's progress bar, under the world canvas, and its fill: the image
    /// on the bar's first child.
    engine::Weak<engine::Node> nd_Progress;
    engine::Weak<engine::Image> progress;
    std::function<void()> arriveCallBackFun;
    /// The carried item, owned by the item table's pool.
    engine::Weak<ItemComponent> itemComponent;
    WorkType workType = WorkType::None;
    engine::Vector3 endPos;

    void Awake() override;
    /// A porter hidden mid-trip walks on when it shows again.
    void OnEnable() override;
    /// A hidden character's bar is hidden with it.
    void OnDisable() override;
    /// The bar follows the character while it works or rests; a running or walking
    /// character that has reached its destination calls its arrival callback, every
    /// frame until its owner changes its state or destination.
    void Update() override;
    /// The bar goes back to its pool with a character that is destroyed.
    void OnDestroy() override;

    /// Without `needMove` the character is put at `position` and `callBackFun` runs at
    /// once, the animation left to it. With it the character starts for `position` in
    /// `animationState` (lounge 0), at kRunSpeed for Run and kWalkSpeed otherwise, and
    /// `callBackFun` runs on arrival; an inactive character only remembers the trip.
    void SetDestination(engine::Vector3 position, bool needMove, AnimationState animationState,
                        std::function<void()> callBackFun, WorkType type);
    /// "LoungeID" ← id (the rest pose of lounge 1 or 2), then "AnimatorState" ← state.
    void SetAnimationState(AnimationState state, int id);
    /// The animator's "AnimatorState"; Idle without an animator.
    AnimationState CurrentAnimationState() const;

    /// Carries the item of pool key `key` ("<world>_<factory sort ID>") instead of the
    /// one carried so far, which goes back to its pool.
    void GetItem(const std::string& key);
    /// The carried item, if any, goes back to its pool.
    void TakeOutItem();
    /// The bar's fill: the elapsed share (allTime − leftTime) ÷ allTime, within 0..1.
    void ShowProgress(float leftTime, float allTime);
    /// Shows appearance model `index` only; an index out of the list shows model 0.
    void SetWorkerID(int index);
    /// Nothing: the character's own frame step does the work.
    void OnUpdate() {}

    void RecycleNode() override;
    void ReuseNode() override;

private:
    void SetProgressActive(bool active);
    bool HasArrived() const;
};

}  // namespace game
