/*
 * Reads a line-based text score into timed events, renders them to 16-bit mono samples and wraps
 * samples in a WAV header. Parsing fills the event list that rendering walks in order; the WAV
 * step needs just the samples it is given. Tempo, gain and wave are running settings copied into
 * each event, so a change affects the lines after it and not those before.
 */
#include "tools/soundsynth/SoundScore.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>

namespace tools {

namespace {

// The whole token must be a finite number: "0.5x", "nan" and an overflowing "1e999" are refused.
// value may be overwritten even when the result is false.
bool Number(const std::string& token, double& value) {
    if (token.empty()) return false;
    char* end = nullptr;
    value = std::strtod(token.c_str(), &end);
    return end && *end == '\0' && std::isfinite(value);
}

}  // namespace

// Takes a plain number as hertz, otherwise a note name with an octave from 0 to 9. 0 stands for an
// invalid token, which is why zero and negative numbers also give 0.
double SoundScore::Frequency(const std::string& token) {
    double hz = 0;
    if (Number(token, hz)) return hz > 0 ? hz : 0;
    // A letter's position is its semitone above C (C 0, E 4, F 5, B 11); the spaces hold the
    // places of the black keys and are rejected as matches.
    static const std::string names = "C D EF G A B";
    if (token.size() < 2) return 0;
    const std::size_t pos = names.find(static_cast<char>(std::toupper(static_cast<unsigned char>(token[0]))));
    if (pos == std::string::npos || names[pos] == ' ') return 0;
    int semitone = static_cast<int>(pos);
    std::size_t i = 1;
    // Looks at the second character alone, so "b4" is the note B and "bb4" is B flat.
    if (token[i] == '#') ++semitone, ++i;
    else if (token[i] == 'b') --semitone, ++i;
    double octave = 0;
    if (i >= token.size() || !Number(token.substr(i), octave) || octave < 0 || octave > 9) return 0;
    // "A4" gives (4 + 1) * 12 + 9 = 69, the 440 Hz reference; "Bb3" gives 48 + 10 = 58, about 233
    // Hz. A flat may cross the octave: "Cb4" is 59, the same as "B3".
    const int midi = static_cast<int>(octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Stops at the first bad line and puts its number in error. Events read before that line stay in
// the list, so check the result before rendering.
bool SoundScore::Parse(const std::string& text, std::string& error) {
    events_.clear();
    // beat is the length of one beat in seconds, so a larger tempo value plays slower: after
    // "tempo 0.5", 3 beats last 1.5 seconds.
    double beat = 0.25, gain = 0.5;
    Wave wave = Wave::Sine;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        auto fail = [&](const std::string& what) {
            error = where + what;
            return false;
        };
        double beats = 0;
        const std::string& op = w[0];
        if (op == "tempo" || op == "gain") {
            double v = 0;
            if (w.size() != 2 || !Number(w[1], v) || v <= 0 || (op == "gain" && v > 1))
                return fail(op + " needs one number" + (op == "gain" ? " in (0, 1]" : " above 0"));
            (op == "tempo" ? beat : gain) = v;
        } else if (op == "wave") {
            static const std::pair<const char*, Wave> kinds[] = {{"sine", Wave::Sine},
                                                                 {"square", Wave::Square},
                                                                 {"triangle", Wave::Triangle},
                                                                 {"saw", Wave::Saw},
                                                                 {"noise", Wave::Noise}};
            // The size test comes first so that w[1] is not read on a bare "wave", which then
            // matches nothing and gets the same error as an unknown kind.
            const auto* kind = std::find_if(std::begin(kinds), std::end(kinds),
                                            [&](const auto& k) { return w.size() == 2 && w[1] == k.first; });
            if (kind == std::end(kinds)) return fail("wave is one of sine, square, triangle, saw, noise");
            wave = kind->second;
        } else if (op == "rest") {
            if (w.size() != 2 || !Number(w[1], beats) || beats <= 0) return fail("rest needs a number of beats");
            // A rest has no pitches, so rendering adds no voices and writes zeros for its length.
            events_.push_back({{}, {}, beats * beat, gain, wave});
        } else if (op == "note" || op == "chord" || op == "slide") {
            // Three words are the least that hold the event, one pitch and the beats. The beats
            // come last so that a chord can list any number of pitches before them.
            if (w.size() < 3 || !Number(w.back(), beats) || beats <= 0)
                return fail(op + " ends with a number of beats");
            std::vector<double> pitches;
            for (std::size_t i = 1; i + 1 < w.size(); ++i) {
                const double hz = Frequency(w[i]);
                if (hz <= 0) return fail("\"" + w[i] + "\" is not a note or a frequency");
                pitches.push_back(hz);
            }
            if (op == "note" && pitches.size() != 1) return fail("note takes one pitch");
            if (op == "slide" && pitches.size() != 2) return fail("slide takes two pitches");
            // Rendering glides from the first list to the second and indexes both by the size of
            // the first, so they must be equally long. Equal lists hold the pitch steady; "slide
            // 200 400 1" becomes {200} and {400}.
            Event e{pitches, pitches, beats * beat, gain, wave};
            if (op == "slide") e = {{pitches[0]}, {pitches[1]}, beats * beat, gain, wave};
            events_.push_back(e);
        } else {
            return fail("unknown event \"" + op + "\"");
        }
    }
    // Settings alone leave the list empty and fail here; a single rest is enough to pass.
    if (events_.empty()) {
        error = "the score has no notes";
        return false;
    }
    return true;
}

std::vector<std::int16_t> SoundScore::Render() const {
    std::vector<std::int16_t> out;
    // The fixed seed makes the same events render to the same samples. The state runs on across
    // events, so successive noise notes differ.
    std::uint32_t noise = 22222;
    for (const Event& e : events_) {
        const int count = static_cast<int>(e.seconds * kSampleRate);
        // Length in samples of the fade at both ends: a hundredth of a second, or a quarter of a
        // shorter note. The minimum of 1 keeps the divisions below valid.
        const int edge = std::max(1, std::min(count / 4, kSampleRate / 100));
        std::vector<double> phase(e.from.size(), 0.0);
        for (int i = 0; i < count; ++i) {
            double sample = 0;
            // Runs from 0 at the first sample to 1 at the last; a one-sample event stays at 0
            // instead of dividing by zero.
            const double t = static_cast<double>(i) / std::max(1, count - 1);
            for (std::size_t v = 0; v < e.from.size(); ++v) {
                const double hz = e.from[v] + (e.to[v] - e.from[v]) * t;
                // Phase is counted in cycles and advanced by the current pitch, which keeps a
                // slide continuous. Multiplying the gliding pitch by elapsed time would make a 200
                // to 400 Hz slide end near 600.
                phase[v] = std::fmod(phase[v] + hz / kSampleRate, 1.0);
                const double p = phase[v];
                switch (e.wave) {
                    case Wave::Sine: sample += std::sin(2 * std::numbers::pi * p); break;
                    case Wave::Square: sample += p < 0.5 ? 0.6 : -0.6; break;
                    case Wave::Triangle: sample += 4 * std::abs(p - 0.5) - 1; break;
                    case Wave::Saw: sample += 2 * p - 1; break;
                    case Wave::Noise:
                        // Unsigned arithmetic wraps by definition. The 15 bits taken give 0 to
                        // 32767, scaled to -1 up to just below 1.
                        noise = noise * 1103515245u + 12345u;
                        sample += static_cast<double>((noise >> 16) & 0x7fff) / 16384.0 - 1;
                        break;
                }
            }
            // Averaging keeps a chord within the range of one voice; a rest has nothing to divide
            // by.
            if (!e.from.empty()) sample /= static_cast<double>(e.from.size());
            // A short attack and a release that fades to the end of the note.
            const double attack = std::min(1.0, static_cast<double>(i) / edge);
            // Falls steadily from 1 to 0.3; the end ramp below takes the remainder down to 1 /
            // edge at the last sample.
            const double release = 1.0 - 0.7 * t;
            const double end = std::min(1.0, static_cast<double>(count - i) / edge);
            const double value = sample * e.gain * attack * release * end;
            // Full scale is 32000, inside the 16-bit limit of 32767, so 0.5 becomes 16000.
            out.push_back(static_cast<std::int16_t>(std::clamp(value, -1.0, 1.0) * 32000));
        }
    }
    return out;
}

std::vector<std::uint8_t> SoundScore::Wav(const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> out;
    out.reserve(44 + samples.size() * 2);
    // Writes the lowest byte first, as WAV requires, whatever the byte order of the host.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    tag("RIFF");
    // Counts what follows this field: 100 samples make 200 data bytes, a value of 236 and a file
    // of 244 bytes.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    // Length of the format fields from here to the data tag: 2 + 2 + 4 + 4 + 2 + 2.
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kSampleRate);
    // Bytes per second, then bytes per sample frame, then bits per sample; all three must change
    // together with the sample type or channel count.
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    // The cast keeps the two's complement bits, so -1 is written as FF FF.
    for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace tools
