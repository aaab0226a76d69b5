#pragma once

#include <ostream>
#include <string>

#include "app/GameOptions.h"

namespace app {

/// What the process environment says about a display.
struct DisplayEnvironment {
    std::string display;         // DISPLAY
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    static DisplayEnvironment FromProcess();
};

/// Where a run of the game goes, and when headless, why (one line for the user).
struct PlayMode {
    bool window = false;
    std::string reason;
};

/// Chooses the window or a headless run from the command, whether this build can draw
/// and the environment. Opening the window may still fail later (SDL cannot reach the
/// display); the runner then falls back to headless too.
PlayMode ChoosePlayMode(const GameOptions& options, bool drawingBuiltIn, const DisplayEnvironment& environment);

/// `tycoon` (and `tycoon --headless`): the window when one can be opened, otherwise
/// the headless run after one line saying why. Returns the exit code.
int RunPlay(const GameOptions& options, std::ostream& out);

}  // namespace app
