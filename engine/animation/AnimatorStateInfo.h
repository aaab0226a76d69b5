#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What an Animator's current state is and how far it has played.
struct AnimatorStateInfo {
    std::string name;
    std::string tag;
    float length = 0;
    /// Plays completed plus the fraction of the current one (1.5: halfway through the second).
    float normalizedTime = 0;
    float speed = 1;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
    bool IsTag(std::string_view stateTag) const { return tag == stateTag; }
};

}  // namespace engine
