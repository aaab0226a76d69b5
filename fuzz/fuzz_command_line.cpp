#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "app/CommandLine.h"

// The input is the arguments after the program name, separated by NUL bytes as the
// kernel hands them over.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    args.push_back(word);
    auto result = app::ParseCommandLine(args);
    if (auto* error = std::get_if<app::CommandLineError>(&result)) {
        if (error->message.empty()) std::abort();
        return 0;
    }
    const auto& options = std::get<app::GameOptions>(result);
    // Whatever is accepted is something the runner can do.
    if (!(options.step > 0 && options.step <= 10) || (options.seconds && !(std::isfinite(*options.seconds) && *options.seconds > 0)) ||
        (options.frames && *options.frames <= 0))
        std::abort();
    return 0;
}
