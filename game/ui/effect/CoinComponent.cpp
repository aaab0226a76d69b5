/*
 * Moves an icon along two straight legs, each eased in and out, so it slows down at the middle
 * point before going on. `InitAnimation` starts the named routine `Flight`, which awaits one `Leg`
 * after the other and then calls back. The node must be placed before that, since the flight
 * starts from its current local position, and `SetFlyParam` must come first too, because the
 * routine reads the durations as each leg begins.
 */
#include "game/ui/effect/CoinComponent.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "game/ui/BuiltInCurve.h"

namespace game {

namespace {
constexpr const char* kFlightRoutine = "Flight";
}  // namespace

engine::Vector3 CoinComponent::RandomMiddleOffset(engine::Random& random) {
    const int x = random.Range(-200, 250);
    const int y = random.Range(50, 250);
    return {static_cast<float>(x), static_cast<float>(y), 0};
}

void CoinComponent::SetFlyParam(float mTime) {
    t1 = 0.7f * mTime;
    t2 = 0.3f * mTime;
}

void CoinComponent::InitAnimation(engine::Vector3 endPos, std::function<void(engine::Node*)> callback) {
    InitAnimation(endPos, node()->localPosition() + RandomMiddleOffset(engine().random()), std::move(callback));
}

void CoinComponent::InitAnimation(engine::Vector3 endPos, engine::Vector3 middlePos,
                                  std::function<void(engine::Node*)> callback) {
    // Ends a flight still under way, so that two routines don't pull the same node; the old
    // flight's callback is not run.
    StopRoutine(kFlightRoutine);
    StartRoutine(Flight(endPos, middlePos, std::move(callback)), kFlightRoutine);
}

engine::Routine CoinComponent::Flight(engine::Vector3 endPos, engine::Vector3 middlePos,
                                      std::function<void(engine::Node*)> callback) {
    co_await Leg(node()->localPosition(), middlePos, t1);
    co_await Leg(middlePos, endPos, t2);
    // Comes last because the callback may hand the node back to its pool.
    if (callback) callback(node());
}

engine::Routine CoinComponent::Leg(engine::Vector3 from, engine::Vector3 to, float duration) {
    const ICurve& curve = BuiltInCurve::GetCurve(EaseCurve::InOutSine);
    float t = 0;
    // Waits first: a routine starts inside a frame whose time is already spent.
    while (t < duration) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
        node()->SetLocalPosition(from + (to - from) * curve.Evaluate(std::clamp(t / duration, 0.0f, 1.0f)));
    }
    // Lands exactly on `to`, and is the whole move when `duration` is 0 or less.
    node()->SetLocalPosition(to);
}

}  // namespace game
