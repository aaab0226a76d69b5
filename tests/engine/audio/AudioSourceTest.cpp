/*
 * Plays clips through an AudioSource into a silent output that records the calls, and checks what
 * was started, stopped and logged. The fixture builds a small resource folder with one sound and
 * makes it the resource root before any source plays.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() : previousRoot_(Resources::Root()) {
        // The running test's name is part of the path, so different tests do not write into or
        // delete one another's folder.
        dir_ = std::filesystem::temp_directory_path() /
               ("tycoon-audio-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_ / "Audio");
        // Four bytes are enough, since the silent output is only asked which file it was given.
        std::ofstream(dir_ / "Audio" / "Ping.wav") << "RIFF";
        Resources::SetRoot(dir_);
        Log::ClearSinks();
        Log::AddSink(log);
        // The engine takes ownership in the next line; this plain pointer is kept to read the
        // recorded plays and is valid while the engine holds the output.
        audio = new SilentAudioOutput;
        engine.SetAudio(std::unique_ptr<AudioOutput>(audio));
        source = Node::Create(engine, "speaker")->AddComponent<AudioSource>();
    }
    // The root is process-wide, so it goes back to its earlier value before the folder behind it
    // is deleted.
    ~AudioSourceTest() override {
        Log::ClearSinks();
        Resources::SetRoot(previousRoot_);
        std::filesystem::remove_all(dir_);
    }

    std::shared_ptr<MemoryLogSink> log = std::make_shared<MemoryLogSink>();
    Engine engine;
    SilentAudioOutput* audio = nullptr;
    AudioSource* source = nullptr;

private:
    std::filesystem::path previousRoot_;
    std::filesystem::path dir_;
};

TEST_F(AudioSourceTest, AClipPlaysItsWavFileAndStops) {
    source->clip = "Audio/Ping";
    source->volume = 0.3f;
    source->Play();
    ASSERT_EQ(audio->plays().size(), 1u);
    EXPECT_EQ(audio->plays()[0].file.filename(), "Ping.wav");
    EXPECT_FLOAT_EQ(audio->plays()[0].volume, 0.3f);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio->stopCount(), 1);
}

TEST_F(AudioSourceTest, AMissingClipIsLoggedOnceAndStaysSilent) {
    source->clip = "Audio/Gone";
    for (int i = 0; i < 3; ++i) source->Play();
    AudioSource* other = Node::Create(engine, "other")->AddComponent<AudioSource>();
    other->clip = "Audio/Gone";
    other->Play();
    EXPECT_TRUE(audio->plays().empty());
    EXPECT_FALSE(source->isPlaying());
    // Four attempts by two sources leave one line, so the report is kept per clip name and not per
    // source.
    EXPECT_EQ(log->Count("sound file not found: \"Audio/Gone\""), 1u);
}

TEST_F(AudioSourceTest, ANameOutsideTheResourcesNeverPlays) {
    source->clip = "../Audio/Ping";
    source->Play();
    EXPECT_TRUE(audio->plays().empty());
}

TEST_F(AudioSourceTest, DestroyingASourceStopsItsSound) {
    source->clip = "Audio/Ping";
    source->loop = true;
    source->Play();
    ASSERT_TRUE(audio->plays()[0].loop);
    Node::Destroy(source->node());
    // The sound loops and would not end by itself, so the stop has to come from destroying the
    // node.
    EXPECT_EQ(audio->stopCount(), 1);
}

}  // namespace
}  // namespace engine
