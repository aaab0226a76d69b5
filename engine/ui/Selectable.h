#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class Graphic;

/// The base of controls a finger presses (buttons, toggles, sliders): whether they
/// take presses, and the shade their target graphic shows for each state.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Pressed, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Color normalColor = Color::white();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    /// The graphic that shows the state; the graphic on the same node when not set.
    Graphic* targetGraphic = nullptr;

    /// Its own flag and those of the canvas groups above it.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    /// The tint of the current state (white without a colour transition).
    Color TransitionColor() const;
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// Puts the current state's tint on the target graphic now (the frame does it too).
    void ApplyTransition();

private:
    bool pointerDown_ = false;
};

inline constexpr EnumEntry<Selectable::Transition> kTransitionEntries[] = {
    {Selectable::Transition::None, "None"},
    {Selectable::Transition::ColorTint, "ColorTint"},
};
constexpr std::span<const EnumEntry<Selectable::Transition>> EnumEntries(Selectable::Transition) {
    return kTransitionEntries;
}

}  // namespace engine
