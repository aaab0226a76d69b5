#pragma once

#include <ostream>

#include "app/GameOptions.h"

namespace app {

/// Runs the game without a window for the asked simulated time or frames, printing
/// the state walk and one status line per simulated minute. Returns the exit code.
int RunHeadless(const GameOptions& options, std::ostream& out);

}  // namespace app
