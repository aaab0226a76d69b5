#pragma once

#include <mutex>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

/// Raw pointer events waiting for the next frame. The desktop window, the headless
/// runner and tests push into it (from any thread); the engine applies everything
/// queued at the input phase of the next frame, in order, so a press and a release
/// pushed in different frames arrive in different frames.
class InputQueue {
public:
    void Push(const InputEvent& event);

    void PushTouchDown(int fingerId, Vector2 position);
    void PushTouchMove(int fingerId, Vector2 position);
    void PushTouchUp(int fingerId, Vector2 position);
    void PushTouchCancel(int fingerId);
    void PushMouseMove(Vector2 position);
    /// Presses a mouse button at `position` (the pointer moves there first).
    void PushMouseDown(int button, Vector2 position);
    void PushMouseUp(int button, Vector2 position);
    /// Wheel notches: y > 0 turned forwards (away from the user), x sideways.
    void PushWheel(Vector2 delta);
    void PushScreenSize(int width, int height);

    /// Everything queued so far, oldest first; the queue is left empty.
    std::vector<InputEvent> TakeAll();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<InputEvent> events_;
};

}  // namespace engine
