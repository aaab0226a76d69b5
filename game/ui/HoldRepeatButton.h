#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Button;
}

namespace game {

/// A button add-on for level-up buttons: held down, the button presses itself again at
/// a quickening pace, through the button's own press, so every repeat pays, plays and
/// reports exactly as a tap does. The repeat ends at once when the finger lifts, leaves
/// the button or starts a drag, when the button stops taking presses (greyed out,
/// hidden) and when `canRepeat` says no. A hold that repeated does not add the click of
/// its release.
class HoldRepeatButton : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    /// Real seconds before the first repeat, between the first two, and the shortest wait.
    static constexpr float kFirstDelay = 0.4f;
    static constexpr float kFirstInterval = 0.25f;
    static constexpr float kShortestInterval = 0.05f;
    /// Each wait after the first interval is this share of the one before.
    static constexpr float kQuicken = 0.8f;

    engine::Button* btn = nullptr;
    /// Asked before each repeat (not before a tap): a button that stays pressable while
    /// its price cannot be paid (it shows a message instead) stops here.
    std::function<bool()> canRepeat;

    /// The real seconds held before repeat number `index` (0 for the first).
    static float WaitBefore(int index);

    bool Holding() const { return holding_; }
    /// Repeats made by the current (or last) hold.
    int Repeats() const { return repeats_; }
    /// Ends the hold now.
    void Stop() { holding_ = false; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    /// Whether the finger is still down over this button.
    bool FingerStillOn() const;

    bool holding_ = false;
    int pointerId_ = 0;
    int repeats_ = 0;
    float waited_ = 0;
};

}  // namespace game
