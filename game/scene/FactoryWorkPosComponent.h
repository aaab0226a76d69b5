#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "game/core/BaseMonBehaviour.h"
#include "game/economy/IReceiveTaskerInterface.h"
#include "game/economy/LoopTimeInfo.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class BasePoolComponent;
class FactoryComponent;
class FactoryInfo;
class TaskData;
class WorkerComponent;

/// One workbench of a factory: from its value level on it runs a work cycle on the
/// factory's cycle time and pays one cycle's value into the purse at its end; after a
/// cycle it may take a rest seat of the world's lounges, which pays the lounge's gold.
///
/// While its world is watched the bench has a worker character standing at WokerPos
/// (or sitting on its seat) with a progress bar over its head; looking away returns the
/// worker to WorkerPool and the timers run on unseen. Without a worker pool (or when
/// the pool cannot hand one out) every walk arrives at once, so production never stops
/// for want of a character.
class FactoryWorkPosComponent : public BaseMonBehaviour, public IReceiveTaskerInterface {
public:
    /// Seconds of a cycle without a model, and of a rest without a seat.
    static constexpr float kWorkSecondsWithoutModel = 5.0f;
    static constexpr float kRestSecondsWithoutTask = 10.0f;
    /// The first cycle is longer by showLevel times this, so benches started together end apart.
    static constexpr float kFirstCycleDelayPerLevel = 0.1f;
    /// A cycle's end sends the worker to rest when a uniform draw in [0, 1] is above this.
    static constexpr float kRestThreshold = 0.7f;

    /// The worker characters of every bench, and the factories' porters; made while
    /// assets load.
    static inline engine::Weak<BasePoolComponent> WorkerPool;

    FactoryWorkPosComponent();

    std::unique_ptr<LoopTimeInfo> workLoopTimeInfo;
    std::unique_ptr<LoopTimeInfo> restLoopTimeInfo;
    /// The bench's worker character, or none.
    engine::Weak<WorkerComponent> workerComponent;
    int showLevel = 1;
    FactoryInfo* factoryInfo = nullptr;
    FactoryComponent* factoryComponent = nullptr;
    engine::Node* WokerPos = nullptr;
    /// The first particle system under the bench (inactive ones included), played when
    /// a worker first runs in.
    engine::ParticleSystem* showEffect = nullptr;
    bool isFirst = true;
    TaskData* restTaskData = nullptr;

    void Awake() override;

    /// Binds the factory's model and the value level from which this bench works.
    void LoadData(FactoryInfo* info, int level, FactoryComponent* owner);
    /// isInit: first display or the world shown again (workers placed at once);
    /// otherwise the bench has just become available while shown (a worker runs in).
    void InitData(bool isInit);
    void ShowWorldInfo() { InitData(true); }
    void HideWorldInfo();
    void OnUpdate();

    /// Value level reached and factory unlocked.
    bool IsAvailable() const;
    float GetIntervalTime() const;
    float GetRestIntervalTime();

    void WorkOneEnd();
    void RestFinish();
    void ArriveWokerPos();
    void ArriveRestPos();
    void GetTaskData();

    /// The world camera looks at this bench's world.
    bool IsWatching() const;
    /// The world's WorkerBirth position (the bench's own without one).
    engine::Vector3 WorkerBirthPosition() const;
    /// Where the characters of `info`'s world enter: its WorkerBirth node; `fallback`
    /// when the world has no scenery or no such node.
    static engine::Vector3 WorkerBirthOf(const FactoryInfo* info, engine::Vector3 fallback);

    /// The draw deciding a rest after a cycle, for tests that fix one bench's draws;
    /// null (the default) draws from the engine's random source.
    float (*randomValue)() = nullptr;

private:
    /// The bench's worker, taken from WorkerPool and put on WokerPos when it has none;
    /// null without a pool.
    WorkerComponent* MakeSureWorker();
    /// A worker from WorkerPool under the bench with the factory's appearance; null
    /// without a pool.
    WorkerComponent* TakeWorker();
    void ReturnWorker();
    /// Sends the worker to `position` (placed at once unless `needMove`), or arrives at
    /// once without a worker.
    void SendWorker(WorkerComponent* worker, engine::Vector3 position, bool needMove,
                    void (FactoryWorkPosComponent::*arrive)());
    engine::Vector3 WorkPosition() const;
};

}  // namespace game
