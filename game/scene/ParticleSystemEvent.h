#pragma once

#include "engine/particles/ParticleSystemStoppedReceiver.h"
#include "engine/scene/Object.h"
#include "game/core/BaseMonBehaviour.h"
#include "game/scene/IParticleSystemInter.h"
#include "game/scene/SendTarget.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Tells `sendTarget` when the particle system on its node has finished. At start it
/// takes that system as `ps` and switches its stop action to the callback, through
/// which the engine reports the stop. Without a target the stop is dropped.
class ParticleSystemEvent : public BaseMonBehaviour, public engine::ParticleSystemStoppedReceiver {
public:
    SendTarget<IParticleSystemInter> sendTarget;
    /// The system on this node (which also holds its main settings); set at start.
    engine::ParticleSystem* ps = nullptr;

    void Start() override;
    void OnParticleSystemStopped() override;

private:
    // Tells whether the system taken at start is still there.
    engine::Weak<engine::ParticleSystem> psAlive_;
};

}  // namespace game
