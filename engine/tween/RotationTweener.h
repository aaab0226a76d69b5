#pragma once

#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace engine {

/// How a rotation tween reads its Euler angles.
enum class RotateMode {
    Fast,           // the shortest way to the end rotation (never more than 180°)
    FastBeyond360,  // each Euler angle from its start value to the end value, full turns included
    WorldAxisAdd,   // the angles are added about the world axes
    LocalAxisAdd,   // the angles are added about the object's own axes
};

/// Tweens a rotation given as Euler angles in degrees.
class RotationTweener final : public TweenCore {
public:
    RotationTweener(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEuler,
                    RotateMode mode);

protected:
    void Startup() override;
    void Apply(float eased, int loopIndex) override;

private:
    std::function<Quaternion()> getter_;
    std::function<void(Quaternion)> setter_;
    Vector3 endEuler_;
    RotateMode mode_;
    Quaternion startRotation_;
    Quaternion endRotation_;
    Vector3 startEuler_;
};

}  // namespace engine
