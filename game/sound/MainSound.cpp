#include "game/sound/MainSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "game/core/EventManager.h"
#include "game/sound/SystemManager.h"

namespace game {

void MainSound::Start() {
    mAudioSource = GetComponent<engine::AudioSource>();
    if (!mAudioSource) {
        ErrLog("no audio source for the music");
        return;
    }
    // For the life of the process, as the music object lives as long; the weak
    // reference keeps a destroyed one from being called.
    engine::Weak<MainSound> self(this);
    RegisterPermanentEvent(EventEnum::Sound, EventHandler<>(this, [self] {
                               if (MainSound* music = self.Get()) music->OnSoundChange();
                           }));
    OnSoundChange();
}

void MainSound::OnSoundChange() {
    if (!mAudioSource) return;
    const bool on = SystemManager::Instance().Sound();
    if (on && !mAudioSource->loop) {
        mAudioSource->loop = true;
        mAudioSource->Play();
    } else if (!on && mAudioSource->loop) {
        mAudioSource->Stop();
        mAudioSource->loop = false;
    }
}

}  // namespace game
