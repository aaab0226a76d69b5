#pragma once

#include "engine/animation/AnimationEvent.h"

namespace engine {

class Node;

/// Implemented by components that hear the animation events of their node's clips
/// (legacy Animation and Animator states), in component order.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;

    /// Hands `event` to every live receiver on `node`; returns how many heard it.
    static int Send(Node& node, const AnimationEvent& event);
};

}  // namespace engine
