/*
 * Flips a switch and matches its graphic's alpha to it; clicks and SetIsOn raise the event, after
 * the graphic is updated.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (graphic && graphic->IsAlive()) {
        Color tint = graphic->tint();
        tint.a = isOn_ ? 1.0f : 0.0f;
        graphic->SetTint(tint);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != 0 || !IsInteractable() || !isActiveAndEnabled()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Templates write isOn_ directly, so the graphic is matched to it here.
    ShowGraphic();
}

}  // namespace engine
