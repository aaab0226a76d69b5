/*
 * Keeps the tint of a target graphic in step with whether a control is pressed or disabled.
 * Pointer events change just one flag; the state is worked out from it and the interactable
 * settings whenever it is asked for, and ApplyTransition passes the matching colour on.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::EffectiveInteractable(node()); }

Selectable::SelectionState Selectable::currentSelectionState() const {
    // Disabled wins over a held pointer. The press is still remembered, so a control that becomes
    // interactable while held shows as pressed.
    if (!IsInteractable()) return SelectionState::Disabled;
    return pointerDown_ ? SelectionState::Pressed : SelectionState::Normal;
}

Color Selectable::TransitionColor() const {
    if (transition != Transition::ColorTint) return Color::white();
    switch (currentSelectionState()) {
        case SelectionState::Normal: return normalColor;
        case SelectionState::Pressed: return pressedColor;
        case SelectionState::Disabled: return disabledColor;
    }
    return normalColor;
}

void Selectable::ApplyTransition() {
    if (targetGraphic && targetGraphic->IsAlive() && transition == Transition::ColorTint)
        targetGraphic->SetTint(TransitionColor());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != 0) return;
    pointerDown_ = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != 0) return;
    pointerDown_ = false;
    ApplyTransition();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTransition(); }

void Selectable::OnDisable() {
    pointerDown_ = false;
    // Takes the tint off, so the graphic does not stay in its pressed or disabled shade.
    if (targetGraphic && targetGraphic->IsAlive()) targetGraphic->SetTint(Color::white());
}

// The flag, the colours and the canvas groups can change without a call to this class, so the tint
// is renewed here.
void Selectable::LateUpdate() { ApplyTransition(); }

}  // namespace engine
