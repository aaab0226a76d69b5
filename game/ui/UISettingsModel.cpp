/*
 * Saves the sound switch before announcing it, and vibrates only when a vibrator is installed.
 */
#include "game/ui/UISettingsModel.h"

#include "game/core/EventManager.h"

namespace game {

void UISettingsModel::SetSound(bool value) {
    isSound.SetValue(value);
    EventManager::Instance().EmitEvent(EventEnum::Sound);
}

void UISettingsModel::PlayButtonVibrate() {
    if (Vibration() && vibrator_) vibrator_();
}

}  // namespace game
