/*
 * Plays sound files through SDL_mixer, or leaves the game silent in a build without it.
 * OpenMixerAudio starts SDL's audio and then the mixer, and returns null with a message when
 * either fails. On success the returned object takes over both and closes them when destroyed. Its
 * Play hands out voice ids, which Stop and IsPlaying check against the channel's latest one.
 */
#include "app/desktop/MixerAudio.h"

#include <string>
#include <utility>

#include "engine/log/Log.h"

#ifdef TYCOON_HAS_MIXER
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>
#endif

namespace app {

namespace {
// Logs `text` now, or leaves it in `notice` for the caller to log.
void Tell(AudioNotice* notice, engine::LogLevel level, std::string text) {
    if (notice) *notice = {level, std::move(text)};
    else engine::Log::Write(level, text);
}
}  // namespace

#ifdef TYCOON_HAS_MIXER
namespace {

// Also the base of the voice ids: the remainder after dividing by it is the channel, so the mixer
// must not be given more channels than this.
constexpr int kChannels = 16;

// Voices are mixer channels; a channel's voice id changes each time it is reused, so a
// stale id never stops a newer sound.
class MixerAudio : public engine::AudioOutput {
public:
    // The order matters: channels stop before their chunks are freed, and chunks are freed while
    // the mixer is still open.
    ~MixerAudio() override {
        Mix_HaltChannel(-1);
        for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Play(const std::filesystem::path& file, float volume, bool loop) override {
        Mix_Chunk* chunk = Load(file);
        if (!chunk) return -1;
        // Channel -1 asks for any free one, so this fails when all are busy. A loop count of -1
        // repeats without end, 0 plays once.
        const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) return -1;
        // A channel keeps its volume between sounds, so it is set on each play.
        Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
        // The first sound, on channel 0, gets 1 * 16 + 0 = 16; a second on channel 3 gets 35, and
        // 35 % 16 leads back to 3.
        const int voice = ++lastVoice_ * kChannels + channel;
        voiceOfChannel_[channel] = voice;
        return voice;
    }

    void Stop(int voice) override {
        if (Owns(voice)) Mix_HaltChannel(voice % kChannels);
    }

    bool IsPlaying(int voice) const override { return Owns(voice) && Mix_Playing(voice % kChannels) != 0; }

private:
    bool Owns(int voice) const {
        if (voice < 0) return false;
        auto it = voiceOfChannel_.find(voice % kChannels);
        return it != voiceOfChannel_.end() && it->second == voice;
    }

    Mix_Chunk* Load(const std::filesystem::path& file) {
        const std::string key = file.string();
        if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
        Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
        if (!chunk) engine::Log::Error("sound file " + key + " cannot be read: " + Mix_GetError());
        // A failed load is stored as null too, so a bad file is read and logged once.
        chunks_[key] = chunk;
        return chunk;
    }

    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, int> voiceOfChannel_;
    int lastVoice_ = 0;
};

}  // namespace

std::unique_ptr<engine::AudioOutput> OpenMixerAudio(AudioNotice* notice) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Tell(notice, engine::LogLevel::Warning,
             std::string("no audio device, so the game is silent: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
        Tell(notice, engine::LogLevel::Warning,
             std::string("the mixer does not open, so the game is silent: ") + Mix_GetError());
        // No MixerAudio exists yet to undo the audio start.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::make_unique<MixerAudio>();
}

#else

std::unique_ptr<engine::AudioOutput> OpenMixerAudio(AudioNotice* notice) {
    Tell(notice, engine::LogLevel::Info, "this build has no mixer, so the window is silent");
    return nullptr;
}

#endif

}  // namespace app
