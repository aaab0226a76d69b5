#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/Behaviour.h"
#include "engine/text/EnumNames.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

/// Plays an AnimatorController on its node: parameter values, the current state and
/// its time, transitions, state behaviours and the states' animation events.
///
/// One animator step (in the animator's LateUpdate, so parameters set in any Update of
/// the frame count in the same frame): the default state (or one asked for with Play)
/// is entered on the first step; a Play request switches state; the state's time moves
/// on by deltaTime × speed × the state's speed, firing its events; then the first
/// transition whose conditions hold is taken, transitions from any state first.
/// Taking one calls OnStateExit of the old state's behaviours, then OnStateEnter of the
/// new one's, and consumes the triggers it tested.
///
/// Parameters and state are kept while the node is inactive, and setting them then is
/// allowed: a pooled character hidden and shown again carries on where it was.
class Animator : public Behaviour {
public:
    /// Resource of the controller ("Animations/Worker"), loaded when the animator wakes.
    std::string controllerName;
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    /// Uses `controller` from now on: parameters back to their defaults, behaviours
    /// made anew, the default state entered on the next step. Null clears it.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* runtimeAnimatorController() const { return controller_.get(); }

    // Parameters. An unknown name or a parameter of another type logs a warning and
    // changes nothing (getters give 0 / false).
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    /// Switches to `stateName` at the next step, at `normalizedTime` of its length.
    /// False (with a warning) for a state the controller does not have.
    bool Play(std::string_view stateName, float normalizedTime = 0);

    /// The current state's name; empty before the first step.
    const std::string& currentStateName() const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex = 0) const;

    /// Every state behaviour of type T, in state order.
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (const auto& list : behaviours_)
            for (const auto& b : list)
                if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }

    /// One animator step of `deltaTime` seconds (the frame does this itself).
    void Update(float deltaTime);
    using Behaviour::Update;

    void Awake() override;
    void LateUpdate() override;

private:
    struct ParameterValue {
        AnimatorControllerParameterType type;
        float value;
    };
    ParameterValue* Parameter(std::string_view name, AnimatorControllerParameterType type, const char* operation);
    const ParameterValue* Parameter(std::string_view name, AnimatorControllerParameterType type,
                                    const char* operation) const;
    void MakeBehaviours();
    void Enter(int state, float time);
    void Exit();
    void FireEvents(float from, float to, bool inclusiveStart);
    bool ConditionsHold(std::size_t transition) const;
    const AnimatorTransitionDef* ChooseTransition() const;
    AnimatorStateInfo Info(int state) const;

    // The controller's names resolved to indexes, made when the controller is set (a
    // controller is shared data that does not change once in use).
    struct ResolvedTransition {
        int from;                     // -1 from any state; else the first state of that name (-1 for none)
        int to;                       // the first state of that name, or -1
        std::vector<int> parameters;  // per condition: the last parameter of its name, or -1
        std::vector<float> rounded;   // per condition: its threshold rounded, for the int tests
    };
    void ResolveNames();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<int> stateNameIndex_;  // per state: the first state of the same name
    std::vector<ResolvedTransition> transitions_;
    std::vector<ParameterValue> values_;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;  // per state
    int current_ = -1;
    float time_ = 0;  // seconds into the current state, all plays together
    bool justEntered_ = false;
    int requested_ = -1;
    float requestedTime_ = 0;
};

inline constexpr EnumEntry<AnimatorUpdateMode> kAnimatorUpdateModeEntries[] = {
    {AnimatorUpdateMode::Normal, "Normal"},
    {AnimatorUpdateMode::UnscaledTime, "UnscaledTime"},
};
constexpr std::span<const EnumEntry<AnimatorUpdateMode>> EnumEntries(AnimatorUpdateMode) {
    return kAnimatorUpdateModeEntries;
}

}  // namespace engine
