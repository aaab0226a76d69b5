/*
 * Runs a particle system as timers and a list of remaining lifetimes. Play arms a run through
 * Restart, and Update feeds frame time to Simulate, which ages particles, then emits, then checks
 * for the end. Both a natural end and Stop lead to Finish, where stopPending_ lets the stop action
 * run once per run.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/particles/ParticleSystemStoppedReceiver.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace engine {

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren || !node()) {
        f(*this);
        return;
    }
    for (ParticleSystem* ps : node()->GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

void ParticleSystem::Restart() {
    playing_ = true;
    paused_ = false;
    emitting_ = true;
    stopPending_ = true;
    delayLeft_ = std::max(0.0f, startDelay);
    time_ = 0;
    emitCarry_ = 0;
    particles_.clear();
    cycleStarted_ = false;
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        // A paused system resumes where it was and a playing one is left alone; only a stopped one
        // starts over, dropping particles left from its last run.
        if (ps.paused_) ps.paused_ = false;
        else if (!ps.playing_) ps.Restart();
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    ForSelfAndChildren(withChildren, [stopBehavior](ParticleSystem& ps) {
        if (!ps.playing_ && !ps.paused_ && ps.particles_.empty()) return;
        ps.playing_ = false;
        ps.paused_ = false;
        ps.emitting_ = false;
        ps.time_ = 0;
        if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.particles_.clear();
        // With particles still alive, Finish is left to Simulate, which calls it once the last one
        // has died.
        if (ps.particles_.empty()) ps.Finish();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        if (ps.playing_) ps.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

void ParticleSystem::Emit(int count) { Spawn(count); }

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (playing_ || paused_ || !particles_.empty()) return true;
    if (!withChildren || !node()) return false;
    for (ParticleSystem* ps : node()->GetComponentsInChildren<ParticleSystem>(true))
        if (ps != this && ps->IsAlive(false)) return true;
    return false;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    // A hidden system ends silently, so showing it again starts it from the beginning.
    playing_ = false;
    paused_ = false;
    emitting_ = false;
    // Cleared without Finish, so hiding neither runs the stop action nor raises stopCount_.
    stopPending_ = false;
    time_ = 0;
    particles_.clear();
}

void ParticleSystem::Update() {
    const FrameTime& t = engine().time();
    Simulate(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void ParticleSystem::Spawn(int count) {
    // Particles beyond the limit are lost, not queued: with maxParticles 1000 and 995 alive, a
    // burst of 10 adds 5.
    const int room = std::max(0, maxParticles - static_cast<int>(particles_.size()));
    for (int i = 0; i < std::min(count, room); ++i) particles_.push_back(std::max(0.0f, startLifetime));
}

void ParticleSystem::Age(float dt) {
    for (float& left : particles_) left -= dt;
    std::erase_if(particles_, [](float left) { return left <= 0; });
}

void ParticleSystem::Simulate(float dt) {
    if (paused_) return;
    dt = std::max(0.0f, dt * simulationSpeed);
    // Ageing comes before emission, so particles born in this step keep their full lifetime.
    Age(dt);
    if (playing_ && emitting_) {
        float step = dt;
        if (delayLeft_ > 0) {
            // Time left over from the delay goes to emission: a delay of 0.3 in a step of 0.5
            // leaves 0.2.
            float used = std::min(delayLeft_, step);
            delayLeft_ -= used;
            step -= used;
        }
        // A system without length cannot cycle: it gives its bursts at 0 and is done.
        const bool cycles = loop && duration > 0;
        // One pass per cycle touched, so a long step loses no emission. With duration 1, time_
        // 0.75 and step 0.5, 0.25 ends this cycle and 0.25 runs in the next.
        while (delayLeft_ <= 0 && emitting_) {
            // Bursts at 0 need their own turn, since the interval test below leaves out its start
            // so that a burst on a step boundary fires once.
            if (!cycleStarted_) {
                cycleStarted_ = true;
                for (const Vector2& b : bursts)
                    if (b.x <= 0) Spawn(static_cast<int>(b.y));
            }
            const float run = std::min(step, std::max(0.0f, duration - time_));
            for (const Vector2& b : bursts)
                if (b.x > time_ && b.x <= time_ + run) Spawn(static_cast<int>(b.y));
            // Fractions carry over between steps: at 10 per second, steps of 0.016 add 0.16 each,
            // and the seventh reaches 1.12, emits one and keeps 0.12.
            emitCarry_ += rateOverTime * run;
            const float whole = std::floor(emitCarry_);
            emitCarry_ -= whole;
            Spawn(static_cast<int>(whole));
            time_ += run;
            step -= run;
            if (time_ >= duration) {
                if (cycles) {
                    time_ = 0;
                    cycleStarted_ = false;
                } else {
                    time_ = std::max(0.0f, duration);
                    emitting_ = false;
                }
            }
            // When the step ends exactly as a cycle wraps, one more pass with no time left gives
            // the new cycle's bursts at 0 now.
            if (step <= 0 && (cycleStarted_ || !emitting_)) break;
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) {
        playing_ = false;
        Finish();
    } else if (!playing_ && particles_.empty()) {
        // Reached on every step of an idle system too; the stopPending_ check in Finish makes the
        // repeats do nothing.
        Finish();
    }
}

void ParticleSystem::Finish() {
    if (!stopPending_) return;
    // Cleared before the action runs, so a receiver that calls Play arms a new run that stays
    // armed.
    stopPending_ = false;
    ++stopCount_;
    if (!node()) return;
    switch (stopAction) {
        case ParticleSystemStopAction::None: break;
        case ParticleSystemStopAction::Disable: node()->SetActive(false); break;
        case ParticleSystemStopAction::Destroy: Node::Destroy(node()); break;
        case ParticleSystemStopAction::Callback: {
            // Receivers are gathered first and held weakly, because a callback may change the
            // node's components or destroy a receiver still waiting its turn.
            std::vector<Weak<Component>> receivers;
            for (const auto& c : node()->components())
                if (c->IsAlive() && dynamic_cast<ParticleSystemStoppedReceiver*>(c.get()))
                    receivers.emplace_back(c.get());
            for (const auto& w : receivers)
                if (Component* c = w.Get()) dynamic_cast<ParticleSystemStoppedReceiver*>(c)->OnParticleSystemStopped();
            break;
        }
    }
}

}  // namespace engine
