/*
 * Enters both sound behaviours in the component registry under their class names; the music's
 * audio source is the one field registered with them.
 */
#include "game/sound/SoundComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/template/ComponentRegistry.h"
#include "game/sound/MainSound.h"
#include "game/sound/SoundManager.h"

namespace game {

void RegisterSoundComponents(engine::ComponentRegistry& registry) {
    registry.Register<SoundManager>("SoundManager").Base<BaseMonBehaviour>();
    registry.Register<MainSound>("MainSound").Base<BaseMonBehaviour>().Field("mAudioSource", &MainSound::mAudioSource);
}

}  // namespace game
