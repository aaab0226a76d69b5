/*
 * Loads a small language table from text in memory and checks GetStringContent with and without
 * arguments. The fixture fills texts, and each test compares both the answer and the log lines it
 * caused. Failed lookups still return something to show: the key, or the text with its
 * placeholders left in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/config/ConfigLoader.h"
#include "game/config/LanguageConfig.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

class LanguageConfigTest : public test::GameTest {
protected:
    LanguageConfigTest() {
        ConfigLoadResult result = ConfigLoader::LoadText(R"({"type": "LanguageConfig", "records": [
            {"key": "GoldNoEnough", "zh": "金币不足", "en": "Not enough gold"},
            {"key": "SpinADCount", "zh": "今日剩余次数:{0}/{1}", "en": "Spins left today: {0}/{1}"},
            {"key": "Broken", "zh": "坏{0", "en": "Broken {0"}]})",
                                                         "Config/LanguageConfig.json");
        // A constructor cannot use the ASSERT macros, because they return a value-less statement
        // from the function; problems are recorded as failures here and each test checks texts
        // itself.
        for (const auto& p : result.problems) ADD_FAILURE() << p.ToString();
        // Ownership moves from the load result to the fixture. A load without an asset leaves
        // texts null.
        texts.reset(dynamic_cast<LanguageConfig*>(result.asset.release()));
    }

    std::unique_ptr<LanguageConfig> texts;
};

TEST_F(LanguageConfigTest, AnswersTheChineseText) {
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->GetStringContent("GoldNoEnough"), "金币不足");
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(LanguageConfigTest, FormatsTheTextWithTheArguments) {
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->GetStringContent("SpinADCount", {"7", "10"}), "今日剩余次数:7/10");
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(LanguageConfigTest, AMissingKeyLogsTheTablesErrorWarnsAndShowsTheKey) {
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->GetStringContent("NoSuchKey"), "NoSuchKey");
    // One miss logs twice, in this order: the table's lookup reports an error, then
    // GetStringContent warns.
    ASSERT_EQ(log->lines().size(), 2u);
    EXPECT_EQ(log->lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log->lines()[0].message, "game::LanguageConfig:没有找到此值:NoSuchKey");
    EXPECT_EQ(log->lines()[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(log->lines()[1].message, "not fin key:NoSuchKey");

    log->Clear();
    // A missing key is still used as the format, so "Lv {0}" with "3" gives "Lv 3".
    EXPECT_EQ(texts->GetStringContent("Lv {0}", {"3"}), "Lv 3");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "not fin key:Lv {0}"));
}

TEST_F(LanguageConfigTest, ATextThatDoesNotFitItsArgumentsIsShownUnformattedAndLogged) {
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->GetStringContent("Broken", {"1"}), "坏{0");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "game::LanguageConfig:Broken:"));
    log->Clear();
    // One argument for two placeholders: {0} could be filled but {1} could not, so neither is.
    EXPECT_EQ(texts->GetStringContent("SpinADCount", {"7"}), "今日剩余次数:{0}/{1}");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "game::LanguageConfig:SpinADCount:"));
}

}  // namespace
}  // namespace game
