/*
 * Flies one icon through a middle point to its end as a named routine of two eased legs, then
 * reports arrival through the callback. Place the icon and call `SetFlyParam` before
 * `InitAnimation`: the random middle point is an offset from the current local position, and each
 * leg reads its duration when it begins.
 */
#include "game/ui/effect/FlyEffectIcon.h"

#include <algorithm>
#include <random>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "game/ui/BuiltInCurve.h"

namespace game {

namespace {
constexpr const char* kFlightRoutine = "Flight";

engine::Vector3 RandomMiddleOffset() {
    // One generator, seeded on first use, serves all icons, so successive icons get different
    // offsets.
    static std::mt19937 random{std::random_device{}()};
    // This distribution includes both bounds, so x is −200 to 249 and y is 50 to 249.
    const int x = std::uniform_int_distribution<int>(-200, 249)(random);
    const int y = std::uniform_int_distribution<int>(50, 249)(random);
    return {static_cast<float>(x), static_cast<float>(y), 0};
}
}  // namespace

void FlyEffectIcon::SetFlyParam(float mTime) {
    t1 = 0.7f * mTime;
    t2 = 0.3f * mTime;
}

void FlyEffectIcon::InitAnimation(engine::Vector3 endPos, std::function<void(engine::Node*)> callback) {
    InitAnimation(endPos, node()->localPosition() + RandomMiddleOffset(), std::move(callback));
}

void FlyEffectIcon::InitAnimation(engine::Vector3 endPos, engine::Vector3 middlePos,
                                  std::function<void(engine::Node*)> callback) {
    // Drops a running flight, callback included, before the new one takes over the node.
    StopRoutine(kFlightRoutine);
    StartRoutine(Flight(endPos, middlePos, std::move(callback)), kFlightRoutine);
}

engine::Routine FlyEffectIcon::Flight(engine::Vector3 endPos, engine::Vector3 middlePos,
                                      std::function<void(engine::Node*)> callback) {
    co_await Leg(node()->localPosition(), middlePos, t1);
    co_await Leg(middlePos, endPos, t2);
    if (callback) callback(node());
}

engine::Routine FlyEffectIcon::Leg(engine::Vector3 from, engine::Vector3 to, float duration) {
    const ICurve& curve = BuiltInCurve::GetCurve(EaseCurve::InOutSine);
    float t = 0;
    while (t < duration) {
        // Adds the frame time before the first wait, so the icon already moves in the step that
        // starts the leg.
        t += engine::Time::deltaTime();
        // The last step usually overshoots the duration; the clamp holds the ratio at 1.
        const float p = curve.Evaluate(std::clamp(duration > 0 ? t / duration : 1.0f, 0.0f, 1.0f));
        node()->SetLocalPosition(from + (to - from) * p);
        co_await engine::NextFrame{};
    }
    // Sets the exact end, also when a zero duration skips the loop.
    node()->SetLocalPosition(to);
}

}  // namespace game
