/*
 * Fills a registry with the engine's components by passing it to one registration function per
 * subsystem. The calls run in a fixed order because the registry resolves bases and enumerations
 * at once: a type that names one not yet registered has that base or field refused.
 */
#include "engine/template/EngineComponents.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/particles/ParticleComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    // Cameras come before the interface: canvases refer to cameras.
    RegisterRenderComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterUiComponents(registry);
    RegisterNavigationComponents(registry);
    RegisterAnimationComponents(registry);
    RegisterParticleComponents(registry);
    RegisterTweenComponents(registry);
    RegisterAudioComponents(registry);
}

}  // namespace engine
