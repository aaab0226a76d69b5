#pragma once

#include "engine/scene/Object.h"
#include "game/util/AbstractPool.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// A pooled particle effect that goes back to its NodePoolManager pool by itself once
/// it is over: after `endTime` seconds of scaled time, or, with `endTime` 0, once its
/// particle system has stopped. An effect placed in a scene directly (pool type None)
/// never goes anywhere. It plays its system from the start each time it is enabled.
class EffectComponent : public AbstractPool {
public:
    /// The first particle system on this node or below it, taken when the node wakes.
    engine::ParticleSystem* effect = nullptr;
    /// Seconds since the effect was handed out.
    float currentTime = 0;
    /// The effect's lifetime in seconds; 0 lasts until the particles have stopped.
    float endTime = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void ReuseNode() override;
    void RecycleNode() override {}

private:
    /// `effect`, or null once the system taken at wake has been destroyed.
    engine::ParticleSystem* LiveEffect() const;
    void GoHome();

    engine::ParticleSystem* takenEffect_ = nullptr;
    engine::Weak<engine::ParticleSystem> takenEffectAlive_;
};

}  // namespace game
