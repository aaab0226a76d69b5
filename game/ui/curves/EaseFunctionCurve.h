/*
 * Adapts the engine's easing functions to `ICurve`, so code that holds an `ICurve` can evaluate
 * any of them through one virtual call. The easing is a template argument, not a field: each alias
 * below is a separate type, its objects carry no state of their own, and one instance can serve
 * many users at once. The aliases share their names with the classes in the sibling curve headers,
 * and both live in namespace `game`, so a source file can include this header or such a class
 * header, but not both.
 */
#pragma once

#include "engine/tween/Ease.h"
#include "game/ui/ICurve.h"

namespace game {

/// A named window-effect curve: the engine's easing function of the same name, so the
/// windows and the tweens share one set of equations (and both land exactly on 0 and 1).
template <engine::Ease E>
class EaseFunctionCurve final : public ICurve {
public:
    // Passes `x` on as it is, with no clamping here; a caller whose time can run past its duration
    // has to limit the ratio to 0..1 first.
    float Evaluate(float x) const override { return engine::EvaluateEase(E, x); }
};

using LinearCurve = EaseFunctionCurve<engine::Ease::Linear>;
using InSineCurve = EaseFunctionCurve<engine::Ease::InSine>;
using OutSineCurve = EaseFunctionCurve<engine::Ease::OutSine>;
using InOutSineCurve = EaseFunctionCurve<engine::Ease::InOutSine>;
using InQuadCurve = EaseFunctionCurve<engine::Ease::InQuad>;
using OutQuadCurve = EaseFunctionCurve<engine::Ease::OutQuad>;
using InOutQuadCurve = EaseFunctionCurve<engine::Ease::InOutQuad>;
using InCubicCurve = EaseFunctionCurve<engine::Ease::InCubic>;
using OutCubicCurve = EaseFunctionCurve<engine::Ease::OutCubic>;
using InOutCubicCurve = EaseFunctionCurve<engine::Ease::InOutCubic>;
using InQuartCurve = EaseFunctionCurve<engine::Ease::InQuart>;
using OutQuartCurve = EaseFunctionCurve<engine::Ease::OutQuart>;
using InOutQuartCurve = EaseFunctionCurve<engine::Ease::InOutQuart>;
using InQuintCurve = EaseFunctionCurve<engine::Ease::InQuint>;
using OutQuintCurve = EaseFunctionCurve<engine::Ease::OutQuint>;
using InOutQuintCurve = EaseFunctionCurve<engine::Ease::InOutQuint>;
using InExpoCurve = EaseFunctionCurve<engine::Ease::InExpo>;
using OutExpoCurve = EaseFunctionCurve<engine::Ease::OutExpo>;
using InOutExpoCurve = EaseFunctionCurve<engine::Ease::InOutExpo>;
using InCircCurve = EaseFunctionCurve<engine::Ease::InCirc>;
using OutCircCurve = EaseFunctionCurve<engine::Ease::OutCirc>;
using InOutCircCurve = EaseFunctionCurve<engine::Ease::InOutCirc>;
using InOutBackCurve = EaseFunctionCurve<engine::Ease::InOutBack>;
using InBackCurve = EaseFunctionCurve<engine::Ease::InBack>;
using OutBackCurve = EaseFunctionCurve<engine::Ease::OutBack>;
using InBounceCurve = EaseFunctionCurve<engine::Ease::InBounce>;
using OutBounceCurve = EaseFunctionCurve<engine::Ease::OutBounce>;
using InOutBounceCurve = EaseFunctionCurve<engine::Ease::InOutBounce>;
using InElasticCurve = EaseFunctionCurve<engine::Ease::InElastic>;
using OutElasticCurve = EaseFunctionCurve<engine::Ease::OutElastic>;
using InOutElasticCurve = EaseFunctionCurve<engine::Ease::InOutElastic>;

}  // namespace game
