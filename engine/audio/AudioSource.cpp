/*
 * Plays one clip at a time by turning its name into a resource file and holding the voice the
 * audio output returns, where a negative voice means none.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"

namespace engine {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDestroy() { Stop(); }

// "Audio/Button" becomes "Audio/Button.wav", but "Audio/v1.2" stays as it is, because ".2" counts
// as an extension.
std::string AudioSource::ClipResourceName(const std::string& name) {
    return std::filesystem::path(name).has_extension() ? name : name + ".wav";
}

std::optional<std::filesystem::path> AudioSource::ResolveClip(const std::string& name) const {
    auto file = name.empty() ? std::nullopt : Resources::Resolve(ClipResourceName(name));
    if (!file && engine().audio().FirstMissing(name))
        Log::Error("sound file not found: \"" + name + "\" (looked for " + ClipResourceName(name) +
                   "); it stays silent");
    return file;
}

void AudioSource::Play() {
    // Stopping first leaves the voice at -1, so an unresolved clip ends in silence, not with the
    // old sound running.
    Stop();
    if (auto file = ResolveClip(clip)) voice_ = engine().audio().Play(*file, volume, loop);
}

void AudioSource::Stop() {
    if (voice_ < 0) return;
    engine().audio().Stop(voice_);
    voice_ = -1;
}

bool AudioSource::isPlaying() const { return voice_ >= 0 && engine().audio().IsPlaying(voice_); }

}  // namespace engine
