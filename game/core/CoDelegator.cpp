/*
 * Forwards each static call to the singleton instance, so the delegator object itself is the one
 * that starts and stops the routine.
 */
#include "game/core/CoDelegator.h"

namespace game {

engine::RoutineHandle CoDelegator::Run(engine::Routine routine, std::string name) {
    return Instance()->StartRoutine(std::move(routine), std::move(name));
}

void CoDelegator::Stop(const engine::Routine& routine) { Instance()->StopRoutine(routine); }
void CoDelegator::Stop(engine::RoutineHandle handle) { Instance()->StopRoutine(handle); }
void CoDelegator::Stop(const std::string& name) { Instance()->StopRoutine(name); }

}  // namespace game
