/*
 * Checks when the game runs in a window and when it falls back to running headless. The choice
 * itself is tested as a table over command, build and display settings. The fixture then makes
 * real runs of a few frames into a temporary save folder, with the environment changed for the one
 * test, and reads the outcome from the printed text, the returned result and the save on disk.
 * Builds with and without drawing both pass, as the expected text follows DrawingBuiltIn().
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "app/DesktopRunner.h"
#include "app/Drawing.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/KeyValueStore.h"

namespace app {
namespace {

GameOptions WithCommand(GameOptions::Command command) {
    GameOptions options;
    options.command = command;
    return options;
}

// Missing drawing is reported ahead of a missing display, as the row lacking both shows. A
// headless run that was asked for gives no reason, because there is nothing to explain to the
// user.
TEST(DesktopRunnerTest, TheWindowNeedsThePlayCommandDrawingAndADisplay) {
    using Command = GameOptions::Command;
    struct Case {
        const char* what;
        Command command;
        bool drawing;
        DisplayEnvironment environment;
        bool window;
        const char* reason;  // empty: no line for the user
    };
    const Case cases[] = {
        {"x11", Command::Play, true, {":0", ""}, true, ""},
        {"wayland", Command::Play, true, {"", "wayland-0"}, true, ""},
        {"both", Command::Play, true, {":1", "wayland-1"}, true, ""},
        {"no display", Command::Play, true, {"", ""}, false, "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
        {"no drawing", Command::Play, false, {":0", ""}, false, "drawing is not built in"},
        {"no drawing, no display", Command::Play, false, {"", ""}, false, "drawing is not built in"},
        {"asked for headless", Command::Headless, true, {":0", ""}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PlayMode mode = ChoosePlayMode(WithCommand(c.command), c.drawing, c.environment);
        EXPECT_EQ(mode.window, c.window);
        // Rows without a reason need an exact comparison: searching for an empty string succeeds
        // in any text and would prove nothing.
        if (std::string(c.reason).empty()) EXPECT_EQ(mode.reason, "");
        else EXPECT_NE(mode.reason.find(c.reason), std::string::npos) << mode.reason;
    }
}

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    // The old value is copied into a string before the change, because the pointer from getenv may
    // not survive setenv. A null value unsets the variable, and a variable that was not set is
    // saved as nullopt, distinct from an empty one.
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnvironment() {
        // Newest first, so a name set twice ends at its first value: going from A to B to C saves
        // A then B, and undoing restores B then A.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) setenv(it->first.c_str(), it->second->c_str(), 1);
            else unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class DesktopRunnerPlayTest : public ::testing::Test {
protected:
    DesktopRunnerPlayTest() {
        // The log's sinks and the generated root are static, shared by every test in the process,
        // so they are set afresh for each one.
        engine::Log::ClearSinks();
        engine::Resources::SetGeneratedRoot(TYCOON_GENERATED_DIR);
        options.resourcesDir = TYCOON_RESOURCES_DIR;
        options.saveDir = dir.string();
        options.frames = 5;
        std::filesystem::remove_all(dir);
    }
    ~DesktopRunnerPlayTest() override { std::filesystem::remove_all(dir); }

    // Named after the running test so that two tests never share a save folder. It is initialised
    // before the constructor body, which already uses it.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("tycoon-desktop-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    GameOptions options;  // Play: the window if it can be had
    ScopedEnvironment environment;
    std::ostringstream out;
};

TEST_F(DesktopRunnerPlayTest, WithoutADisplayThePlayRunSaysWhyOnceAndRunsHeadless) {
    environment.Set("DISPLAY", nullptr);
    environment.Set("WAYLAND_DISPLAY", nullptr);
    EXPECT_EQ(RunPlay(options, out), 0);
    const std::string text = out.str();
    const std::string why = DrawingBuiltIn() ? "no display" : "drawing is not built in";
    const auto line = text.find("tycoon: no window: " + why);
    ASSERT_NE(line, std::string::npos) << text;
    // The search resumes just past the first match, so a second explanation anywhere later in the
    // output fails the test.
    EXPECT_EQ(text.find("tycoon: no window:", line + 1), std::string::npos) << text;
    EXPECT_NE(text.find("; running headless\n"), std::string::npos) << text;
    EXPECT_LT(line, text.find("tycoon headless: 5 frames")) << text;
    EXPECT_NE(text.find("done after 5 frames"), std::string::npos) << text;
}

TEST_F(DesktopRunnerPlayTest, ADisplayThatCannotBeReachedFallsBackToHeadlessWithTheReason) {
    // A display number nobody serves, through the X11 driver, so no window can open.
    environment.Set("DISPLAY", ":97");
    // With DISPLAY set, the choice tested above would allow a window, so in a build with drawing
    // the reason has to come from trying to open it.
    environment.Set("WAYLAND_DISPLAY", nullptr);
    environment.Set("SDL_VIDEODRIVER", "x11");
    EXPECT_EQ(RunPlay(options, out), 0);
    const std::string text = out.str();
    const std::string why = DrawingBuiltIn() ? "cannot reach the display: " : "drawing is not built in";
    EXPECT_NE(text.find("tycoon: no window: " + why), std::string::npos) << text;
    EXPECT_NE(text.find("done after 5 frames"), std::string::npos) << text;
}

TEST_F(DesktopRunnerPlayTest, TheWindowPlaysRealFramesAndLeavesADurableSaveWhenItCloses) {
    // SDL's dummy driver: the whole window loop without a display or a real window.
    environment.Set("SDL_VIDEODRIVER", "dummy");
    // Agreed at an earlier start, so play begins after the platform's half-second start-up.
    options.frames = 90;
    options.privacyAgreed = true;
    // Called directly instead of through RunPlay, so a window that fails to open shows in
    // run.opened and is not hidden by a headless run.
    const WindowRun run = RunWindow(options, out);
    if (!DrawingBuiltIn()) {
        EXPECT_FALSE(run.opened);
        EXPECT_EQ(run.reason, kDrawingNotBuiltIn);
        EXPECT_FALSE(std::filesystem::exists(dir)) << "no game may start without a window";
        return;
    }
    ASSERT_TRUE(run.opened) << run.reason;
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(out.str().find("tycoon: saved and closed after 90 frames"), std::string::npos) << out.str();
    // The run is over and its store closed: what a new start would read is on disk.
    auto store = engine::KeyValueStore::Open(engine::DataDirectory::SaveFile(dir));
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->HasKey("SaveLastLoginTime"));
}

}  // namespace
}  // namespace app
