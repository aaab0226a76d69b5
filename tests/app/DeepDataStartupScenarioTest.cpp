// A data file nested far too deep must not bring the game down: the start-up logs the
// file and the place and plays on, as it does for any bad file of that kind (a table is
// left out, a template is not built, a material draws white, an animation stays still),
// or, for the first scene, does not start, as without one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/support/GameScenarioTest.h"
#include "game/startup/GameStateMgr.h"

namespace app {
namespace {

namespace fs = std::filesystem;

class DeepDataStartupScenarioTest : public test::GameScenarioTest, public ::testing::WithParamInterface<const char*> {
protected:
    DeepDataStartupScenarioTest() {
        fs::remove_all(data);
        fs::copy(TYCOON_RESOURCES_DIR, data, fs::copy_options::recursive);
        std::ofstream(data / GetParam(), std::ios::binary | std::ios::trunc)
            << std::string(100000, '[') << std::string(100000, ']');
        options.resourcesDir = data.string();
        game.reset();  // one copy of the game at a time on a save folder
        game = std::make_unique<GameApp>(options);
    }
    ~DeepDataStartupScenarioTest() override {
        game.reset();
        fs::remove_all(data);
    }

    fs::path data = saveDir.string() + "-resources";
};

TEST_P(DeepDataStartupScenarioTest, TheFileAndPlaceAreLoggedAndTheGamePlaysOn) {
    StartToBattle();
    Frames(120);
    EXPECT_EQ(game::GameStateMgr::Instance().curState(), game::GameState::Battle);
    EXPECT_TRUE(log->Contains(std::string(GetParam()) + ": line 1, column 201: objects and arrays nest deeper"));
}

INSTANTIATE_TEST_SUITE_P(Files, DeepDataStartupScenarioTest,
                         ::testing::Values("Config/SpinConfig.json", "Config/WorldPrefabConfig.json",
                                           "Prefabs/World_1.json", "UI/UILoading.json", "Materials/TouchMaterial.json",
                                           "Animations/Worker.json"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// Without its first scene the game cannot start at all; a deep one stops it cleanly, as
// a missing one does.
class DeepFirstSceneTest : public test::GameScenarioTest {};

TEST_F(DeepFirstSceneTest, TheStartFailsNamingTheFileAndPlace) {
    const fs::path data = saveDir.string() + "-resources";
    fs::remove_all(data);
    fs::copy(TYCOON_RESOURCES_DIR, data, fs::copy_options::recursive);
    std::ofstream(data / "Scenes/Main.json", std::ios::binary | std::ios::trunc) << std::string(100000, '{');
    options.resourcesDir = data.string();
    game.reset();  // one copy of the game at a time on a save folder
    game = std::make_unique<GameApp>(options);
    EXPECT_FALSE(game->Start());
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "Scenes/Main.json: line 1, column 201: objects and arrays nest deeper"));
    game.reset();
    fs::remove_all(data);
}

}  // namespace
}  // namespace app
