/*
 * Turns a held press into repeated button presses. OnPointerDown records the pointer and clears
 * the counters, Update adds up real time and presses when the next wait is over, and a release, a
 * disable or a failed check ends the hold.
 */
#include "game/ui/HoldRepeatButton.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace game {

float HoldRepeatButton::WaitBefore(int index) {
    if (index <= 0) return kFirstDelay;
    // Gives 0.25, 0.2 and 0.16 for indexes 1 to 3; index 9 would be about 0.042 and is raised to
    // 0.05.
    const float wait = kFirstInterval * std::pow(kQuicken, static_cast<float>(index - 1));
    return std::max(wait, kShortestInterval);
}

void HoldRepeatButton::Awake() {
    if (!btn) btn = GetComponent<engine::Button>();
}

void HoldRepeatButton::OnDisable() { Stop(); }

void HoldRepeatButton::OnPointerDown(engine::PointerEventData& eventData) {
    if (eventData.button != 0 || !btn) return;
    holding_ = true;
    pointerId_ = eventData.pointerId;
    // Cleared here and not in Stop, because OnPointerUp still needs the count after a hold that
    // ended early.
    repeats_ = 0;
    waited_ = 0;
}

void HoldRepeatButton::OnPointerUp(engine::PointerEventData& eventData) {
    if (eventData.button != 0 || eventData.pointerId != pointerId_) return;
    // The presses already made stand for this hold, even one the gold ended early; its
    // release adds none.
    if (repeats_ > 0) eventData.eligibleForClick = false;
    Stop();
}

bool HoldRepeatButton::FingerStillOn() const {
    const engine::EventSystem* events = engine::EventSystem::Of(engine());
    const engine::PointerEventData* data = events ? events->GetPointerData(pointerId_) : nullptr;
    if (!data || !data->pressed || data->dragging) return false;
    // The raycast may hit a child such as a label, so its parents are searched for this button.
    for (const engine::Node* over = data->pointerCurrentRaycast.node.Get(); over; over = over->parent())
        if (over == node()) return true;
    return false;
}

void HoldRepeatButton::Update() {
    if (!holding_) return;
    if (!btn || !btn->IsAlive() || !btn->IsInteractable() || !FingerStillOn()) return Stop();
    waited_ += engine().time().unscaledDeltaTime;
    // At most one press a frame, so the owner sees each level before the next is bought.
    if (waited_ < WaitBefore(repeats_)) return;
    // Asked only once the wait is over, not every frame.
    if (canRepeat && !canRepeat()) return Stop();
    waited_ = 0;
    if (!btn->Press()) return Stop();
    ++repeats_;
}

}  // namespace game
