/*
 * Drives one farm character through idling, walking, working and selling. Update advances the
 * current state and ChangeState performs the entry actions; each trip goes through SetTarget,
 * which starts Walk and stores the state to enter on arrival. FindAnimal is the hub for a worker:
 * it reserves a pen, picks the next ready animal, or turns finished work into a load for the sale
 * point. The waiting states share curTime, which is zeroed when a wait ends so that the next one
 * starts afresh.
 */
#include "game/farm/FarmCharAIProxy.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "game/economy/FarmAIInfo.h"
#include "game/economy/FarmAnimalInfo.h"
#include "game/farm/FarmAICtrl.h"
#include "game/farm/FarmAnimalView.h"
#include "game/farm/FarmCompnent.h"

namespace game {

namespace {

void SetShown(engine::Node* node, bool shown) {
    if (node && node->activeSelf() != shown) node->SetActive(shown);
}

}  // namespace

void FarmCharAIProxy::Init(FarmAICtrl* ctrl, FarmAIInfo* info) {
    aiCtrl = ctrl;
    aiInfo = info;
    agent = node()->GetComponent<engine::NavMeshAgent>();
    engine::Animator* animator = node()->GetComponentInChildren<engine::Animator>(true);
    animatorInfo = std::make_unique<AnimatorInfoOf<AIAnimationState>>(animator, "AnimatorState");
    // A full timer lets the first idle Update look for a target without waiting.
    curTime = idleTime;
    cargoDic = {{FarmAnimalType::Farming, farm1}, {FarmAnimalType::Fishing, farm2}, {FarmAnimalType::Chicken, farm3}};
    Refresh();
}

void FarmCharAIProxy::Refresh() {
    if (!aiInfo) return;
    const int level = aiInfo->Lv();
    SetShown(node(), level > 0);
    // Level 1 gives factor 1. With perAddSpeed 0.1, level 3 gives 1.2 and a walking speed of 3.6;
    // the animation follows the factor only up to level 9.
    const float f = 1.0f + aiInfo->perAddSpeed * static_cast<float>(level - 1);
    if (agent) agent->speed = kBaseSpeed * f;
    if (animatorInfo) animatorInfo->SetAnimationSpeed(level < kNormalAnimationLevel ? f : 1.0f);
    SetShown(progressUI, aiInfo->inWork);
}

void FarmCharAIProxy::SetTarget(engine::Vector3 position, AIState state) {
    // Kept so that Idle can free the wander point being left.
    lastTarget = target;
    target = position;
    if (agent && node()->activeInHierarchy()) agent->SetDestination(position);
    nextState = state;
    ChangeState(AIState::Walk);
}

void FarmCharAIProxy::ChangeState(AIState state) {
    aiState = state;
    switch (state) {
        case AIState::Idle:
            SetShown(finishNode, false);
            SetAgentStop(true);
            Walk(false);
            // The point it came from is freed once: a later Idle entry must not free it
            // again, by then another character may hold it.
            if (!animalView && aiCtrl && lastTarget != target) {
                // After a walk from A to B, lastTarget is A and target is B: A is freed and B
                // stays reserved.
                aiCtrl->RecyclePoint(lastTarget);
                lastTarget = target;
            }
            return;
        case AIState::Walk:
            SetShown(finishNode, false);
            SetAgentAngularSpeed(kWalkAngularSpeed);
            SetAgentStop(false);
            Walk(true);
            return;
        case AIState::InCollect:
            if (!animalModelView || !animalView) return;
            if (aiInfo) aiInfo->InWork(animalView->animalInfo, true);
            curAnimalType = animalView->animalInfo ? animalView->animalInfo->refAnimal.AnimalType : animalView->type;
            // The work animation begins after the turn, but curTime already counts during it, so
            // the 7.2 s for a chicken include the half second of turning.
            Rotate(animalModelView->GetCollectAngle(), [this] { WorkAction(); });
            return;
        case AIState::InSale:
            SetShown(finishNode, false);
            if (aiCtrl && aiCtrl->farmView && aiCtrl->farmView->BirthPos)
                Rotate(aiCtrl->farmView->BirthPos->position() - engine::Vector3{0, 0, 1}, nullptr);
            return;
    }
}

float FarmCharAIProxy::SignedAngle(engine::Vector3 from, engine::Vector3 to) {
    const float angle = engine::Vector3::Angle(from, to);
    // Turning from forward (0,0,1) to (1,0,0) gives a cross product that points up, hence +90;
    // turning to (-1,0,0) gives -90.
    const float sign = engine::Vector3::Dot(engine::Vector3::Cross(from, to), engine::Vector3::up()) < 0 ? -1.0f : 1.0f;
    return angle * sign;
}

void FarmCharAIProxy::Rotate(engine::Vector3 point, std::function<void()> action) {
    SetAgentStop(true);
    // With no angular speed the agent cannot turn the node against the tween; entering Walk
    // restores it.
    SetAgentAngularSpeed(0);
    const float angle = SignedAngle(engine::Vector3::forward(), point - node()->position());
    engine::DORotate(node(), {0, angle, 0}, kRotateSeconds).OnComplete([this, action = std::move(action)] {
        // Must precede the action, because WorkAction sets its own animation, which this would
        // otherwise replace with the idle one.
        Walk(false);
        if (action) action();
    });
}

void FarmCharAIProxy::WorkAction() {
    if (!animalView || !animatorInfo) return;
    switch (animalView->type) {
        case FarmAnimalType::Chicken:
            collectTime = kChickenSeconds;
            animatorInfo->SetAnimationState(AIAnimationState::PickEgg);
            return;
        case FarmAnimalType::Fishing:
            collectTime = kFishingSeconds;
            SetShown(finishNode, true);
            animatorInfo->SetAnimationState(AIAnimationState::Finish);
            return;
        case FarmAnimalType::Farming:
            animatorInfo->SetAnimationState(AIAnimationState::Water);
            collectTime = kFarmingSeconds;
            return;
        default: return;
    }
}

void FarmCharAIProxy::Walk(bool inWalk) {
    if (!animatorInfo) return;
    if (inWalk) animatorInfo->SetAnimationState(isCarryBox ? AIAnimationState::Carry_Walk : AIAnimationState::Walk);
    else animatorInfo->SetAnimationState(isCarryBox ? AIAnimationState::Carry : AIAnimationState::Idle);
}

void FarmCharAIProxy::ShowBox(bool show) {
    SetShown(Box, show);
    // Picks the cargo by curAnimalType, which InCollect sets before the work begins.
    for (const auto& [type, cargo] : cargoDic) SetShown(cargo, type == curAnimalType);
}

void FarmCharAIProxy::SetAgentStop(bool stop) {
    if (agent) agent->isStopped = stop;
}

void FarmCharAIProxy::SetAgentAngularSpeed(float speed) {
    if (agent) agent->angularSpeed = speed;
}

void FarmCharAIProxy::FindTarget() {
    FindAnimal();
    // A character that holds a pen or still carries a box must not wander off.
    if (animalView || (Box && Box->activeSelf())) return;
    engine::Vector3 point;
    if (aiCtrl && aiCtrl->RandomTarget(point, false)) SetTarget(point, AIState::Idle);
}

void FarmCharAIProxy::FindAnimal() {
    if (!aiInfo || !aiCtrl || !aiCtrl->farmView) return;
    FarmCompnent* farm = aiCtrl->farmView;
    if (!animalView) {
        FarmAnimalView* pen = aiInfo->curAnimalInfo ? farm->GetAnimalView(aiInfo->curAnimalInfo)
                                                    : farm->GetCanUseAnimalView();
        if (pen) {
            animalModelView = pen->GetCanUseAnimal();
            animalView = pen;
            // The pen is reserved even when none of its animals is ready, so later calls take the
            // other branch and keep asking the same pen.
            pen->Use(this, true);
        }
    } else {
        // With workTime 60, a curTime of 45 gives 0.75 and the worker goes on to another animal;
        // at 60 the load is done.
        const float p = std::clamp(aiInfo->curTime / aiInfo->workTime, 0.0f, 1.0f);
        if (p >= 1) {
            FarmAnimalInfo* animal = animalView->animalInfo;
            rewardCash = animal ? animal->GetIncome() : 0.0;
            rewardDiamond = aiInfo->CanRewardDiamond() ? 1.0 : 0.0;
            // Set before SetTarget, whose Walk state picks the carrying animation from it.
            isCarryBox = true;
            ShowBox(true);
            // Releasing the pen here, before the pointer is dropped, lets another worker take it
            // while this one walks to the sale point.
            animalView->Use(nullptr, false);
            animalView = nullptr;
            aiInfo->InWork(nullptr, false);
            aiInfo->curTime = 0;
            SetTarget(farm->BirthPos ? farm->BirthPos->position() : node()->position(), AIState::InSale);
            return;
        }
        animalModelView = animalView->GetCanUseAnimal();
    }
    if (!animalModelView) {
        // The pen is kept; Update asks it again once idleTime has passed.
        ChangeState(AIState::Idle);
        return;
    }
    SetTarget(animalModelView->GetCollectPos() + engine::Vector3{0, 0, 1}, AIState::InCollect);
}

void FarmCharAIProxy::Update() {
    const float dt = engine::Time::deltaTime();
    switch (aiState) {
        case AIState::Idle:
            curTime += dt;
            if (curTime >= idleTime) {
                curTime = 0;
                FindTarget();
            }
            break;
        case AIState::Walk:
            if (agent && !agent->isStopped && engine::Vector3::Distance(node()->position(), target) <= kArriveDistance)
                ChangeState(nextState);
            break;
        case AIState::InCollect:
            curTime += dt;
            if (curTime >= collectTime) {
                curTime = 0;
                // The pen's timer draws only animals that are not ready, so without this the
                // animal could not go through another cycle.
                if (animalModelView) animalModelView->Reset();
                animalModelView = nullptr;
                FindAnimal();
            }
            break;
        case AIState::InSale:
            curTime += dt;
            if (curTime >= saleTime) {
                // Cleared before ChangeState so that the idle pose is chosen; hiding the box then
                // lets FindTarget wander again.
                isCarryBox = false;
                ShowBox(false);
                curTime = 0;
                if (aiCtrl && aiCtrl->farmView) aiCtrl->farmView->AddReward(rewardCash, rewardDiamond);
                if (animatorInfo) animatorInfo->SetAnimationState(AIAnimationState::Idle);
                ChangeState(AIState::Idle);
            }
            break;
    }
    if (progressUI && aiInfo) {
        SetShown(progressUI, aiInfo->inWork);
        if (aiInfo->inWork) {
            if (aiCtrl && aiCtrl->farmView) aiCtrl->farmView->FaceCamera(progressUI);
            if (imgWorkProgress)
                imgWorkProgress->SetFillAmount(std::clamp(aiInfo->curTime / aiInfo->workTime, 0.0f, 1.0f));
        }
    }
}

}  // namespace game
