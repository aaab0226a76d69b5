#pragma once

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// One clip as an Animation holds it: its name there, its playback time and speed.
struct AnimationState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    /// Seconds played; past the length for looping modes.
    float time = 0;
    float speed = 1;
    /// Playing.
    bool enabled = false;
    WrapMode wrapMode = WrapMode::Default;

    float length() const { return clip ? clip->length : 0; }
    float normalizedTime() const { return length() > 0 ? time / length() : 0; }
};

}  // namespace engine
