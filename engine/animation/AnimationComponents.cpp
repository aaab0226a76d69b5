/*
 * Tells the component registry which Animator and Animation fields templates can set by name,
 * registering each enum ahead of the component that uses it.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/template/ComponentRegistry.h"

namespace engine {

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.RegisterEnum<AnimatorUpdateMode>("AnimatorUpdateMode");
    registry.Register<Animator>("Animator")
        .Field("controllerName", &Animator::controllerName)
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::updateMode);
    registry.RegisterEnum<WrapMode>("WrapMode");
    // The default clip is not a field here; Awake takes it from clipNames.
    registry.Register<Animation>("Animation")
        .Field("clipNames", &Animation::clipNames)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("wrapMode", &Animation::wrapMode);
}

}  // namespace engine
