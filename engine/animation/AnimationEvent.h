#pragma once

#include <string>

namespace engine {

/// A call a clip makes at a time of its own: the function's name and its arguments.
/// The receivers on the animated node decide by `functionName` what to do with it.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

}  // namespace engine
