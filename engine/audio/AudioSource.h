#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {

/// Plays one sound clip at a time through the engine's audio output.
///
/// A clip is named as a resource ("Audio/Button"); without an extension ".wav" is
/// added. A clip whose file does not resolve is logged once per engine and then
/// skipped quietly, so a missing sound never stops play.
class AudioSource : public Behaviour {
public:
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    void Awake() override;
    void OnDestroy() override;

    /// Starts the clip from its beginning, stopping what this source played before.
    void Play();
    void Stop();
    /// Whether this source's last voice is still sounding.
    bool isPlaying() const;

    /// The file a clip name stands for; none (logged once per engine) when it does not resolve.
    std::optional<std::filesystem::path> ResolveClip(const std::string& name) const;
    /// The resource name of a clip's file: ".wav" added when it has no extension.
    static std::string ClipResourceName(const std::string& name);

private:
    int voice_ = -1;
};

}  // namespace engine
