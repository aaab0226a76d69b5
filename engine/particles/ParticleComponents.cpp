/*
 * Registers the particle system component and its stop action enum by name, and binds the main and
 * emission settings as named fields.
 */
#include "engine/particles/ParticleComponents.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/template/ComponentRegistry.h"

namespace engine {

void RegisterParticleComponents(ComponentRegistry& registry) {
    registry.RegisterEnum<ParticleSystemStopAction>("ParticleSystemStopAction");
    // Only settings are bound. Playback state such as the time, the live particles and the pending
    // stop action is private to ParticleSystem and set afresh by Restart.
    registry.Register<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("simulationSpeed", &ParticleSystem::simulationSpeed)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .Field("stopAction", &ParticleSystem::stopAction)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts);
}

}  // namespace engine
