#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/GameOptions.h"

namespace app {

/// Reads the command line. A bad option or value gives the one-line message to print.
struct CommandLineError {
    std::string message;
};
std::variant<GameOptions, CommandLineError> ParseCommandLine(const std::vector<std::string>& args);

/// The program's version, as `tycoon --version` prints it (the project's version in CMake).
std::string_view VersionText();

/// The text of `tycoon --help`.
std::string UsageText();

}  // namespace app
