#include "game/ui/effect/CoinComponent.h"

#include <algorithm>
#include <random>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "game/ui/BuiltInCurve.h"

namespace game {

namespace {
constexpr const char* kFlightRoutine = "Flight";
}  // namespace

engine::Vector3 CoinComponent::RandomMiddleOffset() {
    static std::mt19937 random{std::random_device{}()};
    const int x = std::uniform_int_distribution<int>(-200, 249)(random);
    const int y = std::uniform_int_distribution<int>(50, 249)(random);
    return {static_cast<float>(x), static_cast<float>(y), 0};
}

void CoinComponent::SetFlyParam(float mTime) {
    t1 = 0.7f * mTime;
    t2 = 0.3f * mTime;
}

void CoinComponent::InitAnimation(engine::Vector3 endPos, std::function<void(engine::Node*)> callback) {
    InitAnimation(endPos, node()->localPosition() + RandomMiddleOffset(), std::move(callback));
}

void CoinComponent::InitAnimation(engine::Vector3 endPos, engine::Vector3 middlePos,
                                  std::function<void(engine::Node*)> callback) {
    StopRoutine(kFlightRoutine);
    StartRoutine(Flight(endPos, middlePos, std::move(callback)), kFlightRoutine);
}

engine::Routine CoinComponent::Flight(engine::Vector3 endPos, engine::Vector3 middlePos,
                                      std::function<void(engine::Node*)> callback) {
    co_await Leg(node()->localPosition(), middlePos, t1);
    co_await Leg(middlePos, endPos, t2);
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
    node()->SetLocalPosition(to);
}

}  // namespace game
