#pragma once

#include <optional>

#include "engine/input/InputQueue.h"
#include "engine/math/Vector3.h"

namespace app {

/// Turns the desktop mouse into the game's input: the left button is a finger (the
/// game is played by touch), the wheel zooms, plain motion moves the mouse pointer so
/// the wheel reaches the scroll area under it. Points arrive in the window's logical
/// coordinates (750 x 1334, origin top-left, as the renderer maps them) and go to the
/// queue as screen points (origin bottom-left).
class DesktopInput {
public:
    /// The finger the left mouse button plays.
    static constexpr int kMouseFinger = 0;

    explicit DesktopInput(engine::InputQueue& queue) : queue_(queue) {}

    /// A logical point (origin top-left) as a screen point (origin bottom-left).
    static engine::Vector2 ToScreenPoint(float logicalX, float logicalY);
    /// Whether a logical point lies on the drawn area rather than the bars around it.
    static bool OnScreen(float logicalX, float logicalY);

    /// `button` as SDL numbers them: 1 left, 2 middle, 3 right. A press on the bars
    /// outside the drawn area begins nothing.
    void ButtonDown(int button, float logicalX, float logicalY);
    void ButtonUp(int button, float logicalX, float logicalY);
    void Motion(float logicalX, float logicalY);
    /// Wheel notches, y > 0 turned away from the user.
    void Wheel(float x, float y);
    /// The window lost the pointer (focus lost, minimised): a held finger is cancelled
    /// so it does not stay down.
    void Cancel();

    bool fingerDown() const { return fingerDown_; }

private:
    engine::InputQueue& queue_;
    bool fingerDown_ = false;
};

/// Whether the game is in the background: the window has lost the focus or is minimised.
struct WindowActivity {
    bool focused = true;
    bool minimised = false;
    bool background() const { return !focused || minimised; }
};

/// Real seconds of one window frame from the performance counter's ticks: never
/// negative, and capped so a stall (a dragged window, a breakpoint) does not become
/// one huge simulated jump.
double FrameSeconds(unsigned long long ticks, unsigned long long ticksPerSecond);
inline constexpr double kMaxFrameSeconds = 0.1;

}  // namespace app
