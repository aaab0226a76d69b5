/*
 * Checks how ConfigManager finds, loads and keeps tables from a folder. Each test writes JSON
 * files into a temporary folder, which the fixture has already set on the ConfigManager singleton,
 * then calls LoadConfig or goes straight to GetConfig. LoadConfig reads the folder in one go,
 * while GetConfig tries to load a table that is not there yet. The outcome is read from the
 * returned pointers and from the captured log, whose levels, texts and line counts are part of the
 * expected behaviour.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/config/ConfigManager.h"
#include "game/config/Sound.h"
#include "game/config/SpinConfig.h"
#include "game/config/StoreConfig.h"
#include "game/config/TempResources.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

// Builds a file with one record, always with ID 1. Only the reward differs, so the value read back
// tells which file, or which version of it, was loaded.
std::string SpinFile(int rewardValue) {
    return R"({"type": "SpinConfig", "records": [{"ID": 1, "RewardEnum": "Diamond", "RewardValue": )" +
           std::to_string(rewardValue) + R"(, "Angle": 0}]})";
}
const char* kSoundFile = R"({"type": "Sound", "records": [{"SoundName": "Button", "SoundAudioClip": "Audio/Button"}]})";

class ConfigManagerTest : public test::GameTest {
protected:
    // The member resources is constructed before this body runs, so its folder can be handed over
    // here. The manager is a shared instance, so the folder has to be set anew for each test.
    ConfigManagerTest() { ConfigManager::Instance().SetResourcesDir(resources.dir()); }

    // Counts the matching lines where Contains would only tell that there is one, which is needed
    // to show that something was logged once or twice.
    std::size_t Count(engine::LogLevel level, const std::string& text) const {
        std::size_t n = 0;
        for (const auto& line : log->lines())
            if (line.level == level && line.message.find(text) != std::string::npos) ++n;
        return n;
    }

    // Files are written under their bare names, but log messages show them as
    // "Config/SpinConfig.json".
    test::TempResources resources;
};

TEST_F(ConfigManagerTest, LoadConfigLoadsEveryFileAndLogsTheCount) {
    resources.Write("SpinConfig.json", SpinFile(5));
    resources.Write("Sound.json", kSoundFile);
    ConfigManager::Instance().LoadConfig();
    // The text says that 2 configurations were loaded.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "[game::ConfigManager]:加载到2个配置"));

    const SpinConfig* spin = ConfigManager::GetConfig<SpinConfig>();
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->GetConfigInfoByKey(1)->RewardValue, 5);
    ASSERT_NE(ConfigManager::GetConfig<Sound>(), nullptr);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, ""));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

// A_Spin.json is written second but sorts first, so its reward of 5 shows that name order decides
// and not the order of writing. Both files still count as loaded, hence the 2 in the log. The type
// comes from the content, so a file read by LoadConfig need not be named after it.
TEST_F(ConfigManagerTest, OfTwoFilesOfOneTypeTheFirstInFileNameOrderWins) {
    resources.Write("SpinConfig.json", SpinFile(7));
    resources.Write("A_Spin.json", SpinFile(5));
    ConfigManager::Instance().LoadConfig();
    EXPECT_TRUE(log->Contains("加载到2个配置"));
    EXPECT_EQ(ConfigManager::GetConfig<SpinConfig>()->GetConfigInfoByKey(1)->RewardValue, 5);
}

// A repeated key is a warning and not a loading problem: the table still counts as loaded, and the
// lookup gives 5 from the first record, not 9 from the second.
TEST_F(ConfigManagerTest, ADuplicateKeyIsWarnedAboutAndTheFirstRecordKept) {
    resources.Write("SpinConfig.json", R"({"type": "SpinConfig", "records": [
        {"ID": 1, "RewardEnum": "Diamond", "RewardValue": 5, "Angle": 0},
        {"ID": 1, "RewardEnum": "Diamond", "RewardValue": 9, "Angle": 45}]})");
    ConfigManager::Instance().LoadConfig();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning,
                              "[game::ConfigManager]:Config/SpinConfig.json: records[1] ID=1: ID: duplicate key 1: "
                              "lookups keep records[0] ID=1"));
    EXPECT_TRUE(log->Contains("加载到1个配置"));
    EXPECT_EQ(ConfigManager::GetConfig<SpinConfig>()->GetConfigInfoByKey(1)->RewardValue, 5);
}

TEST_F(ConfigManagerTest, ABrokenFileIsReportedAndLeftOutWhileTheOthersLoad) {
    resources.Write("SpinConfig.json", SpinFile(5));
    resources.Write("Sound.json", "{\"type\": \"Sound\", \"records\": [\n  {\"SoundName\": \"Button\"\n]}");
    ConfigManager::Instance().LoadConfig();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                              "[game::ConfigManager]:Config/Sound.json: line 3, column 1: not valid JSON"));
    EXPECT_TRUE(log->Contains("加载到1个配置"));
    EXPECT_NE(ConfigManager::GetConfig<SpinConfig>(), nullptr);

    // The table is absent: GetConfig logs as for any table that is not loaded, and the
    // broken file is read again only once.
    log->Clear();
    // Clearing the log removed the error from LoadConfig, so the counts cover these two calls
    // alone. Both log the warning and the "not found" error, giving 2 of each, but only the first
    // reads the file again, giving 1 parse error.
    EXPECT_EQ(ConfigManager::GetConfig<Sound>(), nullptr);
    EXPECT_EQ(ConfigManager::GetConfig<Sound>(), nullptr);
    EXPECT_EQ(Count(engine::LogLevel::Warning, "资源没有被加载:Sound"), 2u);
    EXPECT_EQ(Count(engine::LogLevel::Error, "获取配置发生错误 没有找到此配置:Sound"), 2u);
    EXPECT_EQ(Count(engine::LogLevel::Error, "not valid JSON"), 1u);
}

// LoadConfig is not called here, so GetConfig itself has to read the file, and it logs one warning
// that the table had not been loaded.
TEST_F(ConfigManagerTest, ATableLoadConfigDidNotLoadIsLoadedOnDemandOnceAndKept) {
    resources.Write("SpinConfig.json", SpinFile(5));
    const SpinConfig* first = ConfigManager::GetConfig<SpinConfig>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetConfigInfoByKey(1)->RewardValue, 5);
    ASSERT_EQ(log->lines().size(), 1u);
    EXPECT_EQ(log->lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log->lines()[0].message, "[game::ConfigManager]:资源没有被加载:SpinConfig");

    // The file now holds 9, but the same pointer and the old value 5 come back, so the table is
    // not read again. The log stays at one line because the second call finds the table.
    resources.Write("SpinConfig.json", SpinFile(9));
    EXPECT_EQ(ConfigManager::GetConfig<SpinConfig>(), first);
    EXPECT_EQ(first->GetConfigInfoByKey(1)->RewardValue, 5);
    EXPECT_EQ(log->lines().size(), 1u);
}

// No file is written at all. The two lines must come in this order, and there is no third one
// about the absent file.
TEST_F(ConfigManagerTest, AMissingTableWarnsThenLogsTheErrorAndYieldsNothing) {
    EXPECT_EQ(ConfigManager::GetConfig<StoreConfig>(), nullptr);
    ASSERT_EQ(log->lines().size(), 2u);
    EXPECT_EQ(log->lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log->lines()[0].message, "[game::ConfigManager]:资源没有被加载:StoreConfig");
    EXPECT_EQ(log->lines()[1].level, engine::LogLevel::Error);
    EXPECT_EQ(log->lines()[1].message, "[game::ConfigManager]:获取配置发生错误 没有找到此配置:StoreConfig");
}

// Loading on demand picks the file by the name of the type, then checks the type stated inside it.
// A mismatch is logged and the lookup ends like one for a missing table.
TEST_F(ConfigManagerTest, AFileThatHoldsAnotherTypeIsNotTakenForTheType) {
    resources.Write("SpinConfig.json", kSoundFile);
    EXPECT_EQ(ConfigManager::GetConfig<SpinConfig>(), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Config/SpinConfig.json holds the type Sound, not SpinConfig"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "获取配置发生错误 没有找到此配置:SpinConfig"));
}

TEST_F(ConfigManagerTest, AMissingFolderIsReported) {
    // Replaces the folder set by the fixture with one that was never created.
    ConfigManager::Instance().SetResourcesDir(resources.dir() / "nowhere");
    ConfigManager::Instance().LoadConfig();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no configuration folder"));
    // Even without a folder, LoadConfig runs through to its closing count, which is 0.
    EXPECT_TRUE(log->Contains("加载到0个配置"));
}

}  // namespace
}  // namespace game
