#pragma once

#include <map>
#include <string>

#include "game/core/LogClass.h"

namespace engine {
class Animator;
}

namespace game {

/// Wraps one animation controller's integer state parameter: remembers the state while
/// there is no controller, refuses states the controller's tagged state behaviours do
/// not name, and applies a playback speed per state.
class AnimatorInfo : public LogClass {
public:
    AnimatorInfo(engine::Animator* animator, std::string key);

    engine::Animator* Animator;
    int state = 0;
    std::string key;
    std::map<int, float> animationSpeedDict;

    int CurrentState() const;
    /// True at once when already current; false (remembering it) without a controller,
    /// or when tagged state behaviours exist and none carries this state's number.
    bool SetAnimationState(int value);
    void SetAnimationSpeed(int value, float speed);
    /// The playback speed until the next successful state change.
    void SetAnimationSpeed(float speed);
};

/// The same with an enumeration for the states.
template <class T>
class AnimatorInfoOf : public AnimatorInfo {
public:
    using AnimatorInfo::AnimatorInfo;

    T CurrentState() const { return static_cast<T>(AnimatorInfo::CurrentState()); }
    bool SetAnimationState(T value) { return AnimatorInfo::SetAnimationState(static_cast<int>(value)); }
    void SetAnimationSpeed(T value, float speed) { AnimatorInfo::SetAnimationSpeed(static_cast<int>(value), speed); }
    void SetAnimationSpeed(float speed) { AnimatorInfo::SetAnimationSpeed(speed); }
};

}  // namespace game
