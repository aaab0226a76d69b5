/*
 * Pulses, shakes and moves a node through coroutines built on one loop: check the weak node
 * reference, add the frame time, write the transform, wait a frame, then test for the end. As the
 * end test follows the wait, the last value stands for a frame before the routine goes on, and a
 * zero duration still applies a value.
 */
#include "game/ui/ActionTool.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "game/ui/BuiltInCurve.h"

namespace game {

namespace {

float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

// Progress of `t` through `duration`; a duration of zero or less is over at once.
float Progress(float t, float duration) { return duration > 0 ? Clamp01(t / duration) : 1.0f; }

}  // namespace

engine::Routine ActionTool::ShowScaleOnesAction(engine::Node* moveNode, float allTime, float scaleValue) {
    // The node can be destroyed while the routine waits, so the loops go through this weak
    // reference and never through the raw pointer.
    engine::Weak<engine::Node> target(moveNode);
    const ICurve& linear = BuiltInCurve::GetCurve(EaseCurve::Linear);
    const float half = allTime / 2;
    float t = 0;
    while (true) {
        if (!target) co_return;
        t += engine::Time::deltaTime();
        // With scaleValue 1.2 and allTime 0.4, half is 0.2. At t = 0.1 the progress is 0.5, and a
        // curve value of 0.5 gives 1 + 0.2 * 0.5 = 1.1.
        const float s = 1 + (scaleValue - 1) * linear.Evaluate(Progress(t, half));
        target->SetLocalScale({s, s, s});
        co_await engine::NextFrame{};
        if (t >= half) break;
    }
    // The clock restarts at zero, so time by which the first half overran is not taken off the
    // second.
    t = 0;
    while (true) {
        if (!target) co_return;
        t += engine::Time::deltaTime();
        const float s = scaleValue + (1 - scaleValue) * linear.Evaluate(Progress(t, half));
        target->SetLocalScale({s, s, s});
        co_await engine::NextFrame{};
        if (t >= half) break;
    }
}

engine::Routine ActionTool::ShowVibrateAction(engine::Node* moveNode, float allTime, float amplitude, float frequency) {
    engine::Weak<engine::Node> target(moveNode);
    if (!target) co_return;
    const engine::Vector3 origin = target->position();
    float t = 0;
    while (true) {
        if (!target) co_return;
        t += engine::Time::deltaTime();
        // The offset is added to the fixed origin, not to the current position, so offsets do not
        // pile up from frame to frame.
        const float a = amplitude * std::sin(t * frequency);
        target->SetPosition(origin + engine::Vector3{a, a, a});
        co_await engine::NextFrame{};
        if (t > allTime) break;
    }
}

engine::Routine ActionTool::ShowMoveAction(engine::Node* moveNode, float endTime, engine::Vector3 endPos,
                                           EaseCurve curve, std::function<void(engine::Node*)> actionEnd) {
    engine::Weak<engine::Node> target(moveNode);
    const ICurve& ease = BuiltInCurve::GetCurve(curve);
    if (!target) co_return;
    const engine::Vector3 start = target->position();
    float t = 0;
    while (true) {
        if (!target) co_return;
        t += engine::Time::deltaTime();
        // The clamp keeps a curve that overshoots from carrying the node past endPos or back
        // behind its start.
        const float p = Clamp01(ease.Evaluate(Progress(t, endTime)));
        target->SetPosition(start + (endPos - start) * p);
        co_await engine::NextFrame{};
        if (t >= endTime) break;
    }
    // The node may have gone during the last wait, in which case the callback is skipped.
    if (actionEnd && target) actionEnd(target.Get());
}

}  // namespace game
