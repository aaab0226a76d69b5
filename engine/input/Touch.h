#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// What a finger did in the current frame, as the last event of the frame left it.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen during one frame. Positions are screen pixels from the
/// bottom-left corner (y up), the convention Camera uses.
///
/// A frame can hold more than one step of a finger (a quick tap begins and ends in
/// one frame); `phase` is the last step, and the three flags tell every step the
/// frame saw, so a tap is not lost.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    /// Movement since the previous frame (zero in the frame the finger began).
    Vector2 deltaPosition;
    /// Where the finger began.
    Vector2 rawStartPosition;
    TouchPhase phase = TouchPhase::Began;
    bool beganThisFrame = false;
    bool movedThisFrame = false;
    bool endedThisFrame = false;  // ended or cancelled

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

}  // namespace engine
