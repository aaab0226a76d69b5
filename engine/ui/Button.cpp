/*
 * Turns a click with button 0 into Press(), which invokes onClick only while the button is
 * interactable, active and enabled.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

bool Button::Press() {
    if (!IsInteractable() || !isActiveAndEnabled()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == 0) Press();
}

}  // namespace engine
