#pragma once

#include <functional>

#include "game/core/Singleton.h"
#include "game/persistence/SaveBoolData.h"

namespace game {

/// The player's two saved switches, sound and vibration, both on for a new player.
/// Stands in for the sound-and-settings manager until it exists; it keeps the same
/// keys, so the saved values carry over.
class UISettingsModel : public Singleton<UISettingsModel> {
public:
    SaveBoolData isSound{"isSound", true};
    SaveBoolData isVibration{"isVibration", true};

    bool Sound() const { return isSound.data(); }
    bool Vibration() const { return isVibration.data(); }
    /// Stores the switch and emits Sound.
    void SetSound(bool value);
    void SetVibration(bool value) { isVibration.SetValue(value); }

    /// How a short vibration is given; the platform layer installs it.
    using Vibrator = std::function<void()>;
    void SetVibrator(Vibrator vibrator) { vibrator_ = std::move(vibrator); }
    /// A short vibration, only while the vibration switch is on.
    void PlayButtonVibrate();
    void PlayVibrate() { PlayButtonVibrate(); }

private:
    Vibrator vibrator_;
};

}  // namespace game
