/*
 * Plays a script against a running game by looking up the first word of each line in a table of
 * actions. The constructor puts wait and dump in that table, and AddAction takes further ones.
 * RunFile hands its lines to RunLine one at a time, which calls the action with the remaining
 * words and writes the echo. A failed line is counted but does not stop the script.
 */
#include "app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/GameApp.h"

namespace app {

namespace {
// A wait runs every frame of it; longer spans are what advance-clock is for.
constexpr double kMaxWaitSeconds = 24 * 3600;
}  // namespace

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

ScriptRunner::ScriptRunner(GameApp& game, std::ostream& out) : game_(game), out_(out) { AddBuiltIns(); }

void ScriptRunner::AddAction(const std::string& name, std::string usage, Action action) {
    actions_[name] = {std::move(usage), std::move(action)};
}

void ScriptRunner::AddDumpSection(std::function<std::string()> section) { dump_.push_back(std::move(section)); }

// The built-in actions capture this, so they work only while the runner stays where it was
// constructed; a copied runner's actions would still use the original.
void ScriptRunner::AddBuiltIns() {
    AddAction("wait", "wait SECONDS", [this](const std::vector<std::string>& args) -> Outcome {
        if (args.size() != 1) return {false, "usage: wait SECONDS"};
        double seconds = 0;
        const std::string& s = args[0];
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), seconds);
        // The whole word must be consumed: "2.5" passes, "2.5s" stops at the s and is refused.
        // from_chars also accepts "inf" and "nan", and a NaN would slip through both range
        // comparisons, hence isfinite.
        if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(seconds) || seconds < 0 ||
            seconds > kMaxWaitSeconds)
            return {false, "'" + s + "' is not a number of seconds from 0 to " +
                               std::to_string(static_cast<int>(kMaxWaitSeconds))};
        game_.Advance(seconds);
        return {true, ""};
    });
    AddAction("dump", "dump", [this](const std::vector<std::string>& args) -> Outcome {
        if (!args.empty()) return {false, "usage: dump"};
        std::string text;
        // Text that starts with a newline tells RunLine to leave out the ": " after the outcome.
        for (const auto& section : dump_) text += "\n  " + section();
        return {true, text};
    });
}

bool ScriptRunner::RunLine(const std::string& line, int number) {
    auto words = SplitWords(line);
    // Leading blanks are already gone, so an indented '#' is a comment too.
    if (words.empty() || words[0][0] == '#') return true;
    std::string echo = std::to_string(number) + ": " + line;
    auto it = actions_.find(words[0]);
    if (it == actions_.end()) {
        out_ << echo << " -> failed: unknown action '" << words[0] << "'\n";
        return false;
    }
    words.erase(words.begin());
    Outcome outcome = it->second.action(words);
    out_ << echo << (outcome.ok ? " -> ok" : " -> failed");
    if (!outcome.text.empty()) out_ << (outcome.text.front() == '\n' ? "" : ": ") << outcome.text;
    out_ << "\n";
    return outcome.ok;
}

int ScriptRunner::RunFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        out_ << "script: cannot read " << file.string() << "\n";
        return 1;
    }
    int failures = 0, number = 0;
    for (std::string line; std::getline(in, line);) {
        // getline leaves the '\r' of a CRLF file, which would otherwise end up in the echo.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!RunLine(line, ++number)) ++failures;
    }
    out_ << "script: " << number << " lines, " << failures << (failures == 1 ? " failure" : " failures") << "\n";
    return failures == 0 ? 0 : 1;
}

}  // namespace app
