#pragma once

#include <string>
#include <variant>
#include <vector>

#include "app/GameOptions.h"

namespace app {

/// Reads the command line. A bad option or value gives the one-line message to print.
struct CommandLineError {
    std::string message;
};
std::variant<GameOptions, CommandLineError> ParseCommandLine(const std::vector<std::string>& args);

/// The text of `tycoon --help`.
std::string UsageText();

}  // namespace app
