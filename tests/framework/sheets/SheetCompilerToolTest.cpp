// The language sheet compiler, run as the build runs it.
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "framework/sheets/Language.pb.h"
#include "framework/support/TempDir.h"

namespace framework {
namespace {

struct ToolRun {
    // Stays -1 when the pipe could not be opened or the command did not exit normally, so neither
    // case can pass for success.
    int exitCode = -1;
    std::string output;  // standard output and error together
};

ToolRun RunSheetc(const std::filesystem::path& source, const std::filesystem::path& output) {
    // The single quotes keep spaces in a path from splitting it into two arguments, so a path must
    // not hold a single quote itself. popen captures standard output only; 2>&1 sends the error
    // messages down the same pipe.
    const std::string command =
        std::string("'") + TYCOON_SHEETC_PATH + "' '" + source.string() + "' '" + output.string() + "' 2>&1";
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    // pclose waits for the command to end and returns a wait status, not the exit code.
    // WEXITSTATUS has a meaning only when WIFEXITED is true.
    int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(SheetCompilerToolTest, CompilesRecordsInFileOrderAndWarnsOfDuplicates) {
    test::TempDir dir;
    auto source = dir.Write("Language.json", R"([
  { "Lang": "^a", "CN": "甲", "EN": "A" },
  { "Lang": "^b", "CN": "乙\\n丙" },
  { "Lang": "^a", "EN": "again" }
])");
    // Neither "out" nor "Sheets" exists yet, so the compiler has to create the folders itself.
    auto output = dir.path() / "out" / "Sheets" / "Language.bytes";
    ToolRun run = RunSheetc(source, output);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("warning"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Language.json: line 4, record 2: Lang: duplicate \"^a\" (first at record 0)"),
              std::string::npos)
        << run.output;

    sheets::LanguageList sheet;
    ASSERT_TRUE(sheet.ParseFromString(test::TempDir::Read(output)));
    // A duplicate only earns a warning: the exit code is 0 and both "^a" records are kept.
    ASSERT_EQ(sheet.items_size(), 3);
    EXPECT_EQ(sheet.items(0).cn(), "甲");
    EXPECT_EQ(sheet.items(1).cn(), "乙\\n丙");  // the two characters stay for the game to break
    EXPECT_EQ(sheet.items(1).en(), "");
    EXPECT_EQ(sheet.items(2).en(), "again");
}

TEST(SheetCompilerToolTest, BadSourcesFailWithOneLineNamingFileAndRecordAndKeepTheOutput) {
    // Records count from 0, lines and columns from 1. In the broken JSON case the '}' after the
    // last comma is character 16; in the repeated column case the second "CN" opens at character
    // 28.
    const struct {
        const char* what;
        const char* json;
        const char* message;
    } cases[] = {
        {"missing Lang", "[\n{\"Lang\": \"^a\"},\n{\"CN\": \"x\"}\n]",
         "Bad.json: line 3, record 1: Lang: missing or empty"},
        {"empty Lang", "[{\"Lang\": \"\", \"CN\": \"x\"}]", "Bad.json: line 1, record 0: Lang: missing or empty"},
        {"number as text", "[{\"Lang\": \"^a\", \"EN\": 5}]", "record 0: EN: must be a string"},
        {"misspelt column", "[{\"Lang\": \"^a\", \"Cn\": \"x\"}]", "record 0: Cn: unknown member"},
        {"record not an object", "[{\"Lang\": \"^a\"}, \"^b\"]", "record 1: must be an object"},
        {"not an array", "{\"Lang\": \"^a\"}", "Bad.json: the sheet must be a JSON array"},
        {"broken JSON", "[{\"Lang\": \"^a\",}]", "Bad.json: line 1, column 16: not valid JSON"},
        {"column twice", "[{\"Lang\": \"^a\", \"CN\": \"x\", \"CN\": \"y\"}]",
         "Bad.json: line 1, column 28: not valid JSON: Duplicate key: 'CN'"},
        {"not UTF-8", "[{\"Lang\": \"^a\", \"CN\": \"\xc3\x28\"}]", "Bad.json: line 1, column 24: not valid UTF-8"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        auto source = dir.Write("Bad.json", c.json);
        // The output already exists before the run, so the last check can tell that a failed run
        // neither empties nor replaces it.
        auto output = dir.Write("Language.bytes", "previous sheet");
        ToolRun run = RunSheetc(source, output);
        EXPECT_NE(run.exitCode, 0) << c.what;
        EXPECT_NE(run.output.find("sheetc: error: "), std::string::npos) << c.what << ": " << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.what << ": " << run.output;
        // Exactly one line break means that the error fits on one line and that nothing else is
        // printed with it.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << c.what << ": " << run.output;
        EXPECT_EQ(test::TempDir::Read(output), "previous sheet") << c.what;
    }
}

TEST(SheetCompilerToolTest, AMissingSourceFailsNamingIt) {
    test::TempDir dir;
    ToolRun run = RunSheetc(dir.path() / "Nowhere.json", dir.path() / "Language.bytes");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("Nowhere.json"), std::string::npos) << run.output;
    // A failed run must not leave an empty output behind, which a later step could take for a
    // compiled sheet.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Language.bytes"));
}

}  // namespace
}  // namespace framework
