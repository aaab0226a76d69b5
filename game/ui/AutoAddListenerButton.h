#pragma once

#include "engine/scene/Behaviour.h"
#include "game/ui/ListenerType.h"

namespace engine {
class Button;
}

namespace game {

/// A button add-on: every press also gives a short vibration when asked for.
class AutoAddListenerButton : public engine::Behaviour {
public:
    ListenerType listenerType = ListenerType::Custom;
    bool isNeedVibration = false;
    engine::Button* btn = nullptr;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
