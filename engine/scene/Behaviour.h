#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {

/// A component the frame loop calls. Behaviours run in creation order; the engine
/// keeps them in a flat list and skips the ones that are not running, so an idle
/// behaviour costs one flag test per frame.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    // The default steps mark themselves as absent the first time they run, so the
    // frame loop stops calling a step the behaviour does not override. An override
    // therefore never calls the base version.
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
    std::size_t listIndex_ = 0;
};

}  // namespace engine
