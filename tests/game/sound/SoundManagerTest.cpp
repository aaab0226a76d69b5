/*
 * Checks sound effects, music and vibration against the player's switches, using a silent output
 * that records plays and stops. SoundManager finds a name's clip in the sound table and plays it
 * on a source of its own node or on that of a given target. MainSound instead drives the source
 * beside it on its node. Both follow the sound switch in SystemManager, which also gates the
 * vibration callback.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "game/economy/EconomyTest.h"
#include "game/sound/MainSound.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SystemManager.h"

namespace game {
namespace {

// The sound table of two rows over a resources folder that holds their clips.
class SoundManagerTest : public test::EconomyTest {
protected:
    // The old root is captured in the initializer list, before the body redirects the shared
    // resources root, so the destructor can restore it for later tests.
    SoundManagerTest() : previousRoot(engine::Resources::Root()) {
        resources.Write("Sound.json", R"({"type": "Sound", "records": [
            {"SoundName": "Click", "SoundAudioClip": "Audio/Click"},
            {"SoundName": "Coin", "SoundAudioClip": "Audio/Coin"}]})");
        std::filesystem::create_directories(resources.dir() / "Audio");
        // "Music" gets a file but no table row, because the music test sets its clip path on the
        // source directly.
        for (const char* clip : {"Click", "Coin", "Music"})
            std::ofstream(resources.dir() / "Audio" / (std::string(clip) + ".wav")) << "RIFF";
        engine::Resources::SetRoot(resources.dir());
        ConfigManager::Instance().LoadConfig();
        audio = new engine::SilentAudioOutput;
        // The engine takes ownership of the output; the raw pointer stays behind only for reading
        // what was recorded.
        engine->SetAudio(std::unique_ptr<engine::AudioOutput>(audio));
        sounds = SoundManager::Instance();
    }
    ~SoundManagerTest() override { engine::Resources::SetRoot(previousRoot); }

    std::size_t SourcesOnManager() const { return sounds->node()->GetComponents<engine::AudioSource>().size(); }

    std::filesystem::path previousRoot;
    engine::SilentAudioOutput* audio = nullptr;
    SoundManager* sounds = nullptr;
};

TEST_F(SoundManagerTest, ANewPlayerHasSoundAndVibrationOn) {
    EXPECT_TRUE(SystemManager::Instance().Sound());
    EXPECT_TRUE(SystemManager::Instance().Vibration());
    EXPECT_TRUE(log->Contains("SystemManager init"));
}

TEST_F(SoundManagerTest, ANamedSoundPlaysItsClipOnOneSourcePerName) {
    sounds->PlayerSoundName("Click", 0.5f);
    sounds->PlayerSoundName("Click");
    sounds->PlayerSoundName("Coin");
    ASSERT_EQ(audio->plays().size(), 3u);
    EXPECT_EQ(audio->plays()[0].file.filename(), "Click.wav");
    EXPECT_FLOAT_EQ(audio->plays()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(audio->plays()[1].volume, 1.0f) << "the volume defaults to 1";
    EXPECT_EQ(audio->plays()[2].file.filename(), "Coin.wav");
    // Three plays leave two sources, one for "Click" and one for "Coin", because the second
    // "Click" reuses the first one's source.
    EXPECT_EQ(SourcesOnManager(), 2u);
    EXPECT_EQ(audio->stopCount(), 1) << "a name's second play restarts its own source";
    EXPECT_TRUE(log->Contains("播放音效:Audio/Click"));
}

// Covers both overloads: neither the manager's node nor the target may gain a source while the
// switch is off.
TEST_F(SoundManagerTest, WithTheSwitchOffNothingPlaysAndNoSourceIsMade) {
    SystemManager::Instance().SetSound(false);
    sounds->PlayerSoundName("Click");
    engine::Node* target = engine::Node::Create("target");
    sounds->PlayerSoundName("Click", target);
    EXPECT_TRUE(audio->plays().empty());
    EXPECT_EQ(SourcesOnManager(), 0u);
    EXPECT_EQ(target->GetComponent<engine::AudioSource>(), nullptr);
}

TEST_F(SoundManagerTest, AnUnknownNamePlaysNothing) {
    sounds->PlayerSoundName("Trumpet");
    EXPECT_TRUE(audio->plays().empty());
    EXPECT_EQ(SourcesOnManager(), 0u);
}

TEST_F(SoundManagerTest, ATargetPlaysOnItsOwnSourceAddedWhenMissing) {
    engine::Node* target = engine::Node::Create("target");
    sounds->PlayerSoundName("Coin", target, 0.25f);
    auto* source = target->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip, "Audio/Coin");
    EXPECT_TRUE(source->isPlaying());
    sounds->PlayerSoundName("Click", target);
    // Unlike the manager's node, which holds a source per name, a target keeps a single one:
    // "Click" takes over the source that played "Coin".
    EXPECT_EQ(target->GetComponents<engine::AudioSource>().size(), 1u);
    EXPECT_EQ(SourcesOnManager(), 0u);
}

TEST_F(SoundManagerTest, TheMusicStopsOnceWhenTurnedOffAndStartsAgainFromTheTop) {
    engine::Node* node = engine::Node::Create("music");
    auto* source = node->AddComponent<engine::AudioSource>();
    source->clip = "Audio/Music";
    auto* music = node->AddComponent<MainSound>();
    engine->Step(0.02f);
    ASSERT_EQ(music->mAudioSource, source);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop);
    ASSERT_EQ(audio->PlayCount("Music"), 1);

    SystemManager::Instance().SetSound(false);
    // Repeating a switch value must change nothing. A second stop would raise the stop count to 2,
    // and a second start further down would raise the play count to 3.
    SystemManager::Instance().SetSound(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio->stopCount(), 1);
    SystemManager::Instance().SetSound(true);
    SystemManager::Instance().SetSound(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(audio->PlayCount("Music"), 2) << "one new start, from the beginning of the clip";
}

TEST_F(SoundManagerTest, VibrationFollowsItsSwitch) {
    int pulses = 0;
    SystemManager& system = SystemManager::Instance();
    system.SetVibrator([&pulses] { ++pulses; });
    system.PlayVibrate();
    system.PlayButtonVibrate();
    EXPECT_EQ(pulses, 2);
    system.SetVibration(false);
    system.PlayVibrate();
    // Still 2, the two pulses from before the switch went off, so the last call never reached the
    // callback.
    EXPECT_EQ(pulses, 2);
}

TEST_F(SoundManagerTest, TheSwitchesAreSavedAcrossARestart) {
    UseStoreFile();
    SystemManager::Instance().SetSound(false);
    SystemManager::Instance().SetVibration(false);
    Restart();
    // Both switches start out on for a new player, so reading them as off after the restart shows
    // that the stored values were loaded.
    EXPECT_FALSE(SystemManager::Instance().Sound());
    EXPECT_FALSE(SystemManager::Instance().Vibration());
}

}  // namespace
}  // namespace game
