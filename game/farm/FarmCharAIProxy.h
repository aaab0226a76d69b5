#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "game/config/FarmAnimalType.h"
#include "game/core/BaseMonBehaviour.h"
#include "game/farm/AIState.h"
#include "game/farm/AnimatorInfo.h"

namespace engine {
class Image;
class NavMeshAgent;
}  // namespace engine

namespace game {

class FarmAICtrl;
class FarmAIInfo;
class FarmAnimalModelView;
class FarmAnimalView;

/// One farm character: a state machine over AIState that walks to a ready animal of a
/// reserved pen, works it, carries the finished load to the sale point and adds it to
/// the farm's pile. Without a worker model it only wanders between wander points.
class FarmCharAIProxy : public BaseMonBehaviour {
public:
    static constexpr float kArriveDistance = 0.25f;
    static constexpr float kBaseSpeed = 3.0f;
    static constexpr float kWalkAngularSpeed = 240.0f;
    static constexpr float kRotateSeconds = 0.5f;
    /// From this level on the animation plays at normal speed.
    static constexpr int kNormalAnimationLevel = 10;
    static constexpr float kChickenSeconds = 7.2f;
    static constexpr float kFishingSeconds = 8.6f;
    static constexpr float kFarmingSeconds = 5.5f;

    engine::Node* progressUI = nullptr;
    engine::Image* imgWorkProgress = nullptr;
    engine::Node* Box = nullptr;
    engine::Node* farm1 = nullptr;
    engine::Node* farm2 = nullptr;
    engine::Node* farm3 = nullptr;
    engine::Node* finishNode = nullptr;

    FarmAICtrl* aiCtrl = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    engine::Vector3 lastTarget;
    engine::Vector3 target;
    AIState aiState = AIState::Idle;
    AIState nextState = AIState::Idle;
    float curTime = 0;
    float idleTime = 1;
    float collectTime = 10;
    float saleTime = 3;
    FarmAIInfo* aiInfo = nullptr;
    double rewardCash = 0;
    double rewardDiamond = 0;
    bool isCarryBox = false;
    std::unique_ptr<AnimatorInfoOf<AIAnimationState>> animatorInfo;
    FarmAnimalType curAnimalType = FarmAnimalType::None;
    std::map<FarmAnimalType, engine::Node*> cargoDic;
    FarmAnimalView* animalView = nullptr;
    FarmAnimalModelView* animalModelView = nullptr;

    void Init(FarmAICtrl* ctrl, FarmAIInfo* info);
    void Refresh();
    void SetTarget(engine::Vector3 position, AIState state);
    void ChangeState(AIState state);
    void FindTarget();
    void FindAnimal();
    void Rotate(engine::Vector3 point, std::function<void()> action);
    void Walk(bool inWalk);
    void ShowBox(bool show);
    void SetAgentStop(bool stop);
    void SetAgentAngularSpeed(float speed);
    void Update() override;

    /// The signed angle about world up from world forward to the direction towards `point`.
    static float SignedAngle(engine::Vector3 from, engine::Vector3 to);

private:
    void WorkAction();
};

}  // namespace game
