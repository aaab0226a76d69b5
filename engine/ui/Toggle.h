#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ComponentRegistry;
class Graphic;

/// An on/off switch: a click flips it. Its `graphic` (the check mark) shows while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Graphic* graphic = nullptr;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Tells onValueChanged when the value really changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;

private:
    friend void RegisterUiComponents(ComponentRegistry& registry);
    void ShowGraphic();

    bool isOn_ = true;
};

}  // namespace engine
