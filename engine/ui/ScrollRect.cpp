/*
 * Moves a content rectangle inside a view in response to dragging, the wheel and its own remaining
 * speed. The pointer handlers place the content directly, while LateUpdate springs it back or lets
 * it glide, measures the drag speed and then reports changes to listeners. They share the bounds
 * in viewBounds_ and contentBounds_, taken in the view's space. UpdateBounds must run before
 * CalculateOffset, which takes those bounds to match the content's present anchored position.
 * Normalized positions are computed from the same bounds in both directions.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Returns a reference, so code that loops over the axes can write through it.
float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far an elastic edge gives when pulled `overStretching` past it: less and less.
float RubberDelta(float overStretching, float viewSize) {
    // The result keeps the sign of the pull and approaches viewSize without reaching it: with a
    // view of 100, a pull of 100 gives 100 * (1 - 1 / 1.55), about 35.5. Written this way, the
    // test also turns away a NaN size.
    if (!(viewSize > 0)) return 0;
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target (the elastic edge's way back).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The lower limit keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0) == (output > target)) {  // overshot: stop on the target
        output = target;
        velocity = 0;
    }
    return output;
}

}  // namespace

const Node* ScrollRect::viewNode() const { return viewport && viewport->IsAlive() ? viewport->node() : node(); }

// The drag and wheel handlers ask this first, because they go on to dereference content.
bool ScrollRect::Usable() const { return content && content->IsAlive() && isActiveAndEnabled(); }

void ScrollRect::UpdateBounds() {
    const Node* view = viewNode();
    viewBounds_ = RectTransform::RectOf(view);
    if (!content || !content->IsAlive()) {
        contentBounds_ = {};
        return;
    }
    // Starting from infinities lets the first corner set both ends. The result is the box around
    // the four corners in view space, so rotated or scaled content is covered as well.
    Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (const Vector3& corner : content->GetWorldCorners()) {
        const Vector3 p = view->InverseTransformPoint(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Vector2 size = hi - lo;
    Vector2 center = (lo + hi) / 2;
    // Content smaller than the view counts as view-sized, placed by its pivot.
    const Vector2 excess = viewBounds_.size() - size;
    if (excess.x > 0) {
        // The pivot decides which side absorbs the extra room. With content 60 wide from 0 in a
        // view of 100 and pivot.x 0, the centre goes from 30 to 50, so the box runs from 0 to 100
        // and its left edge stays put; pivot 1 would keep the right edge.
        center.x -= excess.x * (content->pivot.x - 0.5f);
        size.x = viewBounds_.width;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (content->pivot.y - 0.5f);
        size.y = viewBounds_.height;
    }
    contentBounds_ = {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    // A zero offset means there is nothing to correct, which is how unrestricted movement has no
    // edge.
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 lo = contentBounds_.min(), hi = contentBounds_.max();
    if (horizontal) {
        lo.x += delta.x;
        hi.x += delta.x;
        const float maxOffset = viewBounds_.xMax() - hi.x;
        const float minOffset = viewBounds_.xMin() - lo.x;
        // A gap on the left gives a negative offset and a gap on the right a positive one. With
        // the view at 0 to 100 and content at 0 to 300, a delta of 20 returns -20 and a delta of
        // -250 returns 50. Differences within 0.001 are ignored, so rounding does not count as
        // being past the edge.
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        lo.y += delta.y;
        hi.y += delta.y;
        const float maxOffset = viewBounds_.yMax() - hi.y;
        const float minOffset = viewBounds_.yMin() - lo.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    const Vector2 now = content->anchoredPosition();
    // An axis that may not scroll keeps its present value, whatever the caller worked out. Content
    // must be alive here; the callers check that.
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) {
        content->SetAnchoredPosition(position);
        // The move made the bounds stale, so they are measured again before anyone reads them.
        UpdateBounds();
    }
}

// Pointer -------------------------------------------------------------------------------

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Ends a glide still running from an earlier drag.
    if (eventData.button == 0) velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != 0 || !Usable()) return;
    UpdateBounds();
    pointerStartLocal_ = {};
    RectTransform::ScreenPointToLocalPoint(viewNode(), eventData.position, pointerStartLocal_);
    // OnDrag works from this start pair instead of adding up small steps, so corrections at the
    // edge do not build up and the content follows the pointer again once it comes back.
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != 0 || !Usable()) return;
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPoint(viewNode(), eventData.position, local)) return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The bounds belong to the current position, so the offset is asked for the difference to the
    // wanted one, not for the wanted position itself.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        // Adding the offset put the content exactly on the edge; this lets it out again by the
        // damped amount. Pulled 100 past the left edge of a view 100 wide, the offset is -100 and
        // the content ends about 35.5 past it.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    // The velocity is left alone, so LateUpdate can carry on with the speed measured during the
    // drag.
    if (eventData.button == 0) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!Usable()) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    delta.y = -delta.y;  // the wheel turned forwards shows what lies above
    if (vertical && !horizontal) {
        // With one scrolling axis the stronger wheel direction drives it, so a sideways wheel can
        // move a vertical list: (3, 1) becomes (0, 3).
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content is not held back here; it may pass the edge, and LateUpdate then springs it
    // back.
    if (movementType == MovementType::Clamped)
        position = position + CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

// Frame ---------------------------------------------------------------------------------

void ScrollRect::OnEnable() { prevPosition_ = content && content->IsAlive() ? content->anchoredPosition() : Vector2{}; }

void ScrollRect::OnDisable() {
    // Without this, OnDrag would go on after enabling again with start positions from the old
    // drag.
    dragging_ = false;
    velocity = {};
}

void ScrollRect::LateUpdate() {
    if (!content || !content->IsAlive()) return;
    UpdateBounds();
    const float deltaTime = engine().time().unscaledDeltaTime;
    Vector2 offset = CalculateOffset({});
    // A frame without elapsed time moves nothing, and the speed measurement below would divide by
    // zero.
    if (deltaTime > 0) {
        if (!dragging_ && (offset != Vector2{} || velocity != Vector2{})) {
            Vector2 position = content->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                float& speed = Along(velocity, axis);
                // The spring goes before inertia on an axis that is past its edge, and it works
                // with inertia switched off too. The axes are handled separately, so one can
                // spring back while the other glides.
                if (movementType == MovementType::Elastic && Along(offset, axis) != 0) {
                    const float from = Along(position, axis);
                    Along(position, axis) = SmoothDamp(from, from + Along(offset, axis), speed, elasticity, deltaTime);
                    if (std::fabs(speed) < 1) speed = 0;
                } else if (inertia) {
                    // Raising the rate to deltaTime makes the slowdown independent of the frame
                    // rate: at 0.135, a speed of 100 is 13.5 after one second, however many frames
                    // that took. The clamp keeps a rate above 1 from speeding the content up.
                    speed *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), deltaTime);
                    if (std::fabs(speed) < 1) speed = 0;
                    Along(position, axis) += speed * deltaTime;
                } else {
                    speed = 0;
                }
            }
            if (movementType == MovementType::Clamped)
                position = position + CalculateOffset(position - content->anchoredPosition());
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            const Vector2 measured = (content->anchoredPosition() - prevPosition_) / deltaTime;
            // Blends towards the measured speed so that one uneven frame does not decide the
            // glide. At deltaTime 0.02 a fifth of the difference is taken; from 0.1 upwards the
            // measurement replaces the old value.
            velocity = velocity + (measured - velocity) * std::min(1.0f, deltaTime * 10);
        }
    }
    // Must come last: it overwrites prevPosition_, which the speed measurement above still needs
    // from the previous frame.
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    const Vector2 position = content->anchoredPosition();
    if (viewBounds_ == prevViewBounds_ && contentBounds_ == prevContentBounds_ && position == prevPosition_) return;
    // The new state is stored before listeners run, so if one of them moves the content, the next
    // LateUpdate sees a difference and reports again.
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = position;
    onValueChanged.Invoke(normalizedPosition());
}

// Normalized position ------------------------------------------------------------------------

float ScrollRect::NormalizedAxis(int axis) {
    UpdateBounds();
    const float contentSize = axis == 0 ? contentBounds_.width : contentBounds_.height;
    const float viewSize = axis == 0 ? viewBounds_.width : viewBounds_.height;
    const float contentMin = axis == 0 ? contentBounds_.xMin() : contentBounds_.yMin();
    const float viewMin = axis == 0 ? viewBounds_.xMin() : viewBounds_.yMin();
    // With nothing to scroll there is no range to divide by, so the answer is just one end or the
    // other. Content that is not alive has zero bounds and ends up here as well.
    if (contentSize - viewSize <= 0.001f) return viewMin > contentMin ? 1.0f : 0.0f;
    // Not clamped, so content pulled past an edge reads below 0 or above 1. A view from 0 to 100
    // over content from -50 to 250 gives 50 / 200 = 0.25.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
    if (!content || !content->IsAlive() || std::isnan(value)) return;
    UpdateBounds();
    const float contentSize = axis == 0 ? contentBounds_.width : contentBounds_.height;
    const float viewSize = axis == 0 ? viewBounds_.width : viewBounds_.height;
    const float contentMin = axis == 0 ? contentBounds_.xMin() : contentBounds_.yMin();
    const float viewMin = axis == 0 ? viewBounds_.xMin() : viewBounds_.yMin();
    // The reverse of NormalizedAxis: 0.25 with a view of 100 and content of 300 wants the content
    // to start at 0 - 0.25 * 200 = -50. Values outside 0 to 1 are taken as they are and place the
    // content past the edge.
    const float wantedMin = viewMin - value * (contentSize - viewSize);
    Vector2 position = content->anchoredPosition();
    const float target = Along(position, axis) + wantedMin - contentMin;
    if (std::fabs(Along(position, axis) - target) > 0.01f) {
        Along(position, axis) = target;
        // Goes straight to the content, so it also moves an axis whose horizontal or vertical flag
        // is off. Listeners hear of it from the next LateUpdate.
        content->SetAnchoredPosition(position);
        // Remaining speed would otherwise carry the content away from the position just set.
        Along(velocity, axis) = 0;
        UpdateBounds();
    }
}

Vector2 ScrollRect::normalizedPosition() { return {NormalizedAxis(0), NormalizedAxis(1)}; }
void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAxis(position.x, 0);
    SetNormalizedAxis(position.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() { return NormalizedAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float position) { SetNormalizedAxis(position, 0); }
float ScrollRect::verticalNormalizedPosition() { return NormalizedAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float position) { SetNormalizedAxis(position, 1); }

}  // namespace engine
