/*
 * Checks the options for the desktop window in ParseCommandLine: its size, the startup report and
 * the help text for them. An accepted window option leaves the command at Play, while combining
 * one with a headless run or a script is refused with a message that names the conflict. The cases
 * are tables of arguments with the expected size or a fragment of the error.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace app {
namespace {

TEST(CommandLineWindowTest, TheWindowIsPortrait375By667UnlessSized) {
    auto plain = ParseCommandLine({});
    ASSERT_TRUE(std::holds_alternative<GameOptions>(plain));
    const auto& o = std::get<GameOptions>(plain);
    EXPECT_EQ(o.command, GameOptions::Command::Play);
    EXPECT_EQ(o.windowWidth, 375);
    EXPECT_EQ(o.windowHeight, 667);

    struct Case {
        const char* size;
        int width, height;
    };
    // The last two rows stand on the limits: 100 is the smallest side and 16384 the largest. The
    // error table in the next test fails at 99 and at 16385.
    const Case cases[] = {{"750x1334", 750, 1334}, {"100x100", 100, 100}, {"16384x200", 16384, 200}};
    for (const auto& c : cases) {
        auto parsed = ParseCommandLine({"--window", c.size});
        ASSERT_TRUE(std::holds_alternative<GameOptions>(parsed)) << c.size;
        const auto& sized = std::get<GameOptions>(parsed);
        EXPECT_EQ(sized.windowWidth, c.width) << c.size;
        EXPECT_EQ(sized.windowHeight, c.height) << c.size;
        EXPECT_EQ(sized.command, GameOptions::Command::Play);
    }
}

TEST(CommandLineWindowTest, ABadWindowSizeOrAWindowWithoutOneIsNamed) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // A size is two plain numbers joined by a lower-case x. A missing side, a third part, a sign
    // or a capital X is refused with the text quoted back. Well-formed sizes outside the limits
    // must have the allowed range in their message.
    const Case cases[] = {
        {{"--window"}, "--window needs a size"},
        {{"--window", "375"}, "'375'"},
        {{"--window", "x667"}, "'x667'"},
        {{"--window", "375x"}, "'375x'"},
        {{"--window", "375x667x2"}, "'375x667x2'"},
        {{"--window", "-375x667"}, "'-375x667'"},
        {{"--window", "99x667"}, "between 100 and 16384"},
        {{"--window", "375x16385"}, "between 100 and 16384"},
        {{"--window", "375X667"}, "'375X667'"},
        {{"--headless", "--window", "375x667"}, "cannot be used with --headless"},
        {{"--script", "s.txt", "--window", "375x667"}, "--script"},
        {{"check-data", "--window", "375x667"}, "--window"},
    };
    for (const auto& c : cases) {
        auto parsed = ParseCommandLine(c.args);
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << c.args.back();
        const auto& message = std::get<CommandLineError>(parsed).message;
        EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
    }
}

TEST(CommandLineWindowTest, TheStartupReportIsAWindowOption) {
    // A frame count does not make the run headless, so this line still opens the window, and the
    // report stays off until it is asked for.
    auto plain = ParseCommandLine({"--frames", "1"});
    ASSERT_TRUE(std::holds_alternative<GameOptions>(plain));
    EXPECT_FALSE(std::get<GameOptions>(plain).startupReport);
    auto asked = ParseCommandLine({"--frames", "1", "--startup-report"});
    ASSERT_TRUE(std::holds_alternative<GameOptions>(asked));
    EXPECT_TRUE(std::get<GameOptions>(asked).startupReport);
    EXPECT_EQ(std::get<GameOptions>(asked).command, GameOptions::Command::Play);
    // A script selects the headless run by itself, so the second row is refused for the same
    // reason as the first, although --headless is not on the line.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--headless", "--startup-report"}, {"--script", "s.txt", "--startup-report"}}) {
        auto parsed = ParseCommandLine(args);
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << args.front();
        EXPECT_NE(std::get<CommandLineError>(parsed).message.find("--startup-report is for the desktop window"),
                  std::string::npos);
    }
}

TEST(CommandLineWindowTest, HelpNamesTheWindowOptionAndTheScreenshotAction) {
    const std::string usage = UsageText();
    EXPECT_NE(usage.find("--window WxH"), std::string::npos);
    EXPECT_NE(usage.find("screenshot FILE"), std::string::npos);
}

}  // namespace
}  // namespace app
