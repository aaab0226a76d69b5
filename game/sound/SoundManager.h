#pragma once

#include <map>
#include <string>

#include "engine/scene/Object.h"
#include "game/core/SingletonMonoBehavior.h"

namespace engine {
class AudioSource;
class Node;
}  // namespace engine

namespace game {

/// Plays the named sound effects of the Sound table while the sound switch is on.
/// Each name gets one audio source of its own on the manager's object, made the first
/// time the name plays, so a sound restarts itself rather than piling up.
class SoundManager : public SingletonMonoBehavior<SoundManager> {
public:
    std::map<std::string, engine::Weak<engine::AudioSource>> audioSourceDict;

    void PlayerSoundName(const std::string& soundName, float volume = 1);
    /// Plays on the target's audio source, adding one when it has none.
    void PlayerSoundName(const std::string& soundName, engine::Node* target, float volume = 1);
    void PlayerSound(engine::AudioSource* source, const std::string& clip, float volume = 1);

private:
    /// The clip of a playable sound: none while the switch is off or for an unknown name.
    const std::string* ClipOf(const std::string& soundName) const;
};

}  // namespace game
