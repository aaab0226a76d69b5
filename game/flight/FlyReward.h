#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/BaseMonBehaviour.h"
#include "game/economy/FlyRewardType.h"

namespace engine {
class Node;
class RectTransform;
}  // namespace engine

namespace game {

/// The reward flyer inside UIFlyGoldGif: it drifts in from the right edge to a resting
/// point, then crosses from side to side in slow waves (4 s moving, 3 s resting), and
/// after REWARD_DISAPPEAR_TIME seconds leaves the way it came in 2 s. A tap opens the
/// offer window and hides it.
class FlyReward : public BaseMonBehaviour {
public:
    static constexpr float ANIM_TIME = 4;
    static constexpr float ENTER_TIME = 2;
    static constexpr float WAIT_TIME = 3;
    static constexpr float REWARD_DISAPPEAR_TIME = 30;
    static constexpr float PosZ = -200;
    static constexpr int PathPoints = 5;

    engine::Node* nd_Gift = nullptr;
    engine::Node* nd_Gold = nullptr;

    engine::Vector3 spawnPos;
    engine::Vector3 repePos;
    /// Added to every place the flyer goes; the template may move the whole flight.
    engine::Vector3 offsetPos{0, -10, PosZ};
    std::vector<engine::Vector3> posList;

    bool isRecycle = false;
    engine::Tween moveTW;
    engine::Tween repeTW;
    engine::RoutineHandle coDelay;
    int dir = 1;
    /// Game time at which the flight began.
    double startTime = 0;
    engine::RectTransform* rectTransform = nullptr;
    FlyRewardType currentType = FlyRewardType::None;

    void Awake() override;
    void Update() override;
    void OnClick(const std::string& name) override;

    /// Takes the manager's type, shows its icon and begins the flight.
    void StartFly();
    void Reset();
    void RepeMove();
    void RecycleMove();
    void Recycle();
    void StopAnim();
    /// Picks a resting point of posList other than the current one.
    void RandomPos();
    /// `number` points from `start` to `end` that swing up and down alternately.
    std::vector<engine::Vector3> GetMovePath(engine::Vector3 start, engine::Vector3 end, int number) const;
    /// In [0.5, 1.5] for odd i, in [-1.5, -0.5] for even i.
    static float GetRamdomLength(int i);

private:
    engine::Routine RestThenMove();
    void Hide();
};

}  // namespace game
