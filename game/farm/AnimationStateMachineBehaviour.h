#pragma once

#include <string>

#include "engine/animation/StateMachineBehaviour.h"

namespace game {

/// Placed on an animation controller's state: names the state's number (`tag`) and
/// tells whether the state has been left.
class AnimationStateMachineBehaviour : public engine::StateMachineBehaviour {
public:
    std::string tag;
    bool isExit = true;

    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override { isExit = false; }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) override { isExit = true; }
};

}  // namespace game
