#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A pressable element. A click (press and release on it, no drag) calls Press().
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    /// Runs onClick; does nothing (false) while the button is not interactable (its
    /// own flag or a canvas group above) or not active and enabled.
    bool Press();

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
