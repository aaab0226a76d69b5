#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/json/Problem.h"

namespace engine {

class StateMachineBehaviour;

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

/// How a transition condition compares its parameter with the threshold.
enum class AnimatorConditionMode {
    If,        // bool or trigger set
    IfNot,     // bool not set
    Greater,   // int or float above the threshold
    Less,      // int or float below the threshold
    Equals,    // int equal to the threshold
    NotEqual,  // int not equal to the threshold
};

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Int;
    float defaultValue = 0;  // ints and bools (0/1) too
};

/// A state behaviour to put on a state: created by `factory` when set, otherwise by
/// the component registry from `type`, with `fields` set by name. Field values are
/// JSON-like: a bool, a number, a text or a list of numbers.
struct StateBehaviourSpec {
    using Value = std::variant<bool, double, std::string, std::vector<double>>;
    std::string type;
    std::map<std::string, Value> fields;
    std::function<std::unique_ptr<StateMachineBehaviour>()> factory;
};

struct AnimatorStateDef {
    std::string name;
    std::string tag;
    /// Seconds of one play of the state's motion (1 when it has none).
    float length = 1;
    bool loop = true;
    float speed = 1;
    std::vector<AnimationEvent> events;  // at seconds into the motion
    std::vector<StateBehaviourSpec> behaviours;
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::Equals;
    float threshold = 0;
};

struct AnimatorTransitionDef {
    /// Empty: from any state.
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    /// Taken only once the state has played `exitTime` of its length (1 = once through).
    bool hasExitTime = false;
    float exitTime = 1;
    /// For transitions from any state: whether it may leave and re-enter `to` itself.
    bool canTransitionToSelf = false;
};

/// An animation controller as data: parameters, states and transitions, shared by
/// every Animator that uses it. Transitions are instant (no blending). A JSON file
/// under resources (e.g. "Animations/Worker.json") describes one:
///
///   { "parameters": [{"name": "AnimatorState", "type": "Int", "default": 0}],
///     "defaultState": "Idle",
///     "states": [{"name": "Idle", "length": 1, "loop": true, "tag": "",
///                 "events": [{"time": 0.5, "function": "ModelAnimationEvent", "string": "step"}],
///                 "behaviours": [{"type": "AnimationStateMachineBehaviour", "fields": {"tag": "0"}}]}],
///     "transitions": [{"from": "Any", "to": "Run", "hasExitTime": false,
///                      "conditions": [{"parameter": "AnimatorState", "mode": "Equals", "threshold": 1}]}] }
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransitionDef> transitions;
    /// Empty: the first state.
    std::string defaultState;

    const AnimatorStateDef* FindState(std::string_view stateName) const;
    int StateIndex(std::string_view stateName) const;
    const AnimatorControllerParameter* FindParameter(std::string_view parameterName) const;
    const AnimatorStateDef* DefaultState() const;

    /// What is wrong with the controller (unknown states and parameters in transitions,
    /// conditions that do not fit their parameter, transitions that could never be
    /// taken or would always be, repeated names), each with the controller's name as its file.
    std::vector<Problem> Validate() const;

    /// Reads a controller from JSON text; null with `problems` filled when it is wrong.
    static std::shared_ptr<AnimatorController> FromJson(std::string_view text, std::string_view source,
                                                        std::vector<Problem>& problems);
    /// Reads a resource ("Animations/Worker"); null, with the problems logged, when it
    /// is missing or wrong.
    static std::shared_ptr<AnimatorController> Load(std::string_view resourceName);
};

}  // namespace engine
