/*
 * Maps a tween's linear progress to eased progress. EvaluateEase settles the two ends itself and
 * passes only values strictly between 0 and 1 to Evaluate, which holds the curve formulas. Nothing
 * is stored between calls, so the result depends on the arguments alone. Back and elastic curves
 * leave the 0 to 1 range on the way, so callers must accept values outside it.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the back curves overshoot: with 1.70158, OutBack peaks at about 1.1 near x = 0.58.
constexpr float kBack = 1.70158f;
// InOutBack halves the height of each half curve, so it needs a larger factor, about 2.595, to
// keep the overshoot near 0.1.
constexpr float kBackInOut = kBack * 1.525f;
// Multiplied by 10x, this gives one oscillation per 0.3 of progress; the constant below,
// multiplied by 20x, gives one per 0.225.
constexpr float kElastic = 2.0f * kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

// Four parabolas of equal steepness, each shifted to the middle of its span and raised so that
// neighbours meet at 1. At x = 1 / 2.75 the first reaches 7.5625 / 7.5625 = 1; the later ones dip
// to 0.75, 0.9375 and 0.984375.
float OutBounce(float x) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (x < 1.0f / d) return k * x * x;
    if (x < 2.0f / d) {
        x -= 1.5f / d;
        return k * x * x + 0.75f;
    }
    if (x < 2.5f / d) {
        x -= 2.25f / d;
        return k * x * x + 0.9375f;
    }
    x -= 2.625f / d;
    return k * x * x + 0.984375f;
}

float Evaluate(Ease ease, float x) {
    switch (ease) {
        case Ease::Linear: return x;
        case Ease::InSine: return 1.0f - std::cos(x * kPi / 2.0f);
        case Ease::OutSine: return std::sin(x * kPi / 2.0f);
        case Ease::InOutSine: return -(std::cos(kPi * x) - 1.0f) / 2.0f;
        case Ease::InQuad: return x * x;
        case Ease::Unset:
        case Ease::OutQuad: return 1.0f - (1.0f - x) * (1.0f - x);
        // The in-out curves run the in form at double speed and half height, then its mirror
        // image: x = 0.25 gives 0.125 and x = 0.75 gives 0.875.
        case Ease::InOutQuad: return x < 0.5f ? 2.0f * x * x : 1.0f - 2.0f * (1.0f - x) * (1.0f - x);
        case Ease::InCubic: return x * x * x;
        // x - 1 is negative here. An odd power keeps that sign and is added to 1, an even power
        // loses it and is subtracted: at x = 0.5 OutCubic gives 1 - 0.125 = 0.875 and OutQuart 1 -
        // 0.0625 = 0.9375.
        case Ease::OutCubic: return 1.0f + std::pow(x - 1.0f, 3.0f);
        case Ease::InOutCubic: return x < 0.5f ? 4.0f * x * x * x : 1.0f + 4.0f * std::pow(x - 1.0f, 3.0f);
        case Ease::InQuart: return std::pow(x, 4.0f);
        case Ease::OutQuart: return 1.0f - std::pow(x - 1.0f, 4.0f);
        case Ease::InOutQuart: return x < 0.5f ? 8.0f * std::pow(x, 4.0f) : 1.0f - 8.0f * std::pow(x - 1.0f, 4.0f);
        case Ease::InQuint: return std::pow(x, 5.0f);
        case Ease::OutQuint: return 1.0f + std::pow(x - 1.0f, 5.0f);
        case Ease::InOutQuint: return x < 0.5f ? 16.0f * std::pow(x, 5.0f) : 1.0f + 16.0f * std::pow(x - 1.0f, 5.0f);
        case Ease::InExpo: return std::pow(2.0f, 10.0f * x - 10.0f);
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * x);
        case Ease::InOutExpo:
            return x < 0.5f ? std::pow(2.0f, 20.0f * x - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, 10.0f - 20.0f * x)) / 2.0f;
        // The circular curves rely on x staying within 0 and 1; beyond that the root's argument
        // turns negative and the result is NaN.
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - x * x);
        case Ease::OutCirc: return std::sqrt(1.0f - (x - 1.0f) * (x - 1.0f));
        case Ease::InOutCirc:
            return x < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * x * x)) / 2.0f
                            : (std::sqrt(1.0f - 4.0f * (x - 1.0f) * (x - 1.0f)) + 1.0f) / 2.0f;
        case Ease::InElastic: return -std::pow(2.0f, 10.0f * x - 10.0f) * std::sin((10.0f * x - 10.75f) * kElastic);
        case Ease::OutElastic: return std::pow(2.0f, -10.0f * x) * std::sin((10.0f * x - 0.75f) * kElastic) + 1.0f;
        case Ease::InOutElastic:
            return x < 0.5f
                       ? -std::pow(2.0f, 20.0f * x - 10.0f) * std::sin((20.0f * x - 11.125f) * kElasticInOut) / 2.0f
                       : std::pow(2.0f, 10.0f - 20.0f * x) * std::sin((20.0f * x - 11.125f) * kElasticInOut) / 2.0f +
                             1.0f;
        case Ease::InBack: return (kBack + 1.0f) * x * x * x - kBack * x * x;
        case Ease::OutBack: return 1.0f + (kBack + 1.0f) * std::pow(x - 1.0f, 3.0f) + kBack * std::pow(x - 1.0f, 2.0f);
        case Ease::InOutBack:
            return x < 0.5f
                       ? (std::pow(2.0f * x, 2.0f) * ((kBackInOut + 1.0f) * 2.0f * x - kBackInOut)) / 2.0f
                       : (std::pow(2.0f * x - 2.0f, 2.0f) * ((kBackInOut + 1.0f) * (2.0f * x - 2.0f) + kBackInOut) +
                          2.0f) /
                             2.0f;
        // The in form is the out form played backwards and upside down, so OutBounce is the only
        // place where the bounce shape is defined.
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - x);
        case Ease::OutBounce: return OutBounce(x);
        case Ease::InOutBounce:
            return x < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * x)) / 2.0f : (1.0f + OutBounce(2.0f * x - 1.0f)) / 2.0f;
    }
    // Reached only for a value that is not one of the enumerators, which then eases linearly.
    return x;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    // The formulas alone would miss the end: OutExpo at 1 gives 1 - 2^-10, about 0.999.
    if (t >= 1.0f) return 1.0f;
    return Evaluate(ease, t);
}

}  // namespace engine
