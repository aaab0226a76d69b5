#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "game/core/BaseMonBehaviour.h"
#include "game/economy/IReceiveTaskerInterface.h"
#include "game/economy/LoopTimeInfo.h"

namespace game {

class FactoryComponent;
class FactoryInfo;
class TaskData;

/// One workbench of a factory: from its value level on it runs a work cycle on the
/// factory's cycle time and pays one cycle's value into the purse at its end; after a
/// cycle it may take a rest seat of the world's lounges, which pays the lounge's gold.
/// The worker character is left out: every walk arrives at once, so the timers run
/// exactly as they would while nobody watches.
class FactoryWorkPosComponent : public BaseMonBehaviour, public IReceiveTaskerInterface {
public:
    /// Seconds of a cycle without a model, and of a rest without a seat.
    static constexpr float kWorkSecondsWithoutModel = 5.0f;
    static constexpr float kRestSecondsWithoutTask = 10.0f;
    /// The first cycle is longer by showLevel times this, so benches started together end apart.
    static constexpr float kFirstCycleDelayPerLevel = 0.1f;
    /// A cycle's end sends the worker to rest when a uniform draw in [0, 1] is above this.
    static constexpr float kRestThreshold = 0.7f;

    FactoryWorkPosComponent();

    std::unique_ptr<LoopTimeInfo> workLoopTimeInfo;
    std::unique_ptr<LoopTimeInfo> restLoopTimeInfo;
    int showLevel = 1;
    FactoryInfo* factoryInfo = nullptr;
    FactoryComponent* factoryComponent = nullptr;
    engine::Node* WokerPos = nullptr;
    bool isFirst = true;
    TaskData* restTaskData = nullptr;

    /// Binds the factory's model and the value level from which this bench works.
    void LoadData(FactoryInfo* info, int level, FactoryComponent* owner);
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

    /// The draw deciding a rest after a cycle; tests replace it.
    float (*randomValue)() = nullptr;
};

}  // namespace game
