#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/text/EnumNames.h"

namespace engine {

/// What a particle system does once it has stopped by itself or been stopped.
enum class ParticleSystemStopAction {
    None,
    Disable,   // deactivates its node
    Destroy,   // destroys its node
    Callback,  // OnParticleSystemStopped on the node's ParticleSystemStoppedReceivers
};

enum class ParticleSystemStopBehavior {
    StopEmittingAndClear,  // stops at once
    StopEmitting,          // stops once the live particles have died
};

/// A particle system as state: playback time over `duration`, emission (a rate per
/// second and bursts at times of each cycle), particles that live `startLifetime`
/// seconds, up to `maxParticles`. Stepped in its own Update.
///
/// A looping system plays until stopped. One that does not loop stops emitting at
/// `duration` and stops (isPlaying false, isStopped true) once its last particle is
/// gone; then its stop action runs, once per play. Play also plays the systems below
/// it; `playOnAwake` plays each time its node becomes active, from the start.
class ParticleSystem : public Behaviour {
public:
    // Main settings (template fields).
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0;
    float startLifetime = 5;
    int maxParticles = 1000;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    // Emission.
    float rateOverTime = 10;
    /// (time into the cycle, count) pairs.
    std::vector<Vector2> bursts;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    /// Removes the live particles.
    void Clear(bool withChildren = true);
    /// Emits `count` particles now (even while stopped: they live and die as usual).
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    bool isEmitting() const { return playing_ && emitting_; }
    /// Seconds into the current cycle (0 during the start delay).
    float time() const { return time_; }
    std::size_t particleCount() const { return particles_.size(); }
    /// Playing, or still showing particles (with its children when asked).
    bool IsAlive(bool withChildren = true) const;
    /// How many times this system's stop action has run.
    int stopCount() const { return stopCount_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// One simulation step of `dt` seconds (the frame does this itself).
    void Simulate(float dt);

private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);
    void Restart();
    void Age(float dt);
    void Spawn(int count);
    void Finish();

    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    bool stopPending_ = false;   // stop action still due for this play
    bool cycleStarted_ = false;  // the bursts at the start of this cycle are out
    float delayLeft_ = 0;
    float time_ = 0;
    float emitCarry_ = 0;
    std::vector<float> particles_;  // remaining lifetimes
    int stopCount_ = 0;
};

inline constexpr EnumEntry<ParticleSystemStopAction> kParticleSystemStopActionEntries[] = {
    {ParticleSystemStopAction::None, "None"},
    {ParticleSystemStopAction::Disable, "Disable"},
    {ParticleSystemStopAction::Destroy, "Destroy"},
    {ParticleSystemStopAction::Callback, "Callback"},
};
constexpr std::span<const EnumEntry<ParticleSystemStopAction>> EnumEntries(ParticleSystemStopAction) {
    return kParticleSystemStopActionEntries;
}

}  // namespace engine
