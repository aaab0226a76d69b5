/*
 * Maps left-button, motion and wheel events to queue entries. The handlers share fingerDown_: an
 * accepted press sets it, motion becomes a touch move while it is set, and a release or Cancel
 * clears it, so a second press or a stray release pushes nothing.
 */
#include "app/DesktopInput.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace app {

namespace {
constexpr int kLeftButton = 1;
}

engine::Vector2 DesktopInput::ToScreenPoint(float logicalX, float logicalY) {
    // Only y flips: with a height of 1334, logical y 0 becomes 1334 and 1334 becomes 0.
    return {logicalX, static_cast<float>(engine::Input::kDesignHeight) - logicalY};
}

bool DesktopInput::OnScreen(float logicalX, float logicalY) {
    // The far edges are excluded, so on a 750 wide area x 749.5 is inside and 750 is not.
    return logicalX >= 0 && logicalX < static_cast<float>(engine::Input::kDesignWidth) && logicalY >= 0 &&
           logicalY < static_cast<float>(engine::Input::kDesignHeight);
}

void DesktopInput::ButtonDown(int button, float logicalX, float logicalY) {
    if (button != kLeftButton || fingerDown_ || !OnScreen(logicalX, logicalY)) return;
    fingerDown_ = true;
    queue_.PushTouchDown(kMouseFinger, ToScreenPoint(logicalX, logicalY));
}

void DesktopInput::ButtonUp(int button, float logicalX, float logicalY) {
    // No position check here: a drag released over the bars must still lift the finger.
    if (button != kLeftButton || !fingerDown_) return;
    fingerDown_ = false;
    queue_.PushTouchUp(kMouseFinger, ToScreenPoint(logicalX, logicalY));
}

void DesktopInput::Motion(float logicalX, float logicalY) {
    // A drag may leave the drawn area; the finger follows it so the camera keeps panning.
    if (fingerDown_) queue_.PushTouchMove(kMouseFinger, ToScreenPoint(logicalX, logicalY));
    else queue_.PushMouseMove(ToScreenPoint(logicalX, logicalY));
}

void DesktopInput::Wheel(float x, float y) {
    if (x == 0 && y == 0) return;
    queue_.PushWheel({x, y});
}

void DesktopInput::Cancel() {
    if (!fingerDown_) return;
    fingerDown_ = false;
    queue_.PushTouchCancel(kMouseFinger);
}

double FrameSeconds(unsigned long long ticks, unsigned long long ticksPerSecond) {
    // A zero rate would divide by zero, so the longest frame stands in.
    if (ticksPerSecond == 0) return kMaxFrameSeconds;
    // 500 ticks at 1000 per second are 0.5 s, returned as 0.1.
    return std::min(static_cast<double>(ticks) / static_cast<double>(ticksPerSecond), kMaxFrameSeconds);
}

}  // namespace app
