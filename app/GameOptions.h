#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

/// What the program was asked to do, as read from its command line.
struct GameOptions {
    enum class Command { Play, Headless, Help, CheckData, EconomyReport };
    Command command = Command::Play;
    std::optional<double> seconds;         // simulated seconds to run
    std::optional<std::int64_t> frames;    // or frames to run
    double step = 1.0 / 60.0;              // simulated seconds per frame
    std::string saveDir;                   // empty: the user's data directory
    std::string resourcesDir;              // empty: "resources" next to the program
    std::string script;                    // a file of player actions to play after start-up
    int windowWidth = 375;                 // the desktop window's size in screen pixels (portrait)
    int windowHeight = 667;
    bool windowSizeGiven = false;          // --window was on the command line
};

}  // namespace app
