#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Event.h"

namespace engine {

/// A pressable element. Press() is what the event system calls when a press and
/// release land on it; it does nothing while the button is not interactable or not
/// active and enabled.
class Button : public Component {
public:
    bool interactable = true;
    Event<> onClick;

    /// Returns whether the press was delivered.
    bool Press() {
        if (!interactable || !isActiveAndEnabled()) return false;
        onClick.Invoke();
        return true;
    }
};

}  // namespace engine
