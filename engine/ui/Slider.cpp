/*
 * Holds a number within a range and shows it through the anchors of a fill and a handle rectangle.
 * Pointer input becomes a fraction of the track in UpdateDrag, then a value in SetNormalizedValue.
 * Changes to the value, the limits or rounding end in Set, which limits the value, stores it,
 * updates the visuals and notifies if asked to.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

int Slider::axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }

bool Slider::reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

float Slider::Clamped(float value) const {
    // The limits may be given in either order; std::clamp is undefined when the lower one is
    // greater, so they are sorted first.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    float v = std::clamp(value, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) {
        Log::Error(fmt::format("Slider \"{}\": value is not a number; kept {}", node()->name(), value_));
        return;
    }
    const float v = Clamped(value);
    // Compared after limiting, so pushing further against an end of the range does not notify
    // again.
    const bool changed = v != value_;
    value_ = v;
    // Runs even when the value is unchanged, because new limits move the handle for the same
    // value. It comes before the event, so listeners find the slider up to date.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetMinValue(float value) {
    if (!std::isfinite(value)) {
        Log::Error(fmt::format("Slider \"{}\": minValue must be a finite number", node()->name()));
        return;
    }
    minValue_ = value;
    // Fits the current value to the new limit and notifies if that changes it: raising the minimum
    // from 0 to 5 turns a value of 3 into 5.
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    if (!std::isfinite(value)) {
        Log::Error(fmt::format("Slider \"{}\": maxValue must be a finite number", node()->name()));
        return;
    }
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero below. Swapped limits work: from 10 to 0, a value of 2
    // gives -8 / -10 = 0.8.
    if (std::fabs(maxValue_ - minValue_) < 1e-12f) return 0;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    if (std::isnan(value)) {
        Log::Error(fmt::format("Slider \"{}\": normalized value is not a number", node()->name()));
        return;
    }
    const float t = std::clamp(value, 0.0f, 1.0f);
    // Rounding still applies on this path: between 0 and 10 with whole numbers, 0.37 becomes 3.7
    // and is stored as 4.
    SetValue(minValue_ + (maxValue_ - minValue_) * t);
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = reversed() ? 1 - normalizedValue() : normalizedValue();
    if (fillRect && fillRect->IsAlive()) {
        Vector2 lo{0, 0}, hi{1, 1};
        // A reversed fill grows from the far end: at 0.25, n is 0.75 and the fill spans 0.75 to 1.
        if (reversed()) Along(lo, a) = n;
        else Along(hi, a) = n;
        fillRect->anchorMin = lo;
        fillRect->anchorMax = hi;
    }
    if (handleRect && handleRect->IsAlive()) {
        Vector2 lo{0, 0}, hi{1, 1};
        // Both anchors meet at n along the axis and keep the full 0 to 1 across it.
        Along(lo, a) = Along(hi, a) = n;
        handleRect->anchorMin = lo;
        handleRect->anchorMax = hi;
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The area the value spans: the handle's or the fill's parent, else the slider.
    const Node* area = node();
    if (handleRect && handleRect->IsAlive() && handleRect->node()->parent()) area = handleRect->node()->parent();
    else if (fillRect && fillRect->IsAlive() && fillRect->node()->parent()) area = fillRect->node()->parent();
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPoint(area, eventData.position, local)) return;
    const Rect r = RectTransform::RectOf(area);
    const int a = axis();
    const float length = Along(r.size(), a);
    // A track without length gives no fraction; the negated test catches NaN as well.
    if (!(std::fabs(length) > 0)) return;
    const float t = std::clamp((Along(local, a) - Along(r.min(), a)) / length, 0.0f, 1.0f);
    // With the track starting at -50 and 200 long, a pointer at 0 gives 0.25. Reversed, that is
    // stored as 0.75, and UpdateVisuals flips it back so the handle sits at 0.25, where the
    // pointer is.
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    // The value jumps to the pointer on the press itself, without waiting for a drag.
    if (eventData.button == 0 && IsInteractable() && isActiveAndEnabled()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button == 0 && IsInteractable() && isActiveAndEnabled()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Values written by a template are brought into range here, silently.
    if (std::isnan(value_)) value_ = minValue_;
    Set(value_, false);
}

}  // namespace engine
