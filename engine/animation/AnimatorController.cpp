/*
 * Reads an animator controller from JSON into plain data, checks it, and answers lookups by name.
 * FromJson first gathers problems of form while filling the lists, then lets Validate check how
 * names, lengths and conditions fit together; a single problem from either means no controller is
 * returned. Animator takes the result as shared data and resolves its names to indexes once, so
 * the lists must not change after that.
 */
#include "engine/animation/AnimatorController.h"

#include <set>

#include "engine/animation/AnimationJson.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// FromJson turns all these spellings into an empty `from`, the one form Animator tests for.
bool IsAnyState(const std::string& from) { return from.empty() || from == "Any" || from == "Any State"; }

// Names must match exactly, including case. The empty answer lets FromJson report the text
// together with its place in the document.
std::optional<AnimatorControllerParameterType> ParameterType(const std::string& text) {
    if (text == "Float") return AnimatorControllerParameterType::Float;
    if (text == "Int") return AnimatorControllerParameterType::Int;
    if (text == "Bool") return AnimatorControllerParameterType::Bool;
    if (text == "Trigger") return AnimatorControllerParameterType::Trigger;
    return std::nullopt;
}

std::optional<AnimatorConditionMode> ConditionMode(const std::string& text) {
    if (text == "If") return AnimatorConditionMode::If;
    if (text == "IfNot") return AnimatorConditionMode::IfNot;
    if (text == "Greater") return AnimatorConditionMode::Greater;
    if (text == "Less") return AnimatorConditionMode::Less;
    if (text == "Equals") return AnimatorConditionMode::Equals;
    if (text == "NotEqual") return AnimatorConditionMode::NotEqual;
    return std::nullopt;
}

// Checks the shape of a value, without knowing which field it is for. Whether it suits the field
// is found out when Animator makes the behaviours, and a misfit there is logged without refusing
// the controller.
std::optional<StateBehaviourSpec::Value> FieldValue(const Json::Value& v) {
    // Tested before numbers, so that true stays a bool and does not turn into 1. For the same
    // reason [1, true] is refused below.
    if (v.isBool()) return StateBehaviourSpec::Value(v.asBool());
    if (v.isNumeric()) return StateBehaviourSpec::Value(v.asDouble());
    if (v.isString()) return StateBehaviourSpec::Value(v.asString());
    if (v.isArray()) {
        // An empty array passes as an empty list here; a Vector2 or Vector3 field refuses it later
        // because of its size.
        std::vector<double> numbers;
        for (const Json::Value& e : v) {
            if (!e.isNumeric() || e.isBool()) return std::nullopt;
            numbers.push_back(e.asDouble());
        }
        return StateBehaviourSpec::Value(std::move(numbers));
    }
    return std::nullopt;
}

}  // namespace

// The first match wins. The pointer goes into `states`, so adding or removing states can make it
// invalid.
const AnimatorStateDef* AnimatorController::FindState(std::string_view stateName) const {
    for (const auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

// The same search as FindState, giving the position that Animator uses for its per-state arrays,
// or -1.
int AnimatorController::StateIndex(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

const AnimatorControllerParameter* AnimatorController::FindParameter(std::string_view parameterName) const {
    for (const auto& p : parameters)
        if (p.name == parameterName) return &p;
    return nullptr;
}

// A defaultState that names no state gives null and does not fall back to the first one; the first
// state is the default only when no name is set.
const AnimatorStateDef* AnimatorController::DefaultState() const {
    if (!defaultState.empty()) return FindState(defaultState);
    return states.empty() ? nullptr : &states.front();
}

// Collects every problem it finds instead of stopping at the first, so an author can mend a
// controller in one go. An empty result means it passed.
std::vector<Problem> AnimatorController::Validate() const {
    std::vector<Problem> problems;
    auto problem = [&](const std::string& where, const std::string& message) {
        problems.push_back({name, where, {}, message});
    };
    if (states.empty()) problem("states", "a controller needs at least one state");
    if (!defaultState.empty() && !FindState(defaultState)) problem("defaultState", "no state \"" + defaultState + "\"");
    std::set<std::string> seen;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const auto& s = states[i];
        std::string where = "states[" + std::to_string(i) + "]";
        // States without a name are not added to `seen`, so two of them are reported as unnamed
        // and not also as duplicates.
        if (s.name.empty()) problem(where, "a state needs a name");
        else if (!seen.insert(s.name).second) problem(where, "a second state named \"" + s.name + "\"");
        // Written as a negation so that NaN is refused as well. Playback divides by the length.
        if (!(s.length > 0)) problem(where, "the length must be above 0");
        // An event exactly at the length is allowed: a state that does not loop stops there, and
        // the end of a step is included.
        for (const auto& e : s.events)
            if (e.time > s.length) problem(where, "event \"" + e.functionName + "\" comes after the state's length");
    }
    // States and parameters are separate sets of names, so a state and a parameter may share one.
    seen.clear();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (!seen.insert(parameters[i].name).second)
            problem("parameters[" + std::to_string(i) + "]", "a second parameter named \"" + parameters[i].name + "\"");
    }
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const auto& t = transitions[i];
        std::string where = "transitions[" + std::to_string(i) + "]";
        if (!IsAnyState(t.from) && !FindState(t.from)) problem(where, "no state \"" + t.from + "\" to leave");
        if (!FindState(t.to)) problem(where, "no state \"" + t.to + "\" to enter");
        // With neither, it would be taken on the first step in its source state, after a single
        // update.
        if (t.conditions.empty() && !t.hasExitTime)
            problem(where, "a transition without conditions needs an exit time");
        for (const auto& c : t.conditions) {
            const auto* p = FindParameter(c.parameter);
            if (!p) {
                problem(where, "no parameter \"" + c.parameter + "\"");
                continue;
            }
            using T = AnimatorControllerParameterType;
            using M = AnimatorConditionMode;
            // Bool takes If and IfNot, Trigger takes If alone, Int takes the four comparisons and
            // Float takes Greater and Less. Equality is kept from floats because Animator compares
            // with a rounded threshold: 0.5 would be tested as 1.
            bool flag = p->type == T::Bool || p->type == T::Trigger;
            bool fits = flag ? (c.mode == M::If || (c.mode == M::IfNot && p->type == T::Bool))
                             : (c.mode == M::Greater || c.mode == M::Less ||
                                (p->type == T::Int && (c.mode == M::Equals || c.mode == M::NotEqual)));
            if (!fits) problem(where, "the condition on \"" + c.parameter + "\" does not fit its type");
        }
    }
    return problems;
}

// On success `problems` comes back empty; otherwise the result is null and `problems` says why.
// Earlier contents of `problems` are replaced. The source text becomes the controller's name,
// which the log messages of Animator show.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text, std::string_view source,
                                                                 std::vector<Problem>& problems) {
    AnimationJson json(source);
    auto root = json.Parse(text);
    if (!root) {
        problems = json.problems();
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->name = std::string(source);
    json.OnlyKeys(*root, "", {"type", "parameters", "defaultState", "states", "transitions"});
    if (root->isMember("type") && json.String(*root, "type", "", false) != "AnimatorController")
        json.Problem("type", "must be \"AnimatorController\"");
    controller->defaultState = json.String(*root, "defaultState", "", false);

    json.EachObject(*root, "parameters", "", [&](const Json::Value& p, const std::string& at) {
        json.OnlyKeys(p, at, {"name", "type", "default"});
        AnimatorControllerParameter parameter;
        parameter.name = json.String(p, "name", at, true);
        std::string type = json.String(p, "type", at, true);
        if (auto t = ParameterType(type)) parameter.type = *t;
        else if (!type.empty()) json.Problem(at, "type \"" + type + "\" is none of Float, Int, Bool, Trigger");
        // Parameter values are floats throughout, so a bool default becomes 1 or 0. A default left
        // out gives 0, which is false or an unset trigger.
        if (p["default"].isBool()) parameter.defaultValue = p["default"].asBool() ? 1.0f : 0.0f;
        else parameter.defaultValue = json.Number(p, "default", at, 0);
        controller->parameters.push_back(std::move(parameter));
    });
    json.EachObject(*root, "states", "", [&](const Json::Value& s, const std::string& at) {
        json.OnlyKeys(s, at, {"name", "tag", "length", "loop", "speed", "events", "behaviours"});
        AnimatorStateDef state;
        state.name = json.String(s, "name", at, true);
        state.tag = json.String(s, "tag", at, false);
        // A state that gives just its name lasts 1 second, loops and runs at normal speed.
        state.length = json.Number(s, "length", at, 1);
        state.loop = json.Bool(s, "loop", at, true);
        state.speed = json.Number(s, "speed", at, 1);
        state.events = json.Events(s, at);
        json.EachObject(s, "behaviours", at, [&](const Json::Value& spec, const std::string& bat) {
            json.OnlyKeys(spec, bat, {"type", "fields"});
            StateBehaviourSpec behaviour;
            // The factory stays unset, so a behaviour from JSON is made through the registered
            // type of this name.
            behaviour.type = json.String(spec, "type", bat, true);
            // Reading a missing key of a const value gives null, so leaving "fields" out is not an
            // error.
            const Json::Value& fields = spec["fields"];
            if (!fields.isNull() && !fields.isObject()) json.Problem(bat, "\"fields\" must be an object");
            // Member names can be asked of an object only, hence the empty list for anything else.
            for (const std::string& key : fields.isObject() ? fields.getMemberNames() : std::vector<std::string>{}) {
                if (auto v = FieldValue(fields[key])) behaviour.fields[key] = *v;
                else json.Problem(bat + ".fields." + key, "must be a bool, a number, a text or a list of numbers");
            }
            state.behaviours.push_back(std::move(behaviour));
        });
        controller->states.push_back(std::move(state));
    });
    json.EachObject(*root, "transitions", "", [&](const Json::Value& t, const std::string& at) {
        json.OnlyKeys(t, at, {"from", "to", "conditions", "hasExitTime", "exitTime", "canTransitionToSelf"});
        AnimatorTransitionDef transition;
        transition.from = json.String(t, "from", at, false);
        // Has to happen before Validate and Animator see the transition, since an empty text marks
        // it as leaving any state.
        if (IsAnyState(transition.from)) transition.from.clear();
        transition.to = json.String(t, "to", at, true);
        transition.hasExitTime = json.Bool(t, "hasExitTime", at, false);
        // Counted in lengths of the state, so the default of 1 is the end of the first play. It
        // has no effect unless hasExitTime is set.
        transition.exitTime = json.Number(t, "exitTime", at, 1);
        transition.canTransitionToSelf = json.Bool(t, "canTransitionToSelf", at, false);
        json.EachObject(t, "conditions", at, [&](const Json::Value& cv, const std::string& cat) {
            json.OnlyKeys(cv, cat, {"parameter", "mode", "threshold"});
            AnimatorCondition condition;
            condition.parameter = json.String(cv, "parameter", cat, true);
            std::string mode = json.String(cv, "mode", cat, true);
            if (auto m = ConditionMode(mode)) condition.mode = *m;
            else if (!mode.empty())
                json.Problem(cat, "mode \"" + mode + "\" is none of If, IfNot, Greater, Less, Equals, NotEqual");
            // If and IfNot do not look at the threshold, so it can be left out for them.
            condition.threshold = json.Number(cv, "threshold", cat, 0);
            transition.conditions.push_back(std::move(condition));
        });
        controller->transitions.push_back(std::move(transition));
    });
    problems = json.problems();
    // Validate runs only on a cleanly read document. Otherwise one misread name would bring
    // further messages about states or parameters that seem to be missing.
    if (problems.empty()) problems = controller->Validate();
    if (!problems.empty()) return nullptr;
    return controller;
}

// Animator::Awake passes this as the loader for its controllerName.
std::shared_ptr<AnimatorController> AnimatorController::Load(std::string_view resourceName) {
    return LoadAnimationAsset<AnimatorController>(resourceName, "Animator controller");
}

}  // namespace engine
