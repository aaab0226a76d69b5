/*
 * Turns enabling, starting and destruction into membership of the engine's step lists, and passes
 * routine calls to the engine's runner with this behaviour as owner.
 */
#include "engine/scene/Behaviour.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace engine {

Behaviour::Behaviour() = default;
Behaviour::~Behaviour() = default;

// Until started_ is set, an active behaviour is only queued for Start and running_ stays false,
// which keeps it off the step lists.
void Behaviour::StateChanged() {
    bool active = enableCalled_ && IsAlive();
    if (active && !started_) engine().QueueStart(this);
    SetRunning(active && started_);
}

void Behaviour::SetRunning(bool running) {
    running_ = running;
    engine().SyncStepLists(this);
}

// Clears the bit, then resyncs so the list lets go of the behaviour: steps_ 7 without Update (bit
// 2) leaves 5, FixedUpdate and LateUpdate.
void Behaviour::DropStep(std::uint8_t step) {
    steps_ &= static_cast<std::uint8_t>(~step);
    engine().SyncStepLists(this);
}

void Behaviour::FixedUpdate() { DropStep(Engine::StepBit(Engine::kFixedUpdate)); }
void Behaviour::Update() { DropStep(Engine::StepBit(Engine::kUpdate)); }
void Behaviour::LateUpdate() { DropStep(Engine::StepBit(Engine::kLateUpdate)); }

RoutineHandle Behaviour::StartRoutine(Routine&& routine, std::string name) {
    return engine().routines().Start(std::move(routine), this, std::move(name));
}

RoutineHandle Behaviour::StartRoutine(Routine& routine, std::string name) {
    return engine().routines().Start(routine, this, std::move(name));
}

void Behaviour::StopRoutine(RoutineHandle handle) { engine().routines().Stop(handle); }
void Behaviour::StopRoutine(const Routine& routine) { engine().routines().Stop(routine); }
void Behaviour::StopRoutine(const std::string& name) { engine().routines().Stop(this, name); }
void Behaviour::StopAllRoutines() { engine().routines().StopAll(this); }

}  // namespace engine
