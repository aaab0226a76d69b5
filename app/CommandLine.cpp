/*
 * Turns the program's argument list into a GameOptions, or into a CommandLineError holding one
 * line of text for the user. Parsing runs in three stages: a command word is looked for in the
 * first position, then a loop reads the options from left to right, and at the end the combination
 * is checked against the command that resulted. The small parsers in the unnamed namespace return
 * nothing on bad text, and the loop turns that into a message that names the option. The first
 * problem found ends the parsing, so the caller gets either complete options or one error. The
 * help text is kept here too, next to the rules it describes.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "app/SimulatedAds.h"
#include "app/Version.h"

namespace app {

namespace {

// A finite number up to `highest` and above `lowest` (or from it, when `lowestIncluded`).
std::optional<double> ParseDoubleIn(const std::string& text, double lowest, double highest, bool lowestIncluded) {
    // from_chars ignores the locale and skips no leading spaces, so " 5" and "+5" are refused, as
    // is empty text.
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be used up: "5s" stops at the "s" and is refused. from_chars also reads
    // "inf" and "nan", and the isfinite test matters most for nan, because each comparison with it
    // is false and it would pass the range test below.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    // The upper bound always belongs to the range and the lower one only on request. With `lowest`
    // 0 and not included, "0" is refused and "0.001" passes; --step includes its lowest value, so
    // 0.0001 itself is a legal step.
    if ((lowestIncluded ? v < lowest : v <= lowest) || v > highest) return std::nullopt;
    return v;
}

// A whole number from 1 to `highest`, both included, or nothing. Digits too many for 64 bits come
// back as an error code, not as a wrapped value. "1e3" and "2.5" are refused because reading stops
// before the end of the text.
std::optional<std::int64_t> ParsePositiveInt(const std::string& text, std::int64_t highest) {
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v <= 0 || v > highest) return std::nullopt;
    return v;
}

// "WxH" in screen pixels, each side between 100 and 16384.
std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text) {
    // The first lower-case "x" divides the text, so "375X667" has no divider and is refused.
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    int w = 0, h = 0;
    const char* begin = text.data();
    // For "375x667" the divider is at index 3: the width is read from the 3 characters before
    // `mid` and the height from the 3 after it. Since the "x" was found inside the text, mid + 1
    // is at most `end`, and for "375x" the height's range is just empty.
    const char* mid = begin + x;
    const char* end = begin + text.size();
    auto [wEnd, wEc] = std::from_chars(begin, mid, w);
    auto [hEnd, hEc] = std::from_chars(mid + 1, end, h);
    // Each half must be a number right up to its edge. "x667" and "375x" fail on the empty half,
    // and "375x667x2" fails because the height stops at the second "x".
    if (wEc != std::errc() || wEnd != mid || hEc != std::errc() || hEnd != end) return std::nullopt;
    // Both limits are included. The same numbers are written out in the error message for
    // --window, so a change here needs one there.
    constexpr int kMin = 100, kMax = 16384;
    if (w < kMin || w > kMax || h < kMin || h > kMax) return std::nullopt;
    return std::pair{w, h};
}

// An http or https address with something after the scheme.
bool IsWebAddress(const std::string& text) {
    // The comparison is case-sensitive and looks at the scheme alone; what follows it is not
    // examined.
    for (const char* scheme : {"http://", "https://"}) {
        const std::string prefix(scheme);
        if (text.size() > prefix.size() && text.compare(0, prefix.size(), prefix) == 0) return true;
    }
    return false;
}

}  // namespace

std::string_view VersionText() { return kVersion; }

// The limits and defaults in this text are typed by hand, while the parser takes several of them
// from constants such as kMaxRunSeconds, kMaxRunFrames, kMinStep and kMaxStep. Whoever changes a
// constant, adds an option or renames a command must edit the text as well, because nothing ties
// the two together.
std::string UsageText() {
    return "usage: tycoon [--headless] [options]\n"
           "       tycoon check-data [--resources DIR]\n"
           "       tycoon economy-report [--resources DIR]\n"
           "       tycoon gallery DIR [--resources DIR]\n"
           "       tycoon save export FILE | import FILE | list | restore NAME [--save-dir DIR]\n"
           "       tycoon autoplay [--hours H] [--policy greedy|idle|ads] [--out DIR] [--step DT]\n"
           "\n"
           "Runs the game in a window when a display is there (DISPLAY or WAYLAND_DISPLAY) and\n"
           "the program was built with drawing; otherwise, or with --headless, it says why and\n"
           "runs headless: the real start-up, then frames at a fixed step, printing the state\n"
           "walk and a status line per simulated minute. In the window the mouse is a finger,\n"
           "the wheel zooms, and closing the window saves and quits.\n"
           "\n"
           "commands:\n"
           "  check-data          check every table, template, text and reference of the game's\n"
           "                      data; prints each problem with its file, record and field and\n"
           "                      exits 1 when there is any\n"
           "  economy-report      the progression the design data gives a player who buys the\n"
           "                      cheapest useful thing as soon as it is affordable: when each\n"
           "                      factory, lounge, world and first reset comes, with gold per second\n"
           "  gallery DIR         draw every window and the three worlds early and late into DIR,\n"
           "                      one PNG each and ContactSheet.png; exits 1 when a screen cannot\n"
           "                      be drawn or an image's sprite has no picture\n"
           "  save export FILE    write the whole save as one checksummed JSON file\n"
           "  save import FILE    replace the save with the one in FILE, after keeping the current\n"
           "                      one in the backups; a damaged, foreign or newer file is refused\n"
           "  save list           the backups: rolling copies (hourly for a day, daily for a week)\n"
           "                      and those kept before an import or a restore\n"
           "  save restore NAME   replace the save with a backup, after keeping the current one\n"
           "                      (all four refuse, exit 1, while a game uses the save folder)\n"
           "  autoplay            play a new game headless through its windows and buttons for H\n"
           "                      simulated hours (default 6, at most 720): unlock, level, research,\n"
           "                      open worlds, collect tasks, achievements, gifts and spins; greedy\n"
           "                      plays on, idle leaves for long absences, ads also watches videos.\n"
           "                      Writes DIR/autoplay.csv and DIR/autoplay.png (default DIR autoplay)\n"
           "                      and prints where it differs from economy-report's timeline\n"
           "\n"
           "options:\n"
           "  --headless          run without a window\n"
           "  --seconds S         stop after S simulated seconds (default 60; in the window: real\n"
           "                      seconds, default until it is closed), at most 2592000 (30 days)\n"
           "  --frames N          stop after N frames, at most 10000000\n"
           "  --step DT           simulated seconds per frame, from 0.0001 to 1 (default 1/60; the\n"
           "                      window uses real time)\n"
           "  --window WxH        the window's size in pixels (default 375x667)\n"
           "  --startup-report    print \"first frame presented at NS\" with the monotonic clock's\n"
           "                      nanoseconds when the window shows its first frame\n"
           "  --save-dir DIR      keep the save and the log in DIR (default: the user's data directory);\n"
           "                      exits 2 when the folder cannot be made or written, or another\n"
           "                      copy of the game is using it\n"
           "  --resources DIR     read the game's data from DIR (default: resources next to the program)\n"
           "  --config-url URL    the folder of the remote ad configuration (http or https); the file\n"
           "                      read is URL + project folder + \"/\" + package name + \".json\"\n"
           "  --publisher-host URL\n"
           "                      the publisher's web host (privacy page, launch-event counter)\n"
           "  --attribution-host URL\n"
           "                      the ad-attribution service's host (install tracking)\n"
           "                      without these three nothing is requested and the built-in ad\n"
           "                      configuration stays; a headless run counts as a player who agreed\n"
           "                      to the privacy terms, the window asks at first start\n"
           "  --script FILE       after start-up, play the actions of FILE, one per line:\n"
           "                        press NAME         press the topmost button of that name\n"
           "                        tap X Y            tap a point (the screenshot's 750 x 1334\n"
           "                                           points, origin top left, y down)\n"
           "                        drag X1 Y1 X2 Y2   drag between two points\n"
           "                        wait SECONDS       let simulated time pass (at most 30 days)\n"
           "                        advance-clock SECONDS\n"
           "                                           move the wall clock forward with no frame,\n"
           "                                           as when the phone is put away (at most 30 days)\n"
           "                        restart            save and close the game, then start it\n"
           "                                           again on the same save\n"
           "                        gm NAME [ARGS]     a debug operation: gold N, diamonds N,\n"
           "                                           unlock-factory N, GM_UnlockAllFactory,\n"
           "                                           GM_UnlockFactoryLevelMax, GM_LevelMax N\n"
           "                                           (N: a factory of the current world)\n"
           "                        expect-gold OP VALUE\n"
           "                                           the purse's gold compared (< <= == >= > !=)\n"
           "                        expect-window NAME / expect-no-window NAME\n"
           "                        dump               print what the player would see\n"
           "                        screenshot FILE    draw the frame offscreen and save it as a\n"
           "                                           750 x 1334 PNG in FILE (its folder must exist)\n"
           "                      each line is echoed with its outcome; any failure exits 1\n"
           "  --ads NETWORK       the ad network: base (default: every ad succeeds at once) or\n"
           "                      simulated (the vivo adapter over a simulated network whose ads\n"
           "                      show as placeholders with a countdown; closing a video early\n"
           "                      pays nothing); simulated-nofill, simulated-error and\n"
           "                      simulated-initfail give a network without ads, one whose\n"
           "                      loads fail, or one whose start fails\n"
           "  --version           print the program's version\n"
           "  --help              show this text\n"
           "\n"
           "A bad option or value is named on one line and the program exits with code 2; a run\n"
           "that could not do its job exits with code 1.\n";
}

// Takes the arguments without the program's own name, since args[0] is compared with the command
// words. Parsing only reads and compares text: folders and files named in the options are not
// opened here, so a path that does not exist still gives a GameOptions. When an option is
// repeated, the last value stays.
std::variant<GameOptions, CommandLineError> ParseCommandLine(const std::vector<std::string>& args) {
    GameOptions options;
    // Index of the first argument the option loop reads; each command moves it past the words it
    // has used up. Without a command word it stays 0 and the options keep their default command.
    std::size_t first = 0;
    if (!args.empty() && args[0] == "check-data") {
        options.command = GameOptions::Command::CheckData;
        first = 1;
    } else if (!args.empty() && args[0] == "economy-report") {
        options.command = GameOptions::Command::EconomyReport;
        first = 1;
    } else if (!args.empty() && args[0] == "autoplay") {
        options.command = GameOptions::Command::Autoplay;
        // Autoplay has a default step of its own. It has to be set before the loop, so that a
        // --step given by the user replaces it.
        options.step = kAutoplayStep;
        first = 1;
    } else if (!args.empty() && args[0] == "gallery") {
        // A word starting with "-" is taken for an option and not for a folder, so "gallery
        // --resources DIR" reports the missing folder instead of drawing into one called
        // "--resources".
        if (args.size() < 2 || args[1].empty() || args[1].starts_with("-"))
            return CommandLineError{"gallery needs the folder to write its pictures to: tycoon gallery DIR"};
        options.command = GameOptions::Command::Gallery;
        options.galleryDir = args[1];
        first = 2;
    } else if (!args.empty() && args[0] == "save") {
        // With nothing after "save" the action is empty, which fails the test below in the same
        // way as an unknown word.
        const std::string action = args.size() > 1 ? args[1] : "";
        const bool needsArgument = action == "export" || action == "import" || action == "restore";
        if (!needsArgument && action != "list")
            return CommandLineError{"save needs export FILE, import FILE, list or restore NAME"};
        options.command = GameOptions::Command::Save;
        options.saveAction = action;
        // "save list" ends here with its options starting at index 2. The other three actions also
        // use up args[2], so in "save import FILE --save-dir DIR" the loop starts at index 3.
        first = 2;
        if (needsArgument) {
            // The size is tested first, because reading args[2] is only valid when there are at
            // least three arguments.
            if (args.size() < 3 || args[2].empty() || args[2].starts_with("-"))
                return CommandLineError{"save " + action + " needs " + (action == "restore" ? "a NAME" : "a FILE")};
            // A file for export and import, a backup's name for restore; the action tells which.
            options.saveArgument = args[2];
            first = 3;
        }
    }
    // `i` also moves inside the loop body, whenever an option takes its value.
    for (std::size_t i = first; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Hands out the argument after the current option and steps `i` onto it, so that the loop
        // does not read it again as an option. Call it once per option: a second call would
        // swallow the next argument. The value is taken whatever it looks like, so "--seconds
        // --frames 10" complains that '--frames' is not a number of seconds.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            // Parsing goes on after --help, so a mistake later in the line is still reported as an
            // error.
            options.command = GameOptions::Command::Help;
        } else if (a == "--version") {
            // Help outranks the version in either order: "--help --version" stays at help here,
            // and "--version --help" is overwritten by the branch above.
            if (options.command != GameOptions::Command::Help) options.command = GameOptions::Command::Version;
        } else if (a == "--headless" && options.command != GameOptions::Command::Save &&
                   options.command != GameOptions::Command::CheckData &&
                   options.command != GameOptions::Command::EconomyReport &&
                   options.command != GameOptions::Command::Gallery &&
                   options.command != GameOptions::Command::Autoplay) {
            // Save, check-data, economy-report and gallery do not get here: for them --headless
            // falls through to the unknown-option error at the end of the chain.
            options.command = GameOptions::Command::Headless;
        } else if (a == "--headless" && options.command == GameOptions::Command::Autoplay) {
            // autoplay always runs headless
        } else if (a == "--seconds") {
            auto v = value();
            if (!v) return CommandLineError{"option --seconds needs a value"};
            // Zero is refused, because the lower bound is not included.
            auto s = ParseDoubleIn(*v, 0, kMaxRunSeconds, false);
            if (!s)
                return CommandLineError{"option --seconds: '" + *v +
                                        "' is not a number of seconds above 0 and at most 2592000 (30 days)"};
            options.seconds = *s;
        } else if (a == "--frames") {
            auto v = value();
            if (!v) return CommandLineError{"option --frames needs a value"};
            auto n = ParsePositiveInt(*v, kMaxRunFrames);
            if (!n) return CommandLineError{"option --frames: '" + *v + "' is not a whole number from 1 to 10000000"};
            options.frames = *n;
        } else if (a == "--step") {
            auto v = value();
            if (!v) return CommandLineError{"option --step needs a value"};
            // Unlike --seconds, the lower bound counts as valid here.
            auto s = ParseDoubleIn(*v, kMinStep, kMaxStep, true);
            if (!s) return CommandLineError{"option --step: '" + *v + "' is not a step from 0.0001 to 1 second"};
            options.step = *s;
        } else if (a == "--save-dir") {
            auto v = value();
            // An empty directory is refused because the checks after the loop read an empty
            // saveDir as "option not given". The same holds for --script and --resources.
            if (!v || v->empty()) return CommandLineError{"option --save-dir needs a directory"};
            options.saveDir = *v;
        } else if (a == "--script") {
            auto v = value();
            if (!v || v->empty()) return CommandLineError{"option --script needs a file"};
            options.script = *v;
            // A script turns the windowed game into a headless run. Another command is left in
            // place, so that the checks after the loop still see, for example, check-data together
            // with a script and refuse the pair.
            if (options.command == GameOptions::Command::Play) options.command = GameOptions::Command::Headless;
        } else if (a == "--window") {
            auto v = value();
            if (!v) return CommandLineError{"option --window needs a size such as 375x667"};
            auto size = ParseWindowSize(*v);
            if (!size)
                return CommandLineError{"option --window: '" + *v +
                                        "' is not a size WxH with each side between 100 and 16384 pixels"};
            options.windowWidth = size->first;
            options.windowHeight = size->second;
            // The flag records that the user asked for a size. The numbers alone could not show
            // it, since "--window 375x667" asks for exactly the default.
            options.windowSizeGiven = true;
        } else if (a == "--startup-report") {
            options.startupReport = true;
        } else if (a == "--config-url" || a == "--publisher-host" || a == "--attribution-host") {
            auto v = value();
            if (!v || !IsWebAddress(*v)) return CommandLineError{"option " + a + " needs an http or https address"};
            // The three options share one check and differ only in the field they fill. The
            // condition above lets no other name in, so the last case can only be
            // --attribution-host.
            std::string& target = a == "--config-url"       ? options.configUrl
                                  : a == "--publisher-host" ? options.publisherHost
                                                            : options.attributionHost;
            target = *v;
        } else if (options.command == GameOptions::Command::Autoplay && a == "--hours") {
            auto v = value();
            // The limit is the one for --seconds turned into hours: 2592000 / 3600 = 720. A
            // missing value and a bad one lead to the same message, and the test of `v` keeps a
            // missing one from being dereferenced.
            auto h = v ? ParseDoubleIn(*v, 0, kMaxRunSeconds / 3600, false) : std::nullopt;
            if (!h) return CommandLineError{"option --hours needs a number of hours above 0 and at most 720"};
            options.autoplayHours = *h;
        } else if (options.command == GameOptions::Command::Autoplay && a == "--policy") {
            auto v = value();
            // The names are the ones AutoPolicyFromName documents. The option keeps the text, not
            // the enum, so a new policy has to be added in both places, and in the help text.
            if (!v || (*v != "greedy" && *v != "idle" && *v != "ads"))
                return CommandLineError{"option --policy needs greedy, idle or ads"};
            options.autoplayPolicy = *v;
        } else if (options.command == GameOptions::Command::Autoplay && a == "--out") {
            auto v = value();
            if (!v || v->empty()) return CommandLineError{"option --out needs a directory"};
            options.autoplayOut = *v;
        } else if (a == "--resources") {
            auto v = value();
            if (!v || v->empty()) return CommandLineError{"option --resources needs a directory"};
            options.resourcesDir = *v;
        } else if (a == "--ads") {
            auto v = value();
            // "base" is accepted by name here, and SimulatedAds decides on the rest. A new
            // simulated variant is therefore accepted as soon as SettingsFor knows it, but the
            // message below lists the names by hand.
            if (!v || (*v != "base" && !SimulatedAds::SettingsFor(*v)))
                return CommandLineError{
                    "option --ads needs base, simulated, simulated-nofill, simulated-error or simulated-initfail"};
            options.ads = *v;
        } else {
            // Command words outside the first position end up here too, as in "--headless
            // autoplay", and so do --hours, --policy and --out when the command is not autoplay.
            return CommandLineError{"unknown option '" + a + "' (see tycoon --help)"};
        }
    }
    // The combinations are checked after the loop because options come in any order, and both the
    // command and the set of given options are only known at the end. Options that a command
    // cannot use are refused rather than ignored, so the user learns that they would have had no
    // effect.
    if (options.command == GameOptions::Command::CheckData &&
        (options.seconds || options.frames || !options.saveDir.empty() || !options.script.empty()))
        return CommandLineError{"check-data takes only --resources"};
    if (options.command == GameOptions::Command::Gallery &&
        (options.seconds || options.frames || !options.saveDir.empty() || !options.script.empty()))
        return CommandLineError{"gallery takes only --resources (it plays on a save of its own)"};
    // The step has no "not given" state, so it is compared with that of a fresh GameOptions:
    // "--step 0.5" is refused, while a typed step equal to the default counts as not given.
    if (options.command == GameOptions::Command::EconomyReport &&
        (options.seconds || options.frames || !options.saveDir.empty() || !options.script.empty() ||
         options.step != GameOptions{}.step))
        return CommandLineError{"economy-report takes only --resources"};
    // The save command works on the save folder alone, so --save-dir is missing from this list on
    // purpose, while --resources and the three web addresses are refused.
    if (options.command == GameOptions::Command::Save &&
        (options.seconds || options.frames || !options.script.empty() || !options.resourcesDir.empty() ||
         !options.configUrl.empty() || !options.publisherHost.empty() || !options.attributionHost.empty() ||
         options.step != GameOptions{}.step))
        return CommandLineError{"save takes only --save-dir"};
    // No step test here: autoplay accepts --step, and its own default would differ from a fresh
    // GameOptions whenever kAutoplayStep does. The length of the run comes from --hours, which is
    // why --seconds and --frames are refused.
    if (options.command == GameOptions::Command::Autoplay &&
        (options.seconds || options.frames || !options.saveDir.empty() || !options.script.empty()))
        return CommandLineError{"autoplay takes only --hours, --policy, --out, --step and --resources"};
    // A script has already changed the command from Play to Headless, so --window with --script is
    // refused whichever comes first. Help is let through, so that "--window 800x600 --help" still
    // prints the text.
    if (options.windowSizeGiven && options.command != GameOptions::Command::Play &&
        options.command != GameOptions::Command::Help)
        return CommandLineError{
            "option --window is for the desktop window: it cannot be used with "
            "--headless, --script or a command"};
    // The same rule as for --window: the report is about the window's first frame, so it needs the
    // windowed game.
    if (options.startupReport && options.command != GameOptions::Command::Play &&
        options.command != GameOptions::Command::Help)
        return CommandLineError{
            "option --startup-report is for the desktop window: it cannot be used with "
            "--headless, --script or a command"};
    // Each of the two sets the end of the run, and no order between them is defined, so "--seconds
    // 10 --frames 600" is refused instead of one being picked.
    if (options.seconds && options.frames)
        return CommandLineError{"options --seconds and --frames cannot be used together"};
    return options;
}

}  // namespace app
