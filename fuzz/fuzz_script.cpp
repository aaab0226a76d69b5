#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/GameApp.h"
#include "app/ScriptActions.h"
#include "app/ScriptRunner.h"
#include "engine/log/Log.h"

namespace {

namespace fs = std::filesystem;

// One game that is never started, so every line is parsed and checked against a
// game that is still loading; frames run on an empty scene at the longest step the
// command line allows, so even the longest wait costs next to nothing.
// The actions that leave the process's sandbox (a file to write, a new run) keep their
// argument checks but do nothing else.
struct FuzzGame {
    fs::path dir = fs::temp_directory_path() / ("tycoon-fuzz-script-" + std::to_string(::getpid()));
    std::unique_ptr<app::GameApp> game;
    std::ostringstream out;
    std::unique_ptr<app::ScriptRunner> runner;

    FuzzGame() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        static const fs::path removed = dir;
        std::atexit([] { fs::remove_all(removed); });
        app::GameOptions options;
        options.command = app::GameOptions::Command::Headless;
        options.saveDir = dir.string();
        options.resourcesDir = TYCOON_RESOURCES_DIR;
        options.step = 10;
        game = std::make_unique<app::GameApp>(options);
        engine::Log::ClearSinks();
        runner = std::make_unique<app::ScriptRunner>(*game, out);
        app::AddGameActions(*runner);
        runner->AddAction("screenshot", "screenshot FILE", [](const std::vector<std::string>& args) {
            return app::ScriptRunner::Outcome{args.size() == 1, ""};
        });
        runner->AddAction("restart", "restart", [](const std::vector<std::string>& args) {
            return app::ScriptRunner::Outcome{args.empty(), ""};
        });
    }
};

}  // namespace

// The input is a script; each line is run as the runner runs a file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: the game's singletons live in registries that go before it at exit.
    static FuzzGame& fuzz = *new FuzzGame;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    int number = 0;
    for (std::string line; std::getline(in, line);) fuzz.runner->RunLine(line, ++number);
    fuzz.out.str({});
    return 0;
}
