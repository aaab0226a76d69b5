/*
 * Checks the --ads option from the command line through to the settings of the simulated networks.
 * Parsing yields either GameOptions or a CommandLineError, and the chosen name is then handed to
 * SimulatedAds::SettingsFor, which returns nothing for the base adapter and a set of outcomes for
 * a simulated one.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/SimulatedAds.h"

namespace app {
namespace {

using publisher::simulated::AdKind;
using publisher::simulated::CloseOutcome;
using publisher::simulated::LoadOutcome;

TEST(AdsOptionTest, TheDefaultIsTheBaseAdapterAndSimulatedNetworksCanBeChosen) {
    auto plain = ParseCommandLine({});
    ASSERT_TRUE(std::holds_alternative<GameOptions>(plain));
    EXPECT_EQ(std::get<GameOptions>(plain).ads, "base");
    EXPECT_FALSE(SimulatedAds::SettingsFor("base"));
    for (const char* choice : {"base", "simulated", "simulated-nofill", "simulated-error", "simulated-initfail"}) {
        auto parsed = ParseCommandLine({"--ads", choice});
        ASSERT_TRUE(std::holds_alternative<GameOptions>(parsed)) << choice;
        EXPECT_EQ(std::get<GameOptions>(parsed).ads, choice);
    }
}

TEST(AdsOptionTest, AnUnknownOrMissingNetworkIsNamed) {
    // Two ways to fail: the option stands last with no value, or its value is not among the known
    // choices. Both messages must contain the option's name.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--ads"}, std::vector<std::string>{"--ads", "vivo"}}) {
        auto parsed = ParseCommandLine(args);
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed));
        EXPECT_NE(std::get<CommandLineError>(parsed).message.find("--ads"), std::string::npos);
    }
}

TEST(AdsOptionTest, EachSimulatedChoiceSetsItsOutcomes) {
    // An empty load map means that no ad kind has a forced outcome; the variants below fill it in.
    const auto plain = SimulatedAds::SettingsFor("simulated");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->close, CloseOutcome::Player) << "the player closes the placeholder";
    EXPECT_TRUE(plain->initSucceeds);
    EXPECT_TRUE(plain->load.empty());
    const auto noFill = SimulatedAds::SettingsFor("simulated-nofill");
    ASSERT_TRUE(noFill);
    // The at() call throws if the kind has no entry, so a missing outcome fails the test instead
    // of passing as a default.
    EXPECT_EQ(noFill->load.at(AdKind::Rewarded), LoadOutcome::NoFill);
    EXPECT_EQ(noFill->load.at(AdKind::Native), LoadOutcome::NoFill);
    const auto error = SimulatedAds::SettingsFor("simulated-error");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->load.at(AdKind::Interstitial), LoadOutcome::LoadError);
    const auto initFail = SimulatedAds::SettingsFor("simulated-initfail");
    ASSERT_TRUE(initFail);
    EXPECT_FALSE(initFail->initSucceeds);
}

TEST(AdsOptionTest, HelpDescribesTheOption) {
    const std::string help = UsageText();
    EXPECT_NE(help.find("--ads NETWORK"), std::string::npos);
    EXPECT_NE(help.find("simulated"), std::string::npos);
}

}  // namespace
}  // namespace app
