#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// One raw event as a platform (or a script) reports it, before the frame applies it.
struct InputEvent {
    enum class Kind {
        TouchDown,    // id, position
        TouchMove,    // id, position
        TouchUp,      // id, position
        TouchCancel,  // id
        MouseMove,    // position
        MouseDown,    // button, position
        MouseUp,      // button, position
        Wheel,        // delta (y > 0: turned forwards, away from the user)
        ScreenSize,   // size in pixels
    };

    Kind kind = Kind::MouseMove;
    int id = 0;  // finger id, or mouse button (0 left, 1 right, 2 middle)
    Vector2 position;
    Vector2 delta;  // Wheel: notches; ScreenSize: width and height
};

}  // namespace engine
