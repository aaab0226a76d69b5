/*
 * Every typed push packs its arguments into one InputEvent and hands it to Push, which appends
 * under the mutex; TakeAll empties the batch under the same mutex. Events therefore leave in the
 * order their pushes got the lock, whichever thread made them.
 */
#include "engine/input/InputQueue.h"

namespace engine {

void InputQueue::Push(const InputEvent& event) {
    std::lock_guard lock(mutex_);
    events_.push_back(event);
}

void InputQueue::PushTouchDown(int fingerId, Vector2 position) {
    Push({InputEvent::Kind::TouchDown, fingerId, position, {}});
}
void InputQueue::PushTouchMove(int fingerId, Vector2 position) {
    Push({InputEvent::Kind::TouchMove, fingerId, position, {}});
}
void InputQueue::PushTouchUp(int fingerId, Vector2 position) {
    Push({InputEvent::Kind::TouchUp, fingerId, position, {}});
}
void InputQueue::PushTouchCancel(int fingerId) { Push({InputEvent::Kind::TouchCancel, fingerId, {}, {}}); }
void InputQueue::PushMouseMove(Vector2 position) { Push({InputEvent::Kind::MouseMove, 0, position, {}}); }
void InputQueue::PushMouseDown(int button, Vector2 position) {
    Push({InputEvent::Kind::MouseDown, button, position, {}});
}
void InputQueue::PushMouseUp(int button, Vector2 position) { Push({InputEvent::Kind::MouseUp, button, position, {}}); }
void InputQueue::PushWheel(Vector2 delta) { Push({InputEvent::Kind::Wheel, 0, {}, delta}); }
void InputQueue::PushScreenSize(int width, int height) {
    // The size travels in the delta field as floats, which hold whole numbers exactly up to
    // 16,777,216.
    Push({InputEvent::Kind::ScreenSize, 0, {}, {static_cast<float>(width), static_cast<float>(height)}});
}

std::vector<InputEvent> InputQueue::TakeAll() {
    std::lock_guard lock(mutex_);
    std::vector<InputEvent> out;
    // Swapping hands over the storage without copying events, so the lock is held briefly; a later
    // push starts the next batch.
    out.swap(events_);
    return out;
}

bool InputQueue::empty() const {
    std::lock_guard lock(mutex_);
    return events_.empty();
}

}  // namespace engine
