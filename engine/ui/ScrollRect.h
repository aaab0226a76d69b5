#pragma once

#include <span>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

/// A scroll area: a content rectangle moved inside a viewport by dragging and the
/// wheel, with an elastic or clamped edge and inertia after the finger lets go.
///
/// Bounds are taken in the viewport's units. Content smaller than the viewport
/// counts as viewport-sized (placed by its pivot), so it cannot be scrolled away.
/// Movement runs in LateUpdate on unscaled time, so it goes on while the game is
/// paused (time scale 0).
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType {
        Unrestricted,  // no edge
        Elastic,       // may be pulled past the edge, springs back
        Clamped,       // never past the edge
    };

    RectTransform* content = nullptr;
    /// The visible area; the scroll area's own rectangle when not set.
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the elastic edge takes to spring back (about).
    float elasticity = 0.1f;
    bool inertia = true;
    /// Share of the speed left after one second of gliding.
    float decelerationRate = 0.135f;
    /// Units moved per wheel notch.
    float scrollSensitivity = 1;
    /// Units per second, in the content's anchored position.
    Vector2 velocity;
    /// Told the normalized position whenever the content or the bounds moved.
    Event<Vector2> onValueChanged;

    /// 0 at the left/bottom edge, 1 at the right/top edge, per axis.
    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float position);
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float position);
    void StopMovement() { velocity = {}; }
    bool dragging() const { return dragging_; }

    /// Viewport and content bounds, in the viewport's units, as last measured.
    Rect viewBounds() const { return viewBounds_; }
    Rect contentBounds() const { return contentBounds_; }
    /// Measures both again (after the content or the viewport changed).
    void UpdateBounds();

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    const Node* viewNode() const;
    bool Usable() const;
    /// How far the content, moved by `delta`, would be past the edges (to move it back).
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedAxis(float value, int axis);
    float NormalizedAxis(int axis);
    void NotifyIfMoved();

    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Rect viewBounds_;
    Rect contentBounds_;
    Rect prevViewBounds_;
    Rect prevContentBounds_;
    Vector2 prevPosition_;
};

inline constexpr EnumEntry<ScrollRect::MovementType> kMovementTypeEntries[] = {
    {ScrollRect::MovementType::Unrestricted, "Unrestricted"},
    {ScrollRect::MovementType::Elastic, "Elastic"},
    {ScrollRect::MovementType::Clamped, "Clamped"},
};
constexpr std::span<const EnumEntry<ScrollRect::MovementType>> EnumEntries(ScrollRect::MovementType) {
    return kMovementTypeEntries;
}

}  // namespace engine
