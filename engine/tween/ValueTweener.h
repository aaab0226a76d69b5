#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace engine {

/// Tweens any value reached through a getter and a setter (float, double, Vector2,
/// Vector3, Color): positions, scales, a group's alpha, a camera's size.
template <class T>
class ValueTweener final : public TweenCore {
public:
    ValueTweener(std::function<T()> getter, std::function<void(T)> setter, T endValue)
        : getter_(std::move(getter)), setter_(std::move(setter)), endValue_(endValue) {}

    const T& startValue() const { return startValue_; }
    const T& endValue() const { return endValue_; }

protected:
    void Startup() override {
        startValue_ = getter_();
        if (relative) endValue_ = TweenAdd(startValue_, endValue_);
    }
    void Apply(float eased, int loopIndex) override {
        T from = startValue_, to = endValue_;
        if (int cycles = IncrementalCycles(loopIndex); cycles > 0) {
            T offset = TweenScale(TweenSubtract(endValue_, startValue_), static_cast<float>(cycles));
            from = TweenAdd(from, offset);
            to = TweenAdd(to, offset);
        }
        setter_(TweenLerp(from, to, eased));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T startValue_{};
    T endValue_;
};

}  // namespace engine
