#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace app {
namespace {

TEST(CommandLineTest, ReadsEveryOption) {
    auto parsed = ParseCommandLine({"--headless", "--seconds", "90", "--step", "0.05", "--save-dir", "/tmp/s",
                                    "--resources", "/tmp/r"});
    ASSERT_TRUE(std::holds_alternative<GameOptions>(parsed));
    const auto& o = std::get<GameOptions>(parsed);
    EXPECT_EQ(o.command, GameOptions::Command::Headless);
    EXPECT_DOUBLE_EQ(*o.seconds, 90);
    EXPECT_DOUBLE_EQ(o.step, 0.05);
    EXPECT_EQ(o.saveDir, "/tmp/s");
    EXPECT_EQ(o.resourcesDir, "/tmp/r");
    EXPECT_FALSE(o.frames);
}

TEST(CommandLineTest, BadInputNamesTheOptionOrValue) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    const Case cases[] = {
        {{"--fast"}, "'--fast'"},
        {{"--seconds"}, "--seconds"},
        {{"--seconds", "ten"}, "'ten'"},
        {{"--seconds", "-5"}, "'-5'"},
        {{"--frames", "2.5"}, "'2.5'"},
        {{"--step", "0"}, "'0'"},
        {{"--save-dir"}, "--save-dir"},
        {{"--seconds", "1", "--frames", "2"}, "together"},
    };
    for (const auto& c : cases) {
        auto parsed = ParseCommandLine(c.args);
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << c.args[0];
        const auto& message = std::get<CommandLineError>(parsed).message;
        EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
}

TEST(CommandLineTest, AScriptMeansAHeadlessRun) {
    auto parsed = ParseCommandLine({"--script", "play.txt"});
    const auto& o = std::get<GameOptions>(parsed);
    EXPECT_EQ(o.command, GameOptions::Command::Headless);
    EXPECT_EQ(o.script, "play.txt");
    EXPECT_TRUE(std::holds_alternative<CommandLineError>(ParseCommandLine({"--script"})));
    EXPECT_TRUE(std::holds_alternative<CommandLineError>(ParseCommandLine({"check-data", "--script", "a"})));
}

TEST(CommandLineTest, HelpListsTheOptions) {
    auto parsed = ParseCommandLine({"--help"});
    EXPECT_EQ(std::get<GameOptions>(parsed).command, GameOptions::Command::Help);
    for (const char* option : {"--headless", "--seconds", "--frames", "--step", "--save-dir", "--resources", "--script",
                               "check-data"})
        EXPECT_NE(UsageText().find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace app
