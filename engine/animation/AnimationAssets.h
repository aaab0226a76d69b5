#pragma once

#include <string_view>
#include <vector>

#include "engine/json/Problem.h"

namespace engine {

/// The animation resources as data: clips ({"type": "AnimationClip", ...}) and
/// controllers ({"type": "AnimatorController", ...}).
class AnimationAssets {
public:
    /// Every problem of the animation resource `resourceName` (".json" included), read
    /// as the clip or controller its "type" names; empty when it loads.
    static std::vector<Problem> Check(std::string_view resourceName);
};

}  // namespace engine
