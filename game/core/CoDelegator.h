#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "game/core/SingletonMonoBehavior.h"

namespace game {

/// Runs routines for code that is not a behaviour. The routines belong to the
/// delegator on the root object, so they live as long as the game does.
class CoDelegator : public SingletonMonoBehavior<CoDelegator> {
public:
    static engine::RoutineHandle Run(engine::Routine routine, std::string name = {});
    static void Stop(const engine::Routine& routine);
    static void Stop(engine::RoutineHandle handle);
    static void Stop(const std::string& name);
};

}  // namespace game
