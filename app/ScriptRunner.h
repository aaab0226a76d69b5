#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace app {

class GameApp;

/// Plays a text file of player actions against a running game, one per line:
/// "wait 2.5", "dump", and the actions the game's subsystems add ("tap 375 600",
/// "press btnSetting", ...). Blank lines and lines starting with '#' are skipped.
/// Each line is echoed with its outcome; a line that cannot be done says why.
class ScriptRunner {
public:
    /// What an action reports: whether it was done, and a short text for the echo.
    struct Outcome {
        bool ok = true;
        std::string text;
    };
    using Action = std::function<Outcome(const std::vector<std::string>& args)>;

    ScriptRunner(GameApp& game, std::ostream& out);

    /// Adds or replaces an action; `usage` is shown when its arguments are wrong.
    void AddAction(const std::string& name, std::string usage, Action action);
    /// Adds a section to what "dump" prints.
    void AddDumpSection(std::function<std::string()> section);

    /// Runs one line; false when it failed.
    bool RunLine(const std::string& line, int number);
    /// Runs every line of the file; the exit code: 0 when every line succeeded.
    int RunFile(const std::filesystem::path& file);

    GameApp& game() { return game_; }

private:
    struct Entry {
        std::string usage;
        Action action;
    };
    void AddBuiltIns();

    GameApp& game_;
    std::ostream& out_;
    std::map<std::string, Entry> actions_;
    std::vector<std::function<std::string()>> dump_;
};

/// Splits a line into words at spaces and tabs.
std::vector<std::string> SplitWords(const std::string& line);

}  // namespace app
