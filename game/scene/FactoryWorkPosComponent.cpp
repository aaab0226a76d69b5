/*
 * Runs one workbench as a cycle of work and rest, each with its own timer. A finished work cycle
 * pays gold and may draw a rest; a finished rest pays too and sends the worker back. The held rest
 * task is the state that decides which timer OnUpdate steps, and the arrival methods start the
 * timers after a walk. The worker is only the visible part: with no worker to send, arrival
 * happens at once and production goes on. LoadData must bind the model before the bench counts as
 * available.
 */
#include "game/scene/FactoryWorkPosComponent.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/GameStatistics.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/TaskData.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldManager.h"
#include "game/scene/FactoryComponent.h"
#include "game/scene/LoadComponent.h"
#include "game/scene/TextComponent.h"
#include "game/scene/WorkerComponent.h"
#include "game/scene/WorldComponent.h"
#include "game/util/BasePoolComponent.h"

namespace game {

// Periods are given as callbacks because they depend on the factory's levels and on the current
// rest task. The callbacks capture this bench, so the timers must not outlive it.
FactoryWorkPosComponent::FactoryWorkPosComponent()
    : workLoopTimeInfo(
          std::make_unique<LoopTimeInfo>([this] { return GetIntervalTime(); }, false, [this] { WorkOneEnd(); })),
      restLoopTimeInfo(
          std::make_unique<LoopTimeInfo>([this] { return GetRestIntervalTime(); }, false, [this] { RestFinish(); })) {}

void FactoryWorkPosComponent::Awake() {
    BaseMonBehaviour::Awake();
    showEffect = node()->GetComponentInChildren<engine::ParticleSystem>(true);
}

void FactoryWorkPosComponent::LoadData(FactoryInfo* info, int level, FactoryComponent* owner) {
    factoryInfo = info;
    showLevel = level;
    factoryComponent = owner;
}

// The level alone is not enough: a bench with showLevel 1 in a locked factory must stay idle.
bool FactoryWorkPosComponent::IsAvailable() const {
    return factoryInfo && factoryInfo->ValueLevel() >= showLevel && factoryInfo->IsUnlock();
}

bool FactoryWorkPosComponent::IsWatching() const {
    const LoadComponent* root = LoadComponent::Current();
    return factoryInfo && root && root->IsWatching(factoryInfo->WorldInfo);
}

// The fallback is returned when the model, its world, the world's scenery or the birth node is
// missing. It is static so that the porter can use the same entrance as the bench workers.
engine::Vector3 FactoryWorkPosComponent::WorkerBirthOf(const FactoryInfo* info, engine::Vector3 fallback) {
    const WorldInfo* world = info ? info->WorldInfo : nullptr;
    const auto* scenery = world ? dynamic_cast<const WorldComponent*>(world->component) : nullptr;
    return scenery && scenery->WorkerBirth ? scenery->WorkerBirth->position() : fallback;
}

engine::Vector3 FactoryWorkPosComponent::WorkerBirthPosition() const {
    return WorkerBirthOf(factoryInfo, node()->position());
}

engine::Vector3 FactoryWorkPosComponent::WorkPosition() const {
    return WokerPos ? WokerPos->position() : node()->position();
}

// Replaces the remembered worker without returning the old one to the pool, so callers first make
// sure that the bench has none. Null means no pool or no worker to be had.
WorkerComponent* FactoryWorkPosComponent::TakeWorker() {
    BasePoolComponent* pool = WorkerPool.Get();
    if (!pool) return nullptr;
    WorkerComponent* worker = pool->GetNode<WorkerComponent>(node());
    if (!worker) return nullptr;
    if (factoryInfo) worker->SetWorkerID(factoryInfo->SortID - 1);
    workerComponent = worker;
    return worker;
}

// A worker made here is put straight at the bench without a walk; one that already exists stays
// where it is.
WorkerComponent* FactoryWorkPosComponent::MakeSureWorker() {
    if (WorkerComponent* worker = workerComponent.Get()) return worker;
    WorkerComponent* worker = TakeWorker();
    if (!worker) return nullptr;
    worker->node()->SetPosition(WorkPosition());
    if (WokerPos) worker->node()->SetRotation(WokerPos->rotation());
    return worker;
}

void FactoryWorkPosComponent::ReturnWorker() {
    WorkerComponent* worker = workerComponent.Get();
    // The pointer is copied out before the reset, which would otherwise lose the worker to be
    // returned. After it the bench is free to take a new one.
    workerComponent.Reset();
    if (!worker) return;
    if (BasePoolComponent* pool = WorkerPool.Get()) pool->RecycleNode(worker->node());
    else worker->node()->SetActive(false);  // its pool is gone: at least it leaves the scene
}

void FactoryWorkPosComponent::SendWorker(WorkerComponent* worker, engine::Vector3 position, bool needMove,
                                         void (FactoryWorkPosComponent::*arrive)()) {
    // Arrival is what starts the next timer, so without a worker it is called directly; otherwise
    // the bench would wait for ever.
    if (!worker) {
        (this->*arrive)();
        return;
    }
    worker->SetDestination(
        position, needMove, AnimationState::Run, [this, arrive] { (this->*arrive)(); }, WorkType::Producer);
}

// An unavailable bench is shut down first. An initial display then resumes rest if a task is held
// and work if not, while a refresh only acts on a bench with neither worker nor seat.
void FactoryWorkPosComponent::InitData(bool isInit) {
    if (!IsAvailable()) {
        workLoopTimeInfo->StopCounting();
        ReturnWorker();
        return;
    }
    if (isInit) {
        const bool watching = IsWatching();
        if (!restTaskData) {
            // Started here and not left to an arrival, because out of view no worker is sent at
            // all.
            workLoopTimeInfo->StartCounting();
            if (watching) {
                if (WorkerComponent* worker = MakeSureWorker())
                    SendWorker(worker, WorkPosition(), false, &FactoryWorkPosComponent::ArriveWokerPos);
            }
        } else {
            restLoopTimeInfo->StartCounting();
            if (watching) {
                if (WorkerComponent* worker = MakeSureWorker())
                    SendWorker(worker, restTaskData->GetTaskUseData<engine::Vector3>("Pos"), false,
                               &FactoryWorkPosComponent::ArriveRestPos);
            }
        }
        return;
    }
    // Just became available: while shown, a worker runs in from the world's entrance.
    // A bench that already has a worker, or holds a seat, carries on as it is. Out of
    // view the bench starts at once, as unseen benches work: a worker sent walking in an
    // inactive world would never arrive.
    if (workerComponent || restTaskData) return;
    if (!IsWatching()) {
        ArriveWokerPos();
        return;
    }
    if (showEffect) showEffect->Play();
    WorkerComponent* worker = TakeWorker();
    if (!worker) {
        ArriveWokerPos();
        return;
    }
    const engine::Vector3 birth = WorkerBirthPosition();
    worker->node()->SetPosition(birth);
    if (worker->Agent) worker->Agent->Warp(birth);
    SendWorker(worker, WorkPosition(), true, &FactoryWorkPosComponent::ArriveWokerPos);
}

// A worker on its way to the bench would have started the work timer on arrival. Once it is back
// in the pool that arrival cannot be counted on, so the timer is started here.
void FactoryWorkPosComponent::HideWorldInfo() {
    ReturnWorker();
    if (IsAvailable()) workLoopTimeInfo->StartCounting();
}

void FactoryWorkPosComponent::OnUpdate() {
    if (!factoryInfo || factoryInfo->ValueLevel() < showLevel) return;
    // A held task selects the rest timer. The reference is chosen before the step, so if a
    // callback changes the task, this frame's progress still belongs to the timer that was
    // stepped.
    LoopTimeInfo& timer = restTaskData ? *restLoopTimeInfo : *workLoopTimeInfo;
    timer.OnUpdate();
    if (WorkerComponent* worker = workerComponent.Get()) {
        worker->OnUpdate();
        // The period is asked for once: it comes from the factory's levels, research and buffs.
        const float period = timer.AllTime();
        // Progress is the period less the timer's current time: a period of 10 with current time 4
        // shows 6 of 10.
        worker->ShowProgress(period - timer.CurrentTime(), period);
    }
}

// Until the first cycle has ended, a delay proportional to the bench's level is added, so benches
// opened at different levels do not all finish together. WorkOneEnd clears the flag, and later
// cycles use the plain time.
float FactoryWorkPosComponent::GetIntervalTime() const {
    const float cycle = factoryInfo ? factoryInfo->GetWorkerSpeed(factoryInfo->SpeedLevel()) : kWorkSecondsWithoutModel;
    return isFirst ? cycle + static_cast<float>(showLevel) * kFirstCycleDelayPerLevel : cycle;
}

float FactoryWorkPosComponent::GetRestIntervalTime() {
    return restTaskData ? restTaskData->GetTaskUseData<float>("") : kRestSecondsWithoutTask;
}

void FactoryWorkPosComponent::WorkOneEnd() {
    isFirst = false;
    if (!factoryInfo) return;
    const int level = factoryInfo->ValueLevel();
    double gold = factoryInfo->GetWorkOneValue(level);
    // The early tutorial makes sure the first value level-up can be bought from one cycle.
    const GuideType guide = WorldManager::Instance().CurrentGuideType();
    IGoldInterface& purse = PlayerManager::Instance().GoldInterface();
    if (guide != GuideType::None && guide <= GuideType::LevelUpFactory) {
        // The full cost replaces the cycle's value and is not added to it: with 3 gold in the
        // purse, a cycle worth 5 and a cost of 20, the bench pays 20. The world statistics count
        // the raised amount as well.
        const double cost = factoryInfo->GetProduceValueLevelUpCost(level);
        if (!purse.CheckEnoughCount(PrizeType::Gold, cost, false)) gold = cost;
    }
    purse.AddGold(gold);
    if (factoryInfo->WorldInfo) GameStatistics::Instance().AddWorldGold(factoryInfo->WorldInfo->WorldID, gold);
    WorldManager::Instance().AddAchievementInfo(AchievementType::ProduceTimes, 1);
    // Payment is already done here; only the text and the output item depend on being watched.
    if (factoryComponent && factoryComponent->IsWatchedInFactoryScene()) {
        TextComponent::ShowGoldText(gold, WorkPosition() + engine::Vector3{0, TextComponent::kTextHeight, 0});
        factoryComponent->AddOutMaterial();
    }
    // A set randomValue takes the place of the engine's random source. Only a draw strictly above
    // the threshold looks for a rest.
    const float draw = randomValue ? randomValue() : engine().random().Value();
    if (draw > kRestThreshold) GetTaskData();
}

// A bench holds at most one seat, so it asks for none while it has a task.
void FactoryWorkPosComponent::GetTaskData() {
    if (!factoryInfo || !factoryInfo->WorldInfo || restTaskData) return;
    TaskData* task = TaskData::ReceiveTask(factoryInfo->WorldInfo->WorldID, WorldTaskType::Rest, this);
    if (!task) return;  // no free seat: work simply goes on
    // Stored before the worker is sent, because ArriveRestPos reads the task and may be called at
    // once when there is no worker.
    restTaskData = task;
    workLoopTimeInfo->StopCounting();
    // The walk is made only while the world is watched; out of view needMove is false.
    SendWorker(MakeSureWorker(), task->GetTaskUseData<engine::Vector3>("Pos"), IsWatching(),
               &FactoryWorkPosComponent::ArriveRestPos);
}

// Also called without a worker, in which case starting the timer is all it does.
void FactoryWorkPosComponent::ArriveWokerPos() {
    WorkerComponent* worker = workerComponent.Get();
    if (worker && WokerPos) worker->node()->SetRotation(WokerPos->rotation());
    workLoopTimeInfo->StartCounting();
    if (worker) worker->SetAnimationState(AnimationState::Work, 0);
}

void FactoryWorkPosComponent::ArriveRestPos() {
    WorkerComponent* worker = workerComponent.Get();
    if (worker && restTaskData) {
        worker->SetAnimationState(AnimationState::Rest, restTaskData->GetTaskUseData<int>(""));
        // The agent must stop steering the rotation, or it could turn the worker away from the
        // seat's angle set next. RestFinish switches it on again.
        if (worker->Agent) worker->Agent->updateRotation = false;
        worker->node()->SetEulerAngles(restTaskData->GetTaskUseData<engine::Vector3>("Angle"));
    }
    // Starts only on arrival, so the walk to the seat is not taken off the rest.
    restLoopTimeInfo->StartCounting();
}

// Gold and seat position are read from the task before it is completed, since afterwards the seat
// may be given to another bench.
void FactoryWorkPosComponent::RestFinish() {
    restLoopTimeInfo->StopCounting();
    if (!restTaskData) return;
    const double gold = restTaskData->GetTaskUseData<double>("");
    PlayerManager::Instance().GoldInterface().AddGold(gold);
    if (factoryInfo && factoryInfo->WorldInfo)
        GameStatistics::Instance().AddWorldGold(factoryInfo->WorldInfo->WorldID, gold);
    if (factoryComponent && factoryComponent->IsWatchedInFactoryScene()) {
        const engine::Vector3 seat = restTaskData->GetTaskUseData<engine::Vector3>("Pos");
        TextComponent::ShowGoldText(gold, seat + engine::Vector3{0, TextComponent::kTextHeight, 0});
    }
    // Forgotten before the lounge hears of it, so a seat offered again at once is not
    // mistaken for this bench's.
    TaskData* task = restTaskData;
    restTaskData = nullptr;
    task->Completed();
    WorkerComponent* worker = MakeSureWorker();
    if (worker && worker->Agent) worker->Agent->updateRotation = true;
    // The work timer is not started here: ArriveWokerPos does it, so the walk back does not count
    // as work.
    SendWorker(worker, WorkPosition(), IsWatching(), &FactoryWorkPosComponent::ArriveWokerPos);
}

}  // namespace game
