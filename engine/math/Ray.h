#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// A half-line from `origin` along `direction`. The direction is kept normalized, so
/// distances along a ray are world distances; a zero direction stays zero and such a
/// ray hits nothing.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    constexpr Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.Normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
