#pragma once

#include <functional>

#include "game/core/Singleton.h"
#include "game/persistence/SaveBoolData.h"

namespace game {

/// The player's two saved switches, sound and vibration, both on for a new player;
/// the short vibration of a tap, and the platform's rating prompt.
class SystemManager : public Singleton<SystemManager> {
public:
    SaveBoolData isVibration{"isVibration", true};
    SaveBoolData isSound{"isSound", true};

    bool Sound() const { return isSound.data(); }
    bool Vibration() const { return isVibration.data(); }
    /// Stores the switch and emits Sound.
    void SetSound(bool value);
    /// Stores the switch; no event.
    void SetVibration(bool value) { isVibration.SetValue(value); }

    /// How a short, light vibration is given (the platform facade, which also spaces
    /// them); none set: nothing vibrates.
    using Vibrator = std::function<void()>;
    void SetVibrator(Vibrator vibrator) { vibrator_ = std::move(vibrator); }
    /// A short vibration, only while the vibration switch is on.
    void PlayVibrate();
    void PlayButtonVibrate() { PlayVibrate(); }

    /// How the platform's app-rating prompt is shown; none set: logged and skipped.
    using RatePrompt = std::function<void()>;
    void SetRatePrompt(RatePrompt prompt) { ratePrompt_ = std::move(prompt); }
    void ShowLikeInfo();

private:
    friend class Singleton<SystemManager>;
    SystemManager();

    Vibrator vibrator_;
    RatePrompt ratePrompt_;
};

}  // namespace game
