/*
 * Turns a sound name into a clip and plays it, on a source kept per name or on one belonging to a
 * given node. Both PlayerSoundName overloads ask ClipOf first and stop on null, so a muted or
 * unknown sound adds no audio source.
 */
#include "game/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "game/config/ConfigManager.h"
#include "game/config/Sound.h"
#include "game/sound/SystemManager.h"

namespace game {

const std::string* SoundManager::ClipOf(const std::string& soundName) const {
    if (!SystemManager::Instance().Sound()) return nullptr;
    const Sound* table = ConfigManager::GetConfig<Sound>();
    // An unknown name is logged by the table.
    const SoundInfo* info = table ? table->GetConfigInfoByKey(soundName) : nullptr;
    // Points into the config table rather than at a copy.
    return info ? &info->SoundAudioClip : nullptr;
}

void SoundManager::PlayerSoundName(const std::string& soundName, float volume) {
    const std::string* clip = ClipOf(soundName);
    if (!clip) return;
    // A new name gets an empty entry here, and a destroyed source also reads as null; either way a
    // fresh source is made.
    engine::AudioSource* source = audioSourceDict[soundName].Get();
    if (!source) {
        source = node()->AddComponent<engine::AudioSource>();
        audioSourceDict[soundName] = source;
    }
    PlayerSound(source, *clip, volume);
}

void SoundManager::PlayerSoundName(const std::string& soundName, engine::Node* target, float volume) {
    if (!target) return;
    const std::string* clip = ClipOf(soundName);
    if (!clip) return;
    PlayerSound(target->GetOrAddComponent<engine::AudioSource>(), *clip, volume);
}

void SoundManager::PlayerSound(engine::AudioSource* source, const std::string& clip, float volume) {
    if (!source) return;
    source->volume = volume;
    source->clip = clip;
    source->playOnAwake = false;
    Log("播放音效:" + clip);
    source->Play();
}

}  // namespace game
