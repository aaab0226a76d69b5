#pragma once

#include <ctime>
#include <ostream>

#include "app/GameOptions.h"

namespace app {

/// `tycoon save export|import|list|restore`: on the save folder of `options` (the
/// user's, or --save-dir). Export, import and restore open the store as the game does
/// and so refuse while a game holds its lock. 0 when done, 1 when refused (the message
/// goes to `err`, and the save is as it was).
int RunSaveCommand(const GameOptions& options, std::ostream& out, std::ostream& err,
                   std::time_t now = std::time(nullptr));

}  // namespace app
