#pragma once

#include <numbers>

namespace game {

/// The constants of the standard easing equations, shared by the back, elastic and
/// bounce curves.
struct EaseConstants {
    /// Back overshoot: about 10 % past the end points.
    static constexpr float c1 = 1.70158f;
    /// Back overshoot of the in-out form, scaled so each half still overshoots 10 %.
    static constexpr float c2 = c1 * 1.525f;
    static constexpr float c3 = c1 + 1.0f;
    /// Elastic period of the in and out forms.
    static constexpr float c4 = 2.0f * std::numbers::pi_v<float> / 3.0f;
    /// Elastic period of the in-out form.
    static constexpr float c5 = 2.0f * std::numbers::pi_v<float> / 4.5f;
    /// Bounce parabola factor and divisor: k = d², so each bounce lands exactly on 1.
    static constexpr float bounceFactor = 7.5625f;
    static constexpr float bounceDivisor = 2.75f;
};

}  // namespace game
