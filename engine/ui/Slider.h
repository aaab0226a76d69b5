#pragma once

#include <span>

#include "engine/text/EnumNames.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ComponentRegistry;
class RectTransform;

/// A value between minValue and maxValue, shown by a fill rectangle and a handle and
/// set by pressing or dragging along the slider.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// Stretched from the start to the value (its anchors are driven).
    RectTransform* fillRect = nullptr;
    /// Placed at the value (its anchors are driven).
    RectTransform* handleRect = nullptr;
    Direction direction = Direction::LeftToRight;
    Event<float> onValueChanged;

    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);

    float value() const { return value_; }
    /// Clamped into the range (and rounded with wholeNumbers); onValueChanged hears a
    /// real change. A value that is not a number is refused with an error.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// 0 at minValue, 1 at maxValue (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;

private:
    friend void RegisterUiComponents(ComponentRegistry& registry);

    void Set(float value, bool notify);
    float Clamped(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int axis() const;
    bool reversed() const;

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

inline constexpr EnumEntry<Slider::Direction> kSliderDirectionEntries[] = {
    {Slider::Direction::LeftToRight, "LeftToRight"},
    {Slider::Direction::RightToLeft, "RightToLeft"},
    {Slider::Direction::BottomToTop, "BottomToTop"},
    {Slider::Direction::TopToBottom, "TopToBottom"},
};
constexpr std::span<const EnumEntry<Slider::Direction>> EnumEntries(Slider::Direction) {
    return kSliderDirectionEntries;
}

}  // namespace engine
