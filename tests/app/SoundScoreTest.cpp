/*
 * Checks SoundScore stage by stage: pitch names become frequencies, score text is parsed, parsed
 * events are rendered to samples, and samples are packed into WAV bytes. Render works on what
 * Parse stored in the same object, so the rendering test insists on a successful Parse first. A
 * failed Parse returns false and leaves its reason in the error string.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/soundsynth/SoundScore.h"

namespace tools {
namespace {

TEST(SoundScoreTest, NotesNameTheirPitch) {
    EXPECT_DOUBLE_EQ(SoundScore::Frequency("A4"), 440.0);
    EXPECT_NEAR(SoundScore::Frequency("C4"), 261.626, 0.001);
    EXPECT_NEAR(SoundScore::Frequency("C#4"), SoundScore::Frequency("Db4"), 1e-9);
    EXPECT_DOUBLE_EQ(SoundScore::Frequency("A5"), 880.0);
    EXPECT_DOUBLE_EQ(SoundScore::Frequency("300"), 300.0);
    // Bad names yield exactly 0.0, so zero is the failure value and no pitch.
    for (const char* bad : {"H4", "A", "", "-5", "A10", "Ax"}) EXPECT_EQ(SoundScore::Frequency(bad), 0.0) << bad;
}

TEST(SoundScoreTest, AScoreRendersItsBeatsAtTheTempo) {
    SoundScore score;
    std::string error;
    ASSERT_TRUE(score.Parse("tempo 0.1\nnote A4 2 # two beats\nrest 1\nchord C4 E4 1\n", error)) << error;
    const auto samples = score.Render();
    // Each event is cut to whole samples before adding: two beats of 0.1 s, then one each for rest
    // and chord.
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(0.2 * SoundScore::kSampleRate) +
                                  static_cast<std::size_t>(0.1 * SoundScore::kSampleRate) * 2);
    int loud = 0;
    // These bounds fit 2205 samples a beat, 0.1 s at 22050 a second; another rate needs new ones.
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (samples[i] != 0 && i >= 4410 && i < 6615) ++loud;
    EXPECT_EQ(loud, 0) << "the rest is silent";
    EXPECT_EQ(samples.front(), 0) << "a note starts from silence, so it does not click";
}

TEST(SoundScoreTest, AWrongLineIsNamed) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {{"note A4 1\nnote Q4 1", "line 2: \"Q4\" is not a note or a frequency"},
                 {"tempo 0", "line 1: tempo needs one number above 0"},
                 {"gain 2", "line 1: gain needs one number in (0, 1]"},
                 {"wave organ", "line 1: wave is one of"},
                 {"slide 100 1", "line 1: slide takes two pitches"},
                 {"boom", "line 1: unknown event \"boom\""},
                 {"# nothing\n", "the score has no notes"}};
    for (const auto& c : cases) {
        SoundScore score;
        std::string error;
        EXPECT_FALSE(score.Parse(c.text, error)) << c.text;
        // Searching back from position 0 matches only a prefix.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

TEST(SoundScoreTest, TheWavHeaderDescribesMonoSixteenBitSamples) {
    const auto wav = SoundScore::Wav({1, -1, 2});
    ASSERT_EQ(wav.size(), 44u + 6u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    EXPECT_EQ(wav[22], 1) << "one channel";
    EXPECT_EQ(wav[34], 16) << "bits per sample";
    EXPECT_EQ(wav[40], 6) << "data bytes";
    EXPECT_EQ(wav[44], 1);
    // Second sample, -1, is ff ff.
    EXPECT_EQ(wav[46], 0xff);
}

}  // namespace
}  // namespace tools
