#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {

/// A component the frame loop calls. Behaviours run in creation order; the engine
/// keeps, per frame step, a list of the running behaviours that override it, so an
/// idle behaviour costs nothing per frame.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    // The default steps mark themselves as absent the first time they run, so the
    // behaviour leaves that step's list. An override therefore never calls the base
    // version.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    bool started() const { return started_; }
    /// Enabled, active, awoken and started: the frame loop calls it.
    bool running() const { return running_; }

    /// Starts a routine owned by this behaviour. It runs at once up to its first
    /// wait; it stops when the behaviour is destroyed or its node is deactivated.
    RoutineHandle StartRoutine(Routine&& routine, std::string name = {});
    RoutineHandle StartRoutine(Routine& routine, std::string name = {});
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(const Routine& routine);
    void StopRoutine(const std::string& name);
    void StopAllRoutines();

protected:
    Behaviour();

private:
    friend class Engine;
    void StateChanged() override;
    void SetRunning(bool running);
    void DropStep(std::uint8_t step);

    bool started_ = false;
    bool running_ = false;
    bool startQueued_ = false;
    std::uint8_t steps_ = 0;   // frame steps it may override (a default one clears its bit)
    std::uint8_t listed_ = 0;  // frame steps whose list holds it, or will at the next pass
    std::uint64_t order_ = 0;  // creation order in its engine
};

}  // namespace engine
