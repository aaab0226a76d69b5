/*
 * Turns the command line into one command, runs it and returns its result as the process exit
 * code. Help and version are answered before logging is set up; the remaining commands run with
 * warnings and above going to the console. Each branch returns, so exactly one command runs per
 * process.
 */
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/AutoPlayRun.h"
#include "app/CommandLine.h"
#include "app/DataChecker.h"
#include "app/DesktopRunner.h"
#include "app/EconomyReport.h"
#include "app/Gallery.h"
#include "app/HeadlessRunner.h"
#include "app/SaveCommand.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::ParseCommandLine(args);
    // The parse result holds either an error or the options. Returning here is what makes the
    // std::get below certain to find options. Exit code 2 marks a command line that could not be
    // parsed.
    if (auto* error = std::get_if<app::CommandLineError>(&parsed)) {
        std::fprintf(stderr, "tycoon: %s\n", error->message.c_str());
        return 2;
    }
    const auto& options = std::get<app::GameOptions>(parsed);
    if (options.command == app::GameOptions::Command::Help) {
        std::cout << app::UsageText();
        return 0;
    }
    if (options.command == app::GameOptions::Command::Version) {
        std::cout << "tycoon " << app::VersionText() << "\n";
        return 0;
    }
    engine::Log::AddSink(std::make_shared<engine::ConsoleLogSink>(engine::LogLevel::Warning));
    if (options.command == app::GameOptions::Command::CheckData) {
        // An empty directory option means the default resources root; the economy report follows
        // the same rule.
        auto dir = options.resourcesDir.empty() ? engine::Resources::DefaultRoot()
                                                : std::filesystem::path(options.resourcesDir);
        return app::RunCheckData(dir, std::cout);
    }
    if (options.command == app::GameOptions::Command::EconomyReport) {
        auto dir = options.resourcesDir.empty() ? engine::Resources::DefaultRoot()
                                                : std::filesystem::path(options.resourcesDir);
        return app::RunEconomyReport(dir, std::cout);
    }
    if (options.command == app::GameOptions::Command::Save) return app::RunSaveCommand(options, std::cout, std::cerr);
    if (options.command == app::GameOptions::Command::Autoplay) return app::RunAutoplay(options, std::cout);
    if (options.command == app::GameOptions::Command::Gallery) return app::RunGallery(options, std::cout);
    if (options.command == app::GameOptions::Command::Headless) return app::RunHeadless(options, std::cout);
    // Reached by any command not matched above, so a new command without its own branch would
    // start the game.
    return app::RunPlay(options, std::cout);
}
