#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/ui/EaseCurve.h"

namespace engine {
class Node;
}

namespace game {

/// Per-frame transform routines for interface and scene elements: a pulse, a shake and
/// an eased move. Each returns a routine that the caller starts on one of its
/// behaviours (so it stops with that behaviour); each frame it adds the scaled frame
/// time, applies, waits a frame, and ends on the first frame that finds its time used
/// up. A node destroyed meanwhile ends the routine.
class ActionTool {
public:
    ActionTool() = delete;

    /// A pulse: the scale grows linearly from 1 to `scaleValue` over half of `allTime`,
    /// then shrinks back to 1 over the other half.
    static engine::Routine ShowScaleOnesAction(engine::Node* moveNode, float allTime, float scaleValue);
    /// A shake about the world position at the start: each frame the offset
    /// amplitude · sin(t · frequency) on all three axes; ends after t exceeds `allTime`,
    /// leaving the node at its last offset.
    static engine::Routine ShowVibrateAction(engine::Node* moveNode, float allTime, float amplitude, float frequency);
    /// A move of the world position from where the node stands on the first frame to
    /// `endPos` along `curve` (clamped to [0, 1]) in `endTime` seconds; then
    /// `actionEnd(moveNode)` if given.
    static engine::Routine ShowMoveAction(engine::Node* moveNode, float endTime, engine::Vector3 endPos,
                                          EaseCurve curve, std::function<void(engine::Node*)> actionEnd = {});
};

}  // namespace game
