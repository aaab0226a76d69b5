#pragma once

namespace engine {

/// Implemented by components that hear when a particle system on their node has
/// stopped, for systems whose stopAction is Callback.
class ParticleSystemStoppedReceiver {
public:
    virtual ~ParticleSystemStoppedReceiver() = default;
    virtual void OnParticleSystemStopped() = 0;
};

}  // namespace engine
