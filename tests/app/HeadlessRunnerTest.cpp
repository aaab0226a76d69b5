/*
 * Calls the headless run and the economy report directly and checks their return codes, the text
 * they write and the save they leave. The fixture gives each test an emptied folder and filled-in
 * options; a test changes what it needs and then makes its one call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/EconomyReport.h"
#include "app/GameOptions.h"
#include "app/HeadlessRunner.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Clock.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/NumberParse.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The headless program as main runs it, on the shipped data and a save folder of its own.
class HeadlessRunnerTest : public ::testing::Test {
protected:
    // The folder name ends in the test's name, so tests of this fixture do not share one. It is
    // removed before it is created because an aborted run may have left files behind.
    HeadlessRunnerTest()
        : dir(fs::temp_directory_path() /
              (std::string("tycoon-headless-") + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        engine::Log::ClearSinks();
        fs::remove_all(dir);
        fs::create_directories(dir);
        options.command = GameOptions::Command::Headless;
        options.saveDir = (dir / "save").string();
        options.resourcesDir = TYCOON_RESOURCES_DIR;
        engine::Resources::SetGeneratedRoot(TYCOON_GENERATED_DIR);
    }
    ~HeadlessRunnerTest() override { fs::remove_all(dir); }

    fs::path dir;
    GameOptions options;
    std::ostringstream out;
};

TEST_F(HeadlessRunnerTest, ASimulatedRunLeavesNoSavedTimeAheadOfTheRealClock) {
    options.seconds = 600;  // ten minutes simulated take a few real seconds
    options.step = 0.1;
    ASSERT_EQ(RunHeadless(options, out), 0) << out.str();
    const std::int64_t now = engine::SystemClock().LocalTicks();
    auto store = engine::KeyValueStore::Open(engine::DataDirectory::SaveFile(options.saveDir));
    const auto heartbeat = engine::TryParseInt64(store->GetString("SaveLastLoginTime"));
    ASSERT_TRUE(heartbeat) << out.str();
    // The clock is read after the run, so a time saved from the simulated clock, up to ten minutes
    // ahead, would exceed it. The lower bound rejects a zero or stale value.
    EXPECT_LE(*heartbeat, now);
    EXPECT_GT(*heartbeat, now - 600 * engine::kTicksPerSecond);
}

TEST_F(HeadlessRunnerTest, AScriptThatIsAFolderFailsTheRun) {
    // The fixture has already created this folder, so the path exists and only its kind is wrong.
    options.script = dir.string();
    EXPECT_EQ(RunHeadless(options, out), 1);
    EXPECT_NE(out.str().find("is a folder"), std::string::npos) << out.str();
}

TEST_F(HeadlessRunnerTest, AnEconomyReportWithoutDataFailsTheRun) {
    EXPECT_NE(RunEconomyReport(dir, out), 0);
    EXPECT_NE(out.str().find("no configuration folder"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace app
