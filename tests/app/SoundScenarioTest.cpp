/*
 * Checks sound and vibration by what was asked of the output, since a headless run makes no noise.
 * Buttons are pressed through script lines, and the plays recorded by the engine are counted
 * before and after. The saved switches must govern both music and clicks, also across a restart. A
 * last fixture takes two sound files away and expects the game to play on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/support/ScriptedScenarioTest.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldManager.h"
#include "game/sound/MainSound.h"
#include "game/sound/SystemManager.h"
#include "game/startup/GameManager.h"
#include "game/ui/UI.h"
#include "game/ui/windows/UISetting.h"
#include "publisher/platform/PlatformManager.h"
#include "publisher/support/TestAdapter.h"

namespace app {
namespace {

// The music and the click sounds through the real start-up: silent headless, but every
// sound the game starts is on record in the engine's audio output.
class SoundScenarioTest : public test::ScriptedScenarioTest {
protected:
    engine::SilentAudioOutput& Audio() {
        auto* audio = dynamic_cast<engine::SilentAudioOutput*>(&game->engine().audio());
        EXPECT_NE(audio, nullptr) << "headless plays through the recording output";
        static engine::SilentAudioOutput none;
        return audio ? *audio : none;
    }

    // Searched anew on each call, because a restart replaces the engine and its objects. Null when
    // there is no music object.
    engine::AudioSource* Music() {
        game::MainSound* music = game->engine().FindObjectOfType<game::MainSound>();
        return music ? music->mAudioSource : nullptr;
    }

    // Toggles the switch rather than setting it, so the caller must know its present state. The
    // window is closed again, and the half seconds give it time to open and close.
    void PressSoundSwitch() {
        ASSERT_TRUE(Line("press btnSetting")) << out.str();
        game->Advance(0.5);
        ASSERT_TRUE(Line("press btnSound")) << out.str();
        ASSERT_TRUE(Line("press btnClose")) << out.str();
        game->Advance(0.5);
    }
};

TEST_F(SoundScenarioTest, TheMusicFollowsTheSavedSwitchAcrossARestart) {
    PlayToBattle();
    ASSERT_NE(Music(), nullptr);
    EXPECT_TRUE(Music()->isPlaying());
    // PlayCount counts starts, not whether something is playing now, which is why it stays at 1
    // after the music stops below.
    EXPECT_EQ(Audio().PlayCount("Music"), 1);
    ASSERT_TRUE(Audio().plays().front().loop) << "the music loops";

    PressSoundSwitch();
    EXPECT_FALSE(game::SystemManager::Instance().Sound());
    EXPECT_FALSE(Music()->isPlaying());
    EXPECT_EQ(Audio().PlayCount("Music"), 1);

    // The new engine begins with an empty record, so the 0 below counts this run only.
    ASSERT_TRUE(Line("restart")) << out.str();
    PlayToBattle();
    EXPECT_FALSE(game::SystemManager::Instance().Sound());
    EXPECT_EQ(Audio().PlayCount("Music"), 0) << "a player who turned sound off hears no music after a restart";
    EXPECT_FALSE(Music()->isPlaying());

    PressSoundSwitch();
    EXPECT_TRUE(game::SystemManager::Instance().Sound());
    EXPECT_TRUE(Music()->isPlaying());
    // The first start in this run: turning the switch on must begin music that start-up left
    // silent.
    EXPECT_EQ(Audio().PlayCount("Music"), 1);
}

// A vibrating button of the main screen reaches the platform's short vibration, and
// only while the saved switch is on.
TEST_F(SoundScenarioTest, AVibratingButtonVibratesThroughThePlatformWhileTheSwitchIsOn) {
    PlayToBattle();
    // Installed after start-up, so it takes over from the adapter the game began with and records
    // just the vibrations from here on.
    auto& adapter = publisher::test::InstallTestAdapter(*publisher::PlatformManager::Instance());
    ASSERT_TRUE(game::SystemManager::Instance().Vibration());
    ASSERT_TRUE(Line("press btnTask")) << out.str();
    ASSERT_EQ(adapter.vibrations.size(), 1u);
    EXPECT_EQ(adapter.vibrations.front(), "light");
    // Closes the window opened by the first press, so that the same button can be pressed again.
    ASSERT_TRUE(Line("press btnClose")) << out.str();
    game->Advance(0.5);
    // Set directly on the manager, so this test does not depend on the settings window.
    game::SystemManager::Instance().SetVibration(false);
    ASSERT_TRUE(Line("press btnTask")) << out.str();
    EXPECT_EQ(adapter.vibrations.size(), 1u) << "no vibration with the switch off";
}

TEST_F(SoundScenarioTest, ButtonsClickOnlyWhileTheSoundIsOn) {
    PlayToBattle();
    // A baseline, so clicks made on the way to the battle state do not matter.
    const int clicks = Audio().PlayCount("Button");
    ASSERT_TRUE(Line("press btnSetting")) << out.str();
    game->Advance(0.5);
    EXPECT_EQ(Audio().PlayCount("Button"), clicks + 1) << "the settings button clicks";
    ASSERT_TRUE(Line("press btnSound")) << out.str();  // now off
    // Counted after the switch was pressed, which leaves open whether that press itself clicks.
    const int afterOff = Audio().PlayCount("Button");
    ASSERT_TRUE(Line("press btnClose")) << out.str();
    game->Advance(0.5);
    ASSERT_TRUE(Line("press btnSetting")) << out.str();
    game->Advance(0.5);
    EXPECT_EQ(Audio().PlayCount("Button"), afterOff) << "no click while the sound is off";
    auto* setting = game::UI::Instance()->GetShowForm<game::UISetting>();
    ASSERT_NE(setting, nullptr);
    EXPECT_TRUE(setting->mOff->activeSelf());
    EXPECT_FALSE(setting->mOn->activeSelf());
}

// The build's generated data without some of its sounds, for one test.
class MissingSoundScenarioTest : public SoundScenarioTest {
protected:
    // Works on a full copy so that the build's own data stays whole for other tests. The old root
    // is remembered before it is changed, and the new one is set only once the copy is complete
    // and the two files are gone.
    MissingSoundScenarioTest() : previous_(engine::Resources::GeneratedRoot()) {
        // A sibling of the save folder named after it: "x" gets "x-generated".
        copy_ = saveDir.parent_path() / (saveDir.filename().string() + "-generated");
        std::filesystem::remove_all(copy_);
        std::filesystem::copy(previous_, copy_, std::filesystem::copy_options::recursive);
        std::filesystem::remove(copy_ / "Audio" / "Button.wav");
        std::filesystem::remove(copy_ / "Audio" / "Music.wav");
        engine::Resources::SetGeneratedRoot(copy_);
    }
    // The root is static and would outlast this test, so it is put back, and before the copy is
    // deleted, so that it never points to a removed folder.
    ~MissingSoundScenarioTest() override {
        engine::Resources::SetGeneratedRoot(previous_);
        std::filesystem::remove_all(copy_);
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path copy_;
};

TEST_F(MissingSoundScenarioTest, AMissingSoundFileIsLoggedOnceAndPlayGoesOn) {
    // Shows that the rest of the data was copied; otherwise the missing sounds could come from a
    // wrong root.
    ASSERT_TRUE(std::filesystem::exists(engine::Resources::GeneratedRoot() / "Sheets"));
    PlayToBattle();
    EXPECT_FALSE(Music()->isPlaying());
    // Three rounds of two presses ask for the missing click repeatedly, yet the log below may hold
    // one line for it.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Line("press btnSetting")) << out.str();
        game->Advance(0.5);
        ASSERT_TRUE(Line("press btnClose")) << out.str();
        game->Advance(0.5);
    }
    EXPECT_EQ(Audio().PlayCount("Button"), 0);
    EXPECT_EQ(log->Count("sound file not found: \"Audio/Button\""), 1);
    EXPECT_EQ(log->Count("sound file not found: \"Audio/Music\""), 1);
    // The first factory opens and pays, as in the first-factory walk.
    for (const char* line : {"tap 180 1135", "press btnOK", "wait 1", "press btnClose", "wait 10"})
        ASSERT_TRUE(Line(line)) << out.str();
    const double gold = 0;
    EXPECT_GT(game::PlayerManager::Instance().Gold(), gold) << "the factory pays as ever";
}

}  // namespace
}  // namespace app
