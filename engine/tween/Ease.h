#pragma once

#include <string_view>

namespace engine {

/// The easing functions a tween can use (Robert Penner's equations). `Unset` stands
/// for "the manager's default", which is OutQuad as in the tweening library the game
/// was written against.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The eased value of t in [0, 1]; 0 and 1 map exactly to 0 and 1 so tweens land on
/// their end values. `Unset` evaluates as OutQuad.
float EvaluateEase(Ease ease, float t);

/// "OutBounce" and so on; "Unset" for the default.
std::string_view EaseName(Ease ease);

}  // namespace engine
