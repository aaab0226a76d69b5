/*
 * Checks how ParseCommandLine turns a list of arguments into either a GameOptions or a
 * CommandLineError, and that UsageText names the commands and options. The lists are plain strings
 * without a program name, and each test looks at which alternative the returned variant holds.
 * Accepted lines are judged by the option fields they fill, refused lines mostly by whether the
 * message names the offending option or value. The tests share no state, so they can run in any
 * order.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace app {
namespace {

TEST(CommandLineTest, ReadsEveryOption) {
    auto parsed = ParseCommandLine(
        {"--headless", "--seconds", "90", "--step", "0.05", "--save-dir", "/tmp/s", "--resources", "/tmp/r"});
    // This has to be an assertion: std::get on the alternative that is not held throws, so the
    // test must stop here when the line was refused.
    ASSERT_TRUE(std::holds_alternative<GameOptions>(parsed));
    const auto& o = std::get<GameOptions>(parsed);
    EXPECT_EQ(o.command, GameOptions::Command::Headless);
    EXPECT_DOUBLE_EQ(*o.seconds, 90);
    EXPECT_DOUBLE_EQ(o.step, 0.05);
    EXPECT_EQ(o.saveDir, "/tmp/s");
    EXPECT_EQ(o.resourcesDir, "/tmp/r");
    // --frames was not given and cannot be combined with --seconds, so it must stay unset instead
    // of taking a count worked out from the 90 seconds.
    EXPECT_FALSE(o.frames);
}

TEST(CommandLineTest, BadInputNamesTheOptionOrValue) {
    struct Case {
        std::vector<std::string> args;
        // The single quotes are part of the text searched for wherever the message has to quote
        // the input, so a bare ten would not satisfy 'ten'. A missing value leaves nothing to
        // quote, and those rows look for the option name.
        std::string mentions;
    };
    const Case cases[] = {
        {{"--fast"}, "'--fast'"},        {{"--seconds"}, "--seconds"},
        {{"--seconds", "ten"}, "'ten'"}, {{"--seconds", "-5"}, "'-5'"},
        {{"--frames", "2.5"}, "'2.5'"},  {{"--step", "0"}, "'0'"},
        {{"--save-dir"}, "--save-dir"},  {{"--seconds", "1", "--frames", "2"}, "together"},
    };
    for (const auto& c : cases) {
        auto parsed = ParseCommandLine(c.args);
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << c.args[0];
        const auto& message = std::get<CommandLineError>(parsed).message;
        EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        // The message has to fit on one line; a line break anywhere in it fails the case.
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
}

TEST(CommandLineTest, DurationsCountsAndStepsAreBoundToWhatARunCanDo) {
    struct Case {
        std::vector<std::string> args;
        bool accepted;
    };
    // The limits are probed from both sides. 30 days are 30 * 24 * 3600 = 2592000 s, which passes,
    // while half a second more fails. A step passes at 0.0001 and at 1 and fails at 0.00009 and
    // 1.01; a frame count passes at 10000000 and fails one higher. The twenty-digit count does not
    // even fit in 64 bits, and inf and nan are texts that the standard number conversions accept,
    // so they need rows of their own.
    const Case cases[] = {
        {{"--headless", "--seconds", "1e308"}, false},
        {{"--headless", "--seconds", "2592000"}, true},  // 30 days
        {{"--headless", "--seconds", "2592000.5"}, false},
        {{"--headless", "--seconds", "0.001"}, true},
        {{"--headless", "--seconds", "inf"}, false},
        {{"--headless", "--step", "1e-300"}, false},
        {{"--headless", "--step", "0.0001"}, true},
        {{"--headless", "--step", "0.00009"}, false},
        {{"--headless", "--step", "1"}, true},
        {{"--headless", "--step", "1.01"}, false},
        {{"--headless", "--step", "nan"}, false},
        {{"--headless", "--frames", "10000000"}, true},
        {{"--headless", "--frames", "10000001"}, false},
        {{"--headless", "--frames", "99999999999999999999"}, false},
        {{"--headless", "--frames", "0"}, false},
        {{"--seconds", "3000000"}, false},  // the window's real seconds have the same bound
    };
    for (const auto& c : cases) {
        // Names the option and the value in a failure. The last row has no --headless in front, so
        // there args[1] is already the value and is printed twice.
        SCOPED_TRACE(c.args[1] + " " + c.args.back());
        auto parsed = ParseCommandLine(c.args);
        EXPECT_EQ(std::holds_alternative<GameOptions>(parsed), c.accepted);
        // std::get_if gives null for an accepted line, so the message is looked at only after a
        // refusal. The value is the last argument in each row and must come back as it was typed,
        // such as '1e308', not as a reformatted number.
        if (auto* error = std::get_if<CommandLineError>(&parsed)) {
            EXPECT_NE(error->message.find("'" + c.args.back() + "'"), std::string::npos) << error->message;
        }
    }
}

TEST(CommandLineTest, VersionIsAnsweredWithTheProjectVersion) {
    auto parsed = ParseCommandLine({"--version"});
    ASSERT_TRUE(std::holds_alternative<GameOptions>(parsed));
    EXPECT_EQ(std::get<GameOptions>(parsed).command, GameOptions::Command::Version);
    // Three numbers as CMake writes a project version, e.g. "0.1.0".
    const std::string version(VersionText());
    // Two dots with nothing but digits around them make the three numbers; a suffix such as -rc1
    // would fail at its hyphen.
    int dots = 0;
    for (char c : version) {
        if (c == '.') ++dots;
        else EXPECT_TRUE(c >= '0' && c <= '9') << version;
    }
    EXPECT_EQ(dots, 2) << version;
    EXPECT_NE(UsageText().find("--version"), std::string::npos);
    // Help wins over the version although it comes second on the line.
    EXPECT_EQ(std::get<GameOptions>(ParseCommandLine({"--version", "--help"})).command, GameOptions::Command::Help);
}

TEST(CommandLineTest, AScriptMeansAHeadlessRun) {
    auto parsed = ParseCommandLine({"--script", "play.txt"});
    const auto& o = std::get<GameOptions>(parsed);
    EXPECT_EQ(o.command, GameOptions::Command::Headless);
    EXPECT_EQ(o.script, "play.txt");
    // A script option without its file is refused, and so is a script together with check-data, so
    // that neither of the two is dropped silently.
    EXPECT_TRUE(std::holds_alternative<CommandLineError>(ParseCommandLine({"--script"})));
    EXPECT_TRUE(std::holds_alternative<CommandLineError>(ParseCommandLine({"check-data", "--script", "a"})));
}

TEST(CommandLineTest, TheGalleryTakesItsFolderAndOnlyTheResources) {
    // The options are taken by value because the parse result is a temporary that ends with this
    // statement; a reference into it would be left dangling.
    const GameOptions o = std::get<GameOptions>(ParseCommandLine({"gallery", "out/pictures", "--resources", "res"}));
    EXPECT_EQ(o.command, GameOptions::Command::Gallery);
    EXPECT_EQ(o.galleryDir, "out/pictures");
    EXPECT_EQ(o.resourcesDir, "res");
    // The folder is required and comes straight after the command: in the row with only
    // --resources, that option must not pass for a folder. The last three rows name a folder but
    // add an option that gallery does not take.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"gallery"},
                                               {"gallery", ""},
                                               {"gallery", "--resources", "r"},
                                               {"gallery", "d", "--script", "a"},
                                               {"gallery", "d", "--save-dir", "s"},
                                               {"gallery", "d", "--seconds", "5"}}) {
        const auto parsed = ParseCommandLine(args);
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << args.size();
        EXPECT_NE(std::get<CommandLineError>(parsed).message.find("gallery"), std::string::npos);
    }
    EXPECT_NE(UsageText().find("gallery DIR"), std::string::npos);
}

TEST(CommandLineTest, TheSaveCommandTakesItsActionItsArgumentAndTheSaveFolder) {
    struct Case {
        std::vector<std::string> args;
        const char* action;
        const char* argument;
    };
    // An action without an argument, as in the list row, leaves saveArgument empty.
    for (const Case& c :
         {Case{{"save", "export", "out.json"}, "export", "out.json"},
          Case{{"save", "import", "in.json", "--save-dir", "s"}, "import", "in.json"},
          Case{{"save", "list"}, "list", ""},
          Case{{"save", "restore", "backup-20261226-120000.db"}, "restore", "backup-20261226-120000.db"}}) {
        const auto parsed = ParseCommandLine(c.args);
        // The streamed std::get is evaluated only when the assertion fails, which is when there is
        // an error to read.
        ASSERT_TRUE(std::holds_alternative<GameOptions>(parsed)) << std::get<CommandLineError>(parsed).message;
        const auto& o = std::get<GameOptions>(parsed);
        EXPECT_EQ(o.command, GameOptions::Command::Save);
        EXPECT_EQ(o.saveAction, c.action);
        EXPECT_EQ(o.saveArgument, c.argument);
    }
    EXPECT_EQ(std::get<GameOptions>(ParseCommandLine({"save", "list", "--save-dir", "s"})).saveDir, "s");
    // Refused are a missing action, an unknown one, an action without its file or name, an extra
    // word after list, and the options that belong to a run. In the import row --save-dir stands
    // where the file belongs and must not be taken as its name.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"save"},
                                               {"save", "delete"},
                                               {"save", "export"},
                                               {"save", "import", "--save-dir", "s"},
                                               {"save", "restore", ""},
                                               {"save", "list", "extra"},
                                               {"save", "list", "--headless"},
                                               {"save", "export", "f", "--script", "a"},
                                               {"save", "export", "f", "--seconds", "5"},
                                               {"save", "export", "f", "--resources", "r"}}) {
        const auto parsed = ParseCommandLine(args);
        EXPECT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << args.size() << " " << args.back();
    }
    EXPECT_NE(UsageText().find("save export FILE"), std::string::npos);
    EXPECT_NE(UsageText().find("save restore NAME"), std::string::npos);
}

TEST(CommandLineTest, HelpListsTheOptions) {
    auto parsed = ParseCommandLine({"--help"});
    EXPECT_EQ(std::get<GameOptions>(parsed).command, GameOptions::Command::Help);
    for (const char* option :
         {"--headless", "--seconds", "--frames", "--step", "--save-dir", "--resources", "--script", "check-data"})
        EXPECT_NE(UsageText().find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace app

namespace app {
namespace {

TEST(CommandLineRemoteTest, TheRemoteAddressesAreReadAndMustBeWebAddresses) {
    auto parsed = ParseCommandLine({"--headless", "--config-url", "https://files.example/conf/", "--publisher-host",
                                    "http://pub.example", "--attribution-host", "https://track.example"});
    ASSERT_TRUE(std::holds_alternative<GameOptions>(parsed));
    const GameOptions& options = std::get<GameOptions>(parsed);
    EXPECT_EQ(options.configUrl, "https://files.example/conf/");
    EXPECT_EQ(options.publisherHost, "http://pub.example");
    EXPECT_EQ(options.attributionHost, "https://track.example");
    EXPECT_TRUE(GameOptions{}.configUrl.empty()) << "nothing is requested by default";
    // An address needs the http or https scheme and a host after it. The rows leave out the whole
    // value, use another scheme, stop after the scheme, or give a host without one.
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"--config-url"},
                                               {"--config-url", "file:///etc/"},
                                               {"--publisher-host", "ftp://x"},
                                               {"--attribution-host", "https://"},
                                               {"--attribution-host", "track.example"}}) {
        auto refused = ParseCommandLine(bad);
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(refused)) << bad.back();
        // Each row starts with its option, so bad[0] is the name that the message has to carry.
        EXPECT_NE(std::get<CommandLineError>(refused).message.find(bad[0]), std::string::npos);
    }
}

}  // namespace
}  // namespace app
