#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// What one run can do. Anything beyond is refused, naming the bound: a command-line
// value exits with code 2, a script line fails. The seconds of a run, of one "wait"
// and of one "advance-clock" share one bound, far beyond any offline cap of the game.
inline constexpr double kMaxRunSeconds = 30.0 * 24 * 3600;  // 30 days of simulated time
inline constexpr std::int64_t kMaxRunFrames = 10'000'000;
inline constexpr double kMinStep = 1e-4;  // below it start-up alone would take millions of frames
inline constexpr double kMaxStep = 1.0;
// The autoplayer's frame: no shorter than the quickest bench cycle (1 s halved by research
// and halved again by the Speed boost), so no cycle is lost.
inline constexpr double kAutoplayStep = 0.25;

/// What the program was asked to do, as read from its command line.
struct GameOptions {
    enum class Command { Play, Headless, Help, Version, CheckData, EconomyReport, Gallery, Save, Autoplay };
    Command command = Command::Play;
    std::optional<double> seconds;       // simulated seconds to run
    std::optional<std::int64_t> frames;  // or frames to run
    double step = 1.0 / 60.0;            // simulated seconds per frame
    std::string saveDir;                 // empty: the user's data directory
    std::string resourcesDir;            // empty: "resources" next to the program
    std::string script;                  // a file of player actions to play after start-up
    std::string galleryDir;              // where `gallery` writes its pictures
    std::string ads = "base";            // the ad network: "base" (every ad succeeds at once) or a simulated one
    std::string saveAction;              // `save`: export, import, list or restore
    std::string saveArgument;            // its FILE or NAME
    int windowWidth = 375;               // the desktop window's size in screen pixels (portrait)
    int windowHeight = 667;
    bool windowSizeGiven = false;  // --window was on the command line
    // --startup-report: the window prints the monotonic clock's reading at its first
    // presented frame, for bench/bench_startup, which started the program.
    bool startupReport = false;
    // The remote configuration's folder, the publisher's host and the attribution host
    // (--config-url, --publisher-host, --attribution-host); empty: nothing is requested.
    std::string configUrl;
    std::string publisherHost;
    std::string attributionHost;
    // The player has agreed to the privacy terms: a headless run, which no one can tap
    // through the consent pop-up, stands for a player who agreed.
    bool privacyAgreed = false;
    // `autoplay`: simulated hours, the policy and where it writes (empty: "autoplay").
    double autoplayHours = 6;
    std::string autoplayPolicy = "greedy";
    std::string autoplayOut;
};

}  // namespace app
