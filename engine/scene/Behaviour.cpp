#include "engine/scene/Behaviour.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace engine {

Behaviour::Behaviour() = default;
Behaviour::~Behaviour() = default;

void Behaviour::StateChanged() {
    bool active = enableCalled_ && IsAlive();
    if (active && !started_) engine().QueueStart(this);
    running_ = active && started_;
}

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
