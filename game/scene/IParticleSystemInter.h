#pragma once

namespace engine {
class ParticleSystem;
}

namespace game {

/// Hears when a particle system has finished.
class IParticleSystemInter {
public:
    virtual ~IParticleSystemInter() = default;
    virtual void OnParticleSystemFinishEvent(engine::ParticleSystem* ps) = 0;
};

}  // namespace game
