// soundsynth SCORE OUT.wav: renders a text score (see SoundScore.h) to a WAV file.
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/soundsynth/SoundScore.h"

// Exits with 2 for a wrong argument count, 1 when reading, parsing or writing fails.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: soundsynth SCORE OUT.wav\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "soundsynth: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream text;
    // An empty file sets failbit on text, but str() still yields an empty string for Parse.
    text << in.rdbuf();
    tools::SoundScore score;
    std::string error;
    if (!score.Parse(text.str(), error)) {
        std::cerr << "soundsynth: " << argv[1] << ": " << error << "\n";
        return 1;
    }
    const auto wav = tools::SoundScore::Wav(score.Render());
    // Opened only after parsing succeeds, so a bad score leaves an existing output file untouched.
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    // Also catches a failed open, since the stream stays failed through write.
    if (!out) {
        std::cerr << "soundsynth: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
