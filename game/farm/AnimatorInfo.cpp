/*
 * Changes an animation controller's integer parameter and keeps the playback speed in step with
 * it. SetAnimationState checks the state, writes it and then applies the speed stored for it in
 * animationSpeedDict.
 */
#include "game/farm/AnimatorInfo.h"

#include "engine/animation/Animator.h"
#include "game/farm/AnimationStateMachineBehaviour.h"

namespace game {

AnimatorInfo::AnimatorInfo(engine::Animator* animator, std::string key) : Animator(animator), key(std::move(key)) {
    logName = "AnimatorInfo";
}

int AnimatorInfo::CurrentState() const { return Animator ? Animator->GetInteger(key) : state; }

bool AnimatorInfo::SetAnimationState(int value) {
    if (CurrentState() == value) return true;
    if (!Animator) {
        state = value;
        return false;
    }
    const auto behaviours = Animator->GetBehaviours<AnimationStateMachineBehaviour>();
    if (!behaviours.empty()) {
        // Tags hold the state as decimal text, so state 3 needs a behaviour tagged "3". A
        // controller without such behaviours accepts any number.
        const std::string number = std::to_string(value);
        bool named = false;
        for (const AnimationStateMachineBehaviour* b : behaviours) named = named || b->tag == number;
        if (!named) return false;
    }
    Animator->SetInteger(key, value);
    auto it = animationSpeedDict.find(value);
    // A state without a stored speed returns to 1, so the previous state's speed does not linger.
    Animator->speed = it != animationSpeedDict.end() ? it->second : 1.0f;
    return true;
}

void AnimatorInfo::SetAnimationSpeed(int value, float speed) {
    animationSpeedDict[value] = speed;
    // The speed of another state is only stored and waits for the change to that state.
    if (Animator && CurrentState() == value) Animator->speed = speed;
}

void AnimatorInfo::SetAnimationSpeed(float speed) {
    if (Animator) Animator->speed = speed;
}

}  // namespace game
