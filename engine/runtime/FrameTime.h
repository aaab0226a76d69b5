#pragma once

#include <cstdint>

namespace engine {

/// The frame clock. Scaled time stops while timeScale is 0 (the game's pause);
/// unscaled and real time keep running.
struct FrameTime {
    float deltaTime = 0;          // scaled duration of the current frame
    float unscaledDeltaTime = 0;  // real duration of the current frame
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;          // fixed step length
    float maximumDeltaTime = 1.0f / 3.0f;  // longest frame the loop will simulate at once
    double time = 0;                       // scaled seconds since start
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;         // scaled time reached by the fixed steps
    std::int64_t frameCount = 0;  // frames begun so far
};

}  // namespace engine
