/*
 * Turns a rotation in one of four modes, through a getter and a setter. Startup records the
 * starting rotation, and Apply computes every result from that record instead of from the last one
 * written, so rounding errors do not build up from frame to frame.
 */
#include "engine/tween/RotationTweener.h"

#include <utility>

namespace engine {

RotationTweener::RotationTweener(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                                 Vector3 endEuler, RotateMode mode)
    : getter_(std::move(getter)), setter_(std::move(setter)), endEuler_(endEuler), mode_(mode) {}

void RotationTweener::Startup() {
    startRotation_ = getter_();
    startEuler_ = startRotation_.EulerAngles();
    switch (mode_) {
        case RotateMode::Fast:
            endRotation_ = relative ? startRotation_ * Quaternion::Euler(endEuler_) : Quaternion::Euler(endEuler_);
            break;
        case RotateMode::FastBeyond360:
            if (relative) endEuler_ = startEuler_ + endEuler_;
            break;
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd: break;  // the angles are an offset in any case
    }
}

void RotationTweener::Apply(float eased, int cycle) {
    const int loopIndex = IncrementalCycles(cycle);
    // Completed cycles plus progress in the current one: index 2 at half progress gives 2.5, so an
    // offset of 90 degrees becomes 225.
    const float turns = static_cast<float>(loopIndex) + eased;
    switch (mode_) {
        case RotateMode::Fast:
            // An incremental loop of the shortest way turns on from where the last one ended.
            if (loopIndex > 0) {
                // The turn that leads from start to end, since start * step = end. With a step of
                // 90 degrees, index 2 runs from 180 to 270.
                Quaternion step = startRotation_.Inverse() * endRotation_;
                Quaternion base = startRotation_;
                for (int i = 0; i < loopIndex; ++i) base = base * step;
                setter_(Quaternion::Slerp(base, base * step, eased).Normalized());
            } else {
                setter_(Quaternion::Slerp(startRotation_, endRotation_, eased));
            }
            break;
        case RotateMode::FastBeyond360:
            // Interpolates the angles, not the quaternions, so going from 0 to 720 degrees makes
            // two full turns; as quaternions both ends would be the same orientation.
            setter_(Quaternion::Euler(startEuler_ + (endEuler_ - startEuler_) * turns));
            break;
        case RotateMode::LocalAxisAdd:
            // The order of the factors chooses the axes: an offset on the right turns about the
            // object's own axes, one on the left, as in the case below, about the fixed outer
            // axes.
            setter_((startRotation_ * Quaternion::Euler(endEuler_ * turns)).Normalized());
            break;
        case RotateMode::WorldAxisAdd:
            setter_((Quaternion::Euler(endEuler_ * turns) * startRotation_).Normalized());
            break;
    }
}

}  // namespace engine
