#include "game/scene/FactoryWorkPosComponent.h"

#include <random>

#include "game/economy/FactoryInfo.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/TaskData.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldManager.h"
#include "game/scene/FactoryComponent.h"
#include "game/scene/TextComponent.h"

namespace game {

namespace {

float UniformDraw() {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator);
}

}  // namespace

FactoryWorkPosComponent::FactoryWorkPosComponent()
    : workLoopTimeInfo(std::make_unique<LoopTimeInfo>([this] { return GetIntervalTime(); }, false,
                                                      [this] { WorkOneEnd(); })),
      restLoopTimeInfo(std::make_unique<LoopTimeInfo>([this] { return GetRestIntervalTime(); }, false,
                                                      [this] { RestFinish(); })),
      randomValue(&UniformDraw) {}

void FactoryWorkPosComponent::LoadData(FactoryInfo* info, int level, FactoryComponent* owner) {
    factoryInfo = info;
    showLevel = level;
    factoryComponent = owner;
}

bool FactoryWorkPosComponent::IsAvailable() const {
    return factoryInfo && factoryInfo->ValueLevel() >= showLevel && factoryInfo->IsUnlock();
}

void FactoryWorkPosComponent::InitData(bool isInit) {
    if (!IsAvailable()) {
        workLoopTimeInfo->StopCounting();
        return;
    }
    if (isInit) {
        if (!restTaskData) workLoopTimeInfo->StartCounting();
        else restLoopTimeInfo->StartCounting();
        return;
    }
    // Just became available: a worker walks in (at once here) unless one is there, i.e.
    // the bench already works or rests.
    if (!restTaskData && workLoopTimeInfo->TimeType != TimeType::Play) ArriveWokerPos();
}

void FactoryWorkPosComponent::HideWorldInfo() {
    if (IsAvailable()) workLoopTimeInfo->StartCounting();
}

void FactoryWorkPosComponent::OnUpdate() {
    if (!factoryInfo || factoryInfo->ValueLevel() < showLevel) return;
    if (restTaskData) restLoopTimeInfo->OnUpdate();
    else workLoopTimeInfo->OnUpdate();
}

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
        const double cost = factoryInfo->GetProduceValueLevelUpCost(level);
        if (!purse.CheckEnoughCount(PrizeType::Gold, cost, false)) gold = cost;
    }
    purse.AddGold(gold);
    if (factoryComponent && factoryComponent->IsWatchedInFactoryScene()) {
        const engine::Vector3 base = WokerPos ? WokerPos->position() : node()->position();
        TextComponent::ShowGoldText(gold, base + engine::Vector3{0, TextComponent::kTextHeight, 0});
        factoryComponent->AddOutMaterial();
    }
    if (randomValue && randomValue() > kRestThreshold) GetTaskData();
}

void FactoryWorkPosComponent::GetTaskData() {
    if (!factoryInfo || !factoryInfo->WorldInfo || restTaskData) return;
    TaskData* task = TaskData::ReceiveTask(factoryInfo->WorldInfo->WorldID, WorldTaskType::Rest, this);
    if (!task) return;  // no free seat: work simply goes on
    restTaskData = task;
    workLoopTimeInfo->StopCounting();
    ArriveRestPos();
}

void FactoryWorkPosComponent::ArriveWokerPos() { workLoopTimeInfo->StartCounting(); }

void FactoryWorkPosComponent::ArriveRestPos() { restLoopTimeInfo->StartCounting(); }

void FactoryWorkPosComponent::RestFinish() {
    restLoopTimeInfo->StopCounting();
    if (!restTaskData) return;
    const double gold = restTaskData->GetTaskUseData<double>("");
    PlayerManager::Instance().GoldInterface().AddGold(gold);
    if (factoryComponent && factoryComponent->IsWatchedInFactoryScene()) {
        const engine::Vector3 seat = restTaskData->GetTaskUseData<engine::Vector3>("Pos");
        TextComponent::ShowGoldText(gold, seat + engine::Vector3{0, TextComponent::kTextHeight, 0});
    }
    TaskData* task = restTaskData;
    restTaskData = nullptr;
    task->Completed();
    ArriveWokerPos();
}

}  // namespace game
