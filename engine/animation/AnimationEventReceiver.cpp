/*
 * Delivers an animation event to the receivers on one node, holding them weakly so that a handler
 * can destroy a later receiver without it being called.
 */
#include "engine/animation/AnimationEventReceiver.h"

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

int AnimationEventReceiver::Send(Node& node, const AnimationEvent& event) {
    // Receivers may add or remove components: collect them first.
    std::vector<Weak<Component>> receivers;
    for (const auto& c : node.components())
        if (c->IsAlive() && dynamic_cast<AnimationEventReceiver*>(c.get())) receivers.emplace_back(c.get());
    int heard = 0;
    for (const auto& w : receivers) {
        if (Component* c = w.Get()) {
            // Cast again because the weak list holds plain components.
            dynamic_cast<AnimationEventReceiver*>(c)->OnAnimationEvent(event);
            ++heard;
        }
    }
    return heard;
}

}  // namespace engine
