/*
 * Decides between a window and a headless run, then starts it. ChoosePlayMode rules on its
 * arguments alone, and RunPlay feeds it the real build and environment and handles a window that
 * fails to open.
 */
#include "app/DesktopRunner.h"

#include <cstdlib>

#include "app/Drawing.h"
#include "app/HeadlessRunner.h"

namespace app {

DisplayEnvironment DisplayEnvironment::FromProcess() {
    auto read = [](const char* name) {
        const char* value = std::getenv(name);
        // Building a string from null is undefined, so an unset variable becomes empty and counts
        // as no display.
        return std::string(value ? value : "");
    };
    return {read("DISPLAY"), read("WAYLAND_DISPLAY")};
}

PlayMode ChoosePlayMode(const GameOptions& options, bool drawingBuiltIn, const DisplayEnvironment& environment) {
    // The empty reason keeps RunPlay from printing the fallback line.
    if (options.command != GameOptions::Command::Play) return {false, ""};  // asked for headless
    if (!drawingBuiltIn) return {false, kDrawingNotBuiltIn};
    if (environment.display.empty() && environment.waylandDisplay.empty())
        return {false, "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"};
    return {true, ""};
}

int RunPlay(const GameOptions& options, std::ostream& out) {
    PlayMode mode = ChoosePlayMode(options, DrawingBuiltIn(), DisplayEnvironment::FromProcess());
    if (mode.window) {
        WindowRun run = RunWindow(options, out);
        if (run.opened) return run.exitCode;
        // No game was started, so the headless run below can still play the options from the
        // beginning.
        mode.reason = run.reason;
    }
    if (!mode.reason.empty()) out << "tycoon: no window: " << mode.reason << "; running headless\n";
    return RunHeadless(options, out);
}

}  // namespace app
