#pragma once

#include "engine/scene/Behaviour.h"
#include "game/ui/ListenerType.h"

namespace engine {
class Button;
}

namespace game {

/// A button add-on: every press plays the click sound and, when asked for, gives a
/// short vibration.
class AutoAddListenerButton : public engine::Behaviour {
public:
    /// The Sound table's row a press plays.
    static constexpr const char* kClickSound = "Button";

    ListenerType listenerType = ListenerType::Custom;
    bool isNeedVibration = false;
    engine::Button* btn = nullptr;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
