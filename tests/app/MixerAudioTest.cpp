// The window's sound opens on a thread of its own while the window is made, so it can
// leave what it would log to its caller; without a notice it logs as before.
#ifdef TYCOON_HAS_SDL
#include "app/desktop/MixerAudio.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/log/Log.h"

namespace app {
namespace {

class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        if (driver) previousDriver_ = driver;
        engine::Log::AddSink(log);
    }
    void TearDown() override {
        engine::Log::RemoveSink(log);
        if (previousDriver_) setenv("SDL_AUDIODRIVER", previousDriver_->c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }
    std::shared_ptr<engine::MemoryLogSink> log = std::make_shared<engine::MemoryLogSink>();

private:
    std::optional<std::string> previousDriver_;
};

TEST_F(MixerAudioTest, WithANoticeWhyTheGameIsSilentIsLeftThereAndNotLogged) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioNotice notice;
    EXPECT_EQ(OpenMixerAudio(&notice), nullptr);
    EXPECT_TRUE(log->lines().empty());
    EXPECT_NE(notice.text.find("silent"), std::string::npos) << notice.text;
}

TEST_F(MixerAudioTest, WithoutANoticeWhyTheGameIsSilentIsLogged) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(OpenMixerAudio(), nullptr);
    EXPECT_TRUE(log->Contains("silent"));
}

TEST_F(MixerAudioTest, ADeviceThatOpensLeavesNothingToTell) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioNotice notice;
    std::unique_ptr<engine::AudioOutput> audio = OpenMixerAudio(&notice);
    EXPECT_TRUE(log->lines().empty());
    // A build without the mixer says so instead of opening.
    if (audio) EXPECT_EQ(notice.text, "");
    else EXPECT_EQ(notice.text, "this build has no mixer, so the window is silent");
}

}  // namespace
}  // namespace app
#endif
