/*
 * Tests the script runner itself: line numbering, time, error texts and exit codes. Scripts run
 * either whole from a file or as single lines, and the replies are read from the output stream.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/support/ScriptedScenarioTest.h"

namespace app {
namespace {

// The game started with a runner for player actions; scripts are written into its save folder.
class ScriptRunnerTest : public test::ScriptedScenarioTest {
protected:
    // Returns the runner's exit code, 0 for a clean run and 1 after a failure. The folder is
    // created first because a stream cannot open a file in a missing one.
    int Play(const std::string& text) {
        auto file = saveDir / "script.txt";
        std::filesystem::create_directories(saveDir);
        std::ofstream(file) << text;
        return runner->RunFile(file);
    }
};

TEST_F(ScriptRunnerTest, WaitLetsSimulatedTimePassAndDumpShowsIt) {
    EXPECT_EQ(Play("# start-up first\nwait 1.5\n\ndump\n"), 0);
    // The total is 1.5, so nothing but the wait moved the engine's time.
    EXPECT_NEAR(game->engine().time().unscaledTime, 1.5, 1e-6);
    const std::string text = out.str();
    EXPECT_NE(text.find("2: wait 1.5 -> ok"), std::string::npos) << text;
    EXPECT_NE(text.find("4: dump -> ok"), std::string::npos) << text;
    EXPECT_NE(text.find("state Battle"), std::string::npos) << text;
    EXPECT_NE(text.find("script: 4 lines, 0 failures"), std::string::npos) << text;
}

TEST_F(ScriptRunnerTest, ALineThatCannotBeDoneSaysWhyAndFailsTheRun) {
    struct Case {
        const char* line;
        const char* says;
    };
    // 86400 seconds, one day, is the longest wait; 86400.5 lies just beyond it.
    const Case cases[] = {
        {"jump 3", "unknown action 'jump'"},
        {"wait", "usage: wait SECONDS"},
        {"wait soon", "'soon' is not a number of seconds"},
        {"wait -1", "'-1' is not a number of seconds"},
        {"wait 86400.5", "'86400.5' is not a number of seconds from 0 to 86400"},
        {"wait 1e9", "'1e9' is not a number of seconds from 0 to 86400"},
        {"dump now", "usage: dump"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Emptied for each case, so an earlier reply cannot satisfy the search.
        out.str("");
        EXPECT_FALSE(runner->RunLine(c.line, 7));
        EXPECT_NE(out.str().find(std::string("7: ") + c.line + " -> failed: " + c.says), std::string::npos)
            << out.str();
    }
    EXPECT_EQ(Play("wait 1\njump\nwait 1\n"), 1);
    EXPECT_NE(out.str().find("script: 3 lines, 1 failure"), std::string::npos) << out.str();
}

TEST_F(ScriptRunnerTest, AMissingScriptFileIsNamed) {
    // A missing file gives the same code as a failed line, so only the message tells them apart.
    EXPECT_EQ(runner->RunFile(saveDir / "nothing.txt"), 1);
    EXPECT_NE(out.str().find("cannot read"), std::string::npos);
}

}  // namespace
}  // namespace app
