/*
 * Runs a state machine described by shared, read-only controller data and keeps the changing part
 * here: parameter values, the current state and its time. SetController builds the arrays that the
 * rest indexes, with values_ parallel to the controller's parameters and behaviours_ parallel to
 * its states, so it has to run before a step can do anything. Setters and Play record what is
 * wanted; Update acts on it, going through request, time, events, behaviour updates and then at
 * most one transition. Behaviours and event receivers may call back into the animator or end its
 * life, so the step checks after such calls whether to go on.
 */
#include "engine/animation/Animator.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLoader.h"

namespace engine {

namespace {

// std::round, answering a whole number (the usual int parameter) without the library call.
float RoundedHalfAway(float value) {
    // 8388608 is 2^23: from there on a float has no fraction bits, and below it the cast to int
    // cannot overflow. So 3.0 comes back here, while 2.5 goes on to std::round and gives 3, and
    // -2.5 gives -3.
    if (std::fabs(value) < 8388608.0f && static_cast<float>(static_cast<int>(value)) == value) return value;
    return std::round(value);
}

/// A JSON-like value as the field kind wants it; an empty message when it fits.
std::string ToFieldValue(const FieldInfo& field, const StateBehaviourSpec::Value& value, engine::FieldValue& out) {
    // Answers with a message instead of logging, because MakeBehaviours knows the state and the
    // field to name in the log. `out` is written on success alone.
    if (field.list) return "list fields cannot be set on state behaviours";
    const bool* b = std::get_if<bool>(&value);
    const double* d = std::get_if<double>(&value);
    const std::string* s = std::get_if<std::string>(&value);
    const auto* v = std::get_if<std::vector<double>>(&value);
    switch (field.kind) {
        case FieldKind::Bool:
            if (!b) return "must be true or false";
            out = *b;
            return {};
        case FieldKind::Int:
        case FieldKind::Int64:
            // Numbers arrive as doubles, so 3.0 is taken as 3 and 2.5 is refused rather than cut
            // down to 2.
            if (!d || std::floor(*d) != *d) return "must be a whole number";
            out = static_cast<std::int64_t>(*d);
            return {};
        case FieldKind::Float:
        case FieldKind::Double:
            if (!d) return "must be a number";
            out = *d;
            return {};
        case FieldKind::String:
            if (s) out = *s;
            else if (d) out = fmt::format("{}", *d);  // "tag": 1 reads as the text "1"
            else return "must be a text";
            return {};
        case FieldKind::Enum: {
            // Enum values are given by name; a number is refused even if it matches a value.
            if (!s || !field.enumTable) return "must be the name of a value";
            auto parsed = field.enumTable->Parse(*s);
            if (!parsed) return "bad value \"" + *s + "\"";
            out = *parsed;
            return {};
        }
        case FieldKind::Vector2:
            if (!v || v->size() != 2) return "must be [x, y]";
            out = Vector2{static_cast<float>((*v)[0]), static_cast<float>((*v)[1])};
            return {};
        case FieldKind::Vector3:
            if (!v || v->size() != 3) return "must be [x, y, z]";
            out = Vector3{static_cast<float>((*v)[0]), static_cast<float>((*v)[1]), static_cast<float>((*v)[2])};
            return {};
        default:
            return "fields of kind " + std::string(FieldKindName(field.kind)) + " cannot be set on state behaviours";
    }
}

}  // namespace

// A controller set before the animator wakes wins over controllerName, and an empty name leaves
// the animator without one.
void Animator::Awake() {
    if (controller_ || controllerName.empty()) return;
    SetController(engine().templates().assets().Get(controllerName, &AnimatorController::Load));
}

// Drops the old controller's state without calling OnStateExit on its behaviours. The clearing
// comes before the null test, so that setting null also leaves no old values or behaviours behind.
// With current_ at -1 the next Update enters a state afresh, and a Play request made against the
// old controller is forgotten, as its index means nothing in the new one.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    behaviours_.clear();
    current_ = -1;
    time_ = 0;
    requested_ = -1;
    if (!controller_) return;
    for (const auto& p : controller_->parameters) values_.push_back({p.type, p.defaultValue});
    ResolveNames();
    MakeBehaviours();
}

// Turns names into indexes once, so that a step compares numbers instead of strings. The entries
// of transitions_ keep the controller's order, and within each one `parameters` and `rounded` keep
// the order of the conditions, which ConditionsHold relies on.
void Animator::ResolveNames() {
    stateNameIndex_.clear();
    transitions_.clear();
    for (const AnimatorStateDef& state : controller_->states)
        stateNameIndex_.push_back(controller_->StateIndex(state.name));
    for (const AnimatorTransitionDef& t : controller_->transitions) {
        // An empty `from` and an unknown `from` both give -1 here; ChooseTransition tells them
        // apart by looking at the text again.
        ResolvedTransition resolved{
            t.from.empty() ? -1 : controller_->StateIndex(t.from), controller_->StateIndex(t.to), {}, {}};
        for (const AnimatorCondition& c : t.conditions) {
            int index = -1;
            for (std::size_t i = 0; i < controller_->parameters.size(); ++i)
                if (controller_->parameters[i].name == c.parameter) index = static_cast<int>(i);
            resolved.parameters.push_back(index);
            resolved.rounded.push_back(std::round(c.threshold));
        }
        transitions_.push_back(std::move(resolved));
    }
}

// Makes the behaviours of all states up front, so they live as long as the controller is set and
// keep their fields between visits to a state. A behaviour that cannot be made is logged and left
// out, and the others are still made.
void Animator::MakeBehaviours() {
    const std::string where = node() ? node()->GetPath() : std::string("?");
    // Sized before filling, so a state without behaviours has an empty list and state indexes stay
    // valid here.
    behaviours_.resize(controller_->states.size());
    for (std::size_t i = 0; i < controller_->states.size(); ++i) {
        const AnimatorStateDef& state = controller_->states[i];
        for (const StateBehaviourSpec& spec : state.behaviours) {
            auto problem = [&](const std::string& message) {
                Log::Error(fmt::format("Animator \"{}\": controller {}: state {}: behaviour {}: {}", where,
                                       controller_->name, state.name, spec.type, message));
            };
            std::unique_ptr<StateMachineBehaviour> behaviour;
            const ComponentType* type = nullptr;
            // The type is looked up even when a factory makes the object, because the fields below
            // are set through it. A factory used together with fields therefore has to make an
            // object of that registered type.
            if (node() && !spec.type.empty()) type = engine().components().Find(spec.type);
            if (spec.factory) {
                behaviour = spec.factory();
            } else if (node()) {
                if (!type) {
                    problem("no such registered type");
                    continue;
                }
                if (!type->CanCreate()) {
                    problem("the type cannot be created");
                    continue;
                }
                std::unique_ptr<Component> made = type->Create();
                // The registry hands out a plain Component. Ownership moves to the behaviour
                // pointer only once the cast has succeeded; otherwise `made` still owns the object
                // and destroys it.
                if (auto* smb = dynamic_cast<StateMachineBehaviour*>(made.get())) {
                    made.release();
                    behaviour.reset(smb);
                } else {
                    problem("not a state machine behaviour");
                    continue;
                }
            }
            // Reached with nothing when a factory returned null, or when there is neither a
            // factory nor a node to reach the registry through.
            if (!behaviour) {
                problem("nothing was made");
                continue;
            }
            // A field that is unknown or does not fit is skipped with a message, and the behaviour
            // is kept with that field as it was made.
            for (const auto& [fieldName, value] : spec.fields) {
                const FieldInfo* field = type ? type->FindField(fieldName) : nullptr;
                if (!field) {
                    problem("no field \"" + fieldName + "\"");
                    continue;
                }
                engine::FieldValue converted;
                if (std::string message = ToFieldValue(*field, value, converted); !message.empty()) {
                    problem(fieldName + ": " + message);
                    continue;
                }
                field->set(*behaviour, converted);
            }
            behaviours_[i].push_back(std::move(behaviour));
        }
    }
}

Animator::ParameterValue* Animator::Parameter(std::string_view name, AnimatorControllerParameterType type,
                                              const char* operation) {
    // The const overload does the search. Casting const away is allowed because this object is not
    // const here.
    return const_cast<ParameterValue*>(std::as_const(*this).Parameter(name, type, operation));
}

const Animator::ParameterValue* Animator::Parameter(std::string_view name, AnimatorControllerParameterType type,
                                                    const char* operation) const {
    if (!controller_) {
        Log::Warning(fmt::format("Animator.{}(\"{}\"): no controller", operation, name));
        return nullptr;
    }
    for (std::size_t i = 0; i < controller_->parameters.size(); ++i) {
        const auto& p = controller_->parameters[i];
        if (p.name != name) continue;
        // A trigger may be read and written as a bool, so GetBool on a set trigger gives true. The
        // reverse does not hold: SetTrigger on a Bool parameter warns and changes nothing.
        bool fits = p.type == type || (type == AnimatorControllerParameterType::Bool &&
                                       p.type == AnimatorControllerParameterType::Trigger);
        if (!fits) {
            Log::Warning(fmt::format("Animator.{}(\"{}\"): the parameter is a {}", operation, name, EnumName(p.type)));
            return nullptr;
        }
        return &values_[i];
    }
    Log::Warning(fmt::format("Animator.{}(\"{}\"): no such parameter in {}", operation, name, controller_->name));
    return nullptr;
}

// Values of every type share one float, so whole numbers are exact up to 16777216 (2^24) in size.
void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = Parameter(name, AnimatorControllerParameterType::Int, "SetInteger"))
        p->value = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
    const auto* p = Parameter(name, AnimatorControllerParameterType::Int, "GetInteger");
    // Rounds as ConditionsHold does, so an Int parameter with a default of 2.5 reads as 3 in both
    // places.
    return p ? static_cast<int>(std::lround(p->value)) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = Parameter(name, AnimatorControllerParameterType::Float, "SetFloat")) p->value = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto* p = Parameter(name, AnimatorControllerParameterType::Float, "GetFloat");
    return p ? p->value : 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = Parameter(name, AnimatorControllerParameterType::Bool, "SetBool")) p->value = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    const auto* p = Parameter(name, AnimatorControllerParameterType::Bool, "GetBool");
    return p && p->value != 0;
}

// The value stays 1 until a transition that tests the trigger is taken or ResetTrigger is called.
// Setting it twice before that counts once.
void Animator::SetTrigger(std::string_view name) {
    if (auto* p = Parameter(name, AnimatorControllerParameterType::Trigger, "SetTrigger")) p->value = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = Parameter(name, AnimatorControllerParameterType::Trigger, "ResetTrigger")) p->value = 0;
}

bool Animator::HasParameter(std::string_view name) const { return controller_ && controller_->FindParameter(name); }

// Only notes the request, so the current state stays as it is until Update runs, and a later Play
// before then replaces this one.
bool Animator::Play(std::string_view stateName, float normalizedTime) {
    int index = controller_ ? controller_->StateIndex(stateName) : -1;
    if (index < 0) {
        Log::Warning(fmt::format("Animator.Play(\"{}\"): no such state in {}", stateName,
                                 controller_ ? controller_->name : std::string("(no controller)")));
        return false;
    }
    requested_ = index;
    // Stored in seconds: 0.5 of a state 4 seconds long gives 2. Negative positions become 0;
    // positions above 1 are kept, and Update caps them for a state that does not loop.
    requestedTime_ = std::max(0.0f, normalizedTime) * controller_->states[index].length;
    return true;
}

const std::string& Animator::currentStateName() const {
    // The name is returned by reference, so the empty answer needs a string that outlives the
    // call.
    static const std::string kNone;
    return current_ >= 0 ? controller_->states[current_].name : kNone;
}

AnimatorStateInfo Animator::Info(int state) const {
    AnimatorStateInfo info;
    if (!controller_ || state < 0) return info;
    const AnimatorStateDef& s = controller_->states[state];
    info.name = s.name;
    info.tag = s.tag;
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    // For a looping state the whole part counts finished plays: 5 seconds into a 2 second state
    // gives 2.5. A state other than the current one reports 0.
    info.normalizedTime = state == current_ && s.length > 0 ? time_ / s.length : 0;
    if (!s.loop) info.normalizedTime = std::min(info.normalizedTime, 1.0f);
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layerIndex*/) const { return Info(current_); }

// The state and its time are set before the callbacks, so a behaviour that asks the animator sees
// the new state. The loop ends early when a callback has ended the animator's life or moved it to
// another state.
void Animator::Enter(int state, float time) {
    current_ = state;
    time_ = time;
    justEntered_ = true;
    AnimatorStateInfo info = Info(state);
    for (const auto& b : behaviours_[state]) {
        b->OnStateEnter(*this, info, 0);
        if (!IsAlive() || current_ != state) return;
    }
}

// current_ still names the old state while the callbacks run, and `info` holds the time at which
// it is left.
void Animator::Exit() {
    if (current_ < 0) return;
    const int state = current_;
    AnimatorStateInfo info = Info(state);
    for (const auto& b : behaviours_[state]) {
        b->OnStateExit(*this, info, 0);
        if (!IsAlive()) return;
    }
}

// Sends the events between `from` and `to`, both in seconds over all plays. The start is normally
// left out, because the step before already covered it as its end; inclusiveStart adds it for the
// first step after an entry, so an event at 0 is not lost.
void Animator::FireEvents(float from, float to, bool inclusiveStart) {
    const AnimatorStateDef& s = controller_->states[current_];
    if (s.events.empty() || !node() || s.length <= 0) return;
    const int state = current_;
    // Walk the plays the step covered; a state that does not loop plays once.
    int firstPlay = static_cast<int>(std::floor(from / s.length));
    // With a length of 2, an event at 0.5 and a step from 1.9 to 2.6, plays 0 and 1 are walked:
    // 0.5 is too early, 2.5 is sent. A long step can send the same event several times.
    int lastPlay = s.loop ? static_cast<int>(std::floor(to / s.length)) : 0;
    for (int play = std::max(0, firstPlay); play <= lastPlay; ++play) {
        for (const AnimationEvent& e : s.events) {
            float at = static_cast<float>(play) * s.length + e.time;
            bool after = inclusiveStart ? at >= from : at > from;
            if (after && at <= to) {
                AnimationEventReceiver::Send(*node(), e);
                if (!IsAlive() || current_ != state) return;
            }
        }
    }
}

// A transition without conditions holds, which leaves its exit time to decide. A condition on an
// unknown parameter fails the whole transition.
bool Animator::ConditionsHold(std::size_t transition) const {
    const AnimatorTransitionDef& t = controller_->transitions[transition];
    for (std::size_t k = 0; k < t.conditions.size(); ++k) {
        const AnimatorCondition& c = t.conditions[k];
        const int index = transitions_[transition].parameters[k];
        if (index < 0) return false;
        const ParameterValue& p = values_[index];
        const bool isInt = p.type == AnimatorControllerParameterType::Int;
        const float value = isInt ? RoundedHalfAway(p.value) : p.value;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = p.value != 0; break;
            case AnimatorConditionMode::IfNot: holds = p.value == 0; break;
            // The threshold is not rounded for Greater and Less: an Int of 3 is above 2.5. Equals
            // and NotEqual use the rounded one, so 2.5 there means 3.
            case AnimatorConditionMode::Greater: holds = value > c.threshold; break;
            case AnimatorConditionMode::Less: holds = value < c.threshold; break;
            case AnimatorConditionMode::Equals: holds = value == transitions_[transition].rounded[k]; break;
            case AnimatorConditionMode::NotEqual: holds = value != transitions_[transition].rounded[k]; break;
        }
        if (!holds) return false;
    }
    return true;
}

const AnimatorTransitionDef* Animator::ChooseTransition() const {
    const AnimatorStateDef& state = controller_->states[current_];
    const int stateName = stateNameIndex_[current_];
    // A state without length counts as finished, so exit times up to 1 do not block it.
    const float normalized = state.length > 0 ? time_ / state.length : 1;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < controller_->transitions.size(); ++i) {
            const AnimatorTransitionDef& t = controller_->transitions[i];
            const ResolvedTransition& resolved = transitions_[i];
            const bool fromAny = t.from.empty();
            if (pass == 0 ? !fromAny : (fromAny || resolved.from != stateName)) continue;
            // Applies to transitions from any state; without it, one whose conditions stay true
            // would restart its own target on every step. A transition that names the same state
            // as `from` and `to` is not held back.
            if (fromAny && resolved.to == stateName && !t.canTransitionToSelf) continue;
            // With a length of 2 and an exit time of 0.75, it opens at 1.5 seconds. Looping time
            // keeps growing, so it stays open afterwards. A state that does not loop stops at 1,
            // so a larger exit time cannot be reached there.
            if (t.hasExitTime && normalized < t.exitTime) continue;
            if (ConditionsHold(i)) return &t;
        }
    }
    return nullptr;
}

void Animator::Update(float deltaTime) {
    if (!controller_ || controller_->states.empty()) return;
    if (current_ < 0) {
        const AnimatorStateDef* start = controller_->DefaultState();
        int index = requested_ >= 0 ? requested_ : (start ? controller_->StateIndex(start->name) : 0);
        float time = requested_ >= 0 ? requestedTime_ : 0;
        requested_ = -1;
        Enter(index, time);
        if (!IsAlive() || !controller_) return;
    } else if (requested_ >= 0) {
        int index = requested_;
        // Cleared before any callback runs, so a Play called from one is kept for the next step.
        requested_ = -1;
        // Playing the current state moves its time without exit or enter callbacks. Marking it as
        // just entered lets an event exactly at the new time fire.
        if (index == current_) {
            time_ = requestedTime_;
            justEntered_ = true;
        } else {
            Exit();
            if (!IsAlive() || !controller_) return;
            Enter(index, requestedTime_);
            if (!IsAlive() || !controller_) return;
        }
    }

    const int state = current_;
    const AnimatorStateDef& def = controller_->states[state];
    const float before = time_;
    // Time does not run backwards: a negative speed holds the state where it is.
    time_ += std::max(0.0f, deltaTime * speed * def.speed);
    if (!def.loop) time_ = std::min(time_, def.length);
    // Taken and cleared before the events go out, so that this step alone includes its start.
    const bool inclusive = justEntered_;
    justEntered_ = false;
    FireEvents(before, time_, inclusive);
    if (!IsAlive() || current_ != state) return;
    if (!behaviours_[state].empty()) {
        AnimatorStateInfo info = Info(state);
        for (const auto& b : behaviours_[state]) {
            b->OnStateUpdate(*this, info, 0);
            if (!IsAlive() || current_ != state) return;
        }
    }

    if (const AnimatorTransitionDef* t = ChooseTransition()) {
        // Triggers are consumed before the callbacks, so a behaviour can set one again for a later
        // transition. Those tested by transitions not taken stay set.
        for (const AnimatorCondition& c : t->conditions)
            for (std::size_t i = 0; i < controller_->parameters.size(); ++i)
                if (controller_->parameters[i].name == c.parameter &&
                    controller_->parameters[i].type == AnimatorControllerParameterType::Trigger)
                    values_[i].value = 0;
        int next = controller_->StateIndex(t->to);
        Exit();
        if (!IsAlive() || !controller_) return;
        // The new state starts at 0 and gains time on the next step, when its events at 0 fire as
        // well.
        Enter(next, 0);
    }
}

void Animator::LateUpdate() {
    const FrameTime& time = engine().time();
    // The mode is read each frame, so changing updateMode takes effect at the next step.
    Update(updateMode == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

}  // namespace engine
