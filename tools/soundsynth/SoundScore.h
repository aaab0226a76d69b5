#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

/// A sound written as a small text score and rendered to 16-bit mono PCM.
///
/// One event per line, played one after another; "#" starts a remark:
///
///     tempo 0.12                  # the length of one beat in seconds (default 0.25)
///     wave square                 # sine, square, triangle, saw or noise (default sine)
///     gain 0.6                    # 0..1 (default 0.5)
///     note C5 1                   # a note name or a frequency in Hz, for a number of beats
///     slide 400 900 2             # a glide between two pitches over the beats
///     chord C4 E4 G4 2            # notes sounding together
///     rest 1
///
/// Every note gets a short attack and a release, so nothing clicks.
class SoundScore {
public:
    static constexpr int kSampleRate = 22050;

    /// Reads a score; false with `error` naming the line and what is wrong.
    bool Parse(const std::string& text, std::string& error);
    std::vector<std::int16_t> Render() const;

    /// A note name ("A4", "C#5", "Bb3") or a number as Hz; 0 when it is neither.
    static double Frequency(const std::string& token);
    /// The samples as a WAV file.
    static std::vector<std::uint8_t> Wav(const std::vector<std::int16_t>& samples);

private:
    enum class Wave { Sine, Square, Triangle, Saw, Noise };
    struct Event {
        std::vector<double> from;  // Hz per voice; empty for a rest
        std::vector<double> to;
        double seconds = 0;
        double gain = 0.5;
        Wave wave = Wave::Sine;
    };
    std::vector<Event> events_;
};

}  // namespace tools
