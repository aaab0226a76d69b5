/*
 * Eases a value towards a target by one frame step of a damped spring, with the speed carried
 * between calls in the caller's velocity. The vector form runs the scalar one per axis, so each
 * axis stops on its own.
 */
#include "game/camera_input/SmoothDamp.h"

#include <algorithm>

namespace game {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The negated test also catches a NaN frame time, and velocity stays untouched.
    if (!(deltaTime > 0)) return current;
    // Keeps the division below finite when the time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A close fit of exp(-x) that stays stable for long frames.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Passing the target would swing back; stop on it instead.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

engine::Vector3 SmoothDamp(engine::Vector3 current, engine::Vector3 target, engine::Vector3& velocity, float smoothTime,
                           float deltaTime) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
            SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

}  // namespace game
