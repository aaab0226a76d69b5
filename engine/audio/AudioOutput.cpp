/*
 * Keeps sound requests on record instead of sounding them, with a set of voices that counts as
 * playing until stopped.
 */
#include "engine/audio/AudioOutput.h"

namespace engine {

int SilentAudioOutput::Play(const std::filesystem::path& file, float volume, bool loop) {
    plays_.push_back({file, volume, loop});
    // The id is the record's one-based position: the first play is voice 1.
    const int voice = static_cast<int>(plays_.size());
    playing_.insert(voice);
    return voice;
}

void SilentAudioOutput::Stop(int voice) {
    if (playing_.erase(voice) > 0) ++stops_;
}

bool SilentAudioOutput::IsPlaying(int voice) const { return playing_.count(voice) > 0; }

int SilentAudioOutput::PlayCount(const std::string& stem) const {
    int count = 0;
    for (const PlayRecord& play : plays_)
        if (play.file.stem() == stem) ++count;
    return count;
}

}  // namespace engine
