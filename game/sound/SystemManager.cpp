/*
 * Stores the sound switch before announcing it, because a listener such as the music reads the
 * switch again when told; vibration and rating run through callbacks that may be unset.
 */
#include "game/sound/SystemManager.h"

#include "game/core/EventManager.h"

namespace game {

SystemManager::SystemManager() { Log("SystemManager init"); }

void SystemManager::SetSound(bool value) {
    isSound.SetValue(value);
    EventManager::Instance().EmitEvent(EventEnum::Sound);
}

void SystemManager::PlayVibrate() {
    if (Vibration() && vibrator_) vibrator_();
}

void SystemManager::ShowLikeInfo() {
    if (ratePrompt_) ratePrompt_();
    else WarnLog("this platform has no rating prompt");
}

}  // namespace game
