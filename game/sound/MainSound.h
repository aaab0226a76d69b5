#pragma once

#include "game/core/BaseMonBehaviour.h"

namespace engine {
class AudioSource;
}

namespace game {

/// The background music: the audio source on its object plays, looping, while the
/// sound switch is on. The source's loop flag tells whether the music is running.
class MainSound : public BaseMonBehaviour {
public:
    engine::AudioSource* mAudioSource = nullptr;

    void Start() override;
    void OnSoundChange();
};

}  // namespace game
