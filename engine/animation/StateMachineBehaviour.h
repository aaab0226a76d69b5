#pragma once

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator;

/// A listener placed on a state of an animator controller: it hears the state being
/// entered, played and left. Each Animator makes its own instances of its controller's
/// behaviours. It is a component only so that the component registry can create it and
/// set its fields by name; it never sits on a node and hears none of the node
/// lifecycle (Awake, Update, ...).
class StateMachineBehaviour : public Component {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    /// Each animator step while the state is current.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}

protected:
    StateMachineBehaviour() = default;
};

}  // namespace engine
