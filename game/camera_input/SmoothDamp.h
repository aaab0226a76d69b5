#pragma once

#include "engine/math/Vector3.h"

namespace game {

/// Critically damped easing of a value towards a target without a speed limit: the
/// value arrives in about `smoothTime` seconds and never overshoots. `velocity` is the
/// easing state the caller keeps between frames. A frame of no time changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
/// The same for each coordinate.
engine::Vector3 SmoothDamp(engine::Vector3 current, engine::Vector3 target, engine::Vector3& velocity, float smoothTime,
                           float deltaTime);

}  // namespace game
