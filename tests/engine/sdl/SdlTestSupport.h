/*
 * Shared ground for the drawing tests: a tolerant colour comparison and a fixture that renders an
 * engine's scene into a picture in memory. A test fills `engine`, calls Draw() and reads pixels
 * with At().
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/runtime/Engine.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SceneRenderer.h"

namespace engine::test {

/// Whether two colours agree to within `tolerance` per channel (8-bit rounding, shading).
inline ::testing::AssertionResult NearColor(Color actual, Color expected, float tolerance = 2.5f / 255) {
    // Alpha is not compared. The default tolerance lets a channel be off by two 8-bit steps, but
    // not three.
    if (std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
        std::fabs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << actual.r * 255 << ", " << actual.g * 255 << ", "
                                         << actual.b * 255 << ") is not (" << expected.r * 255 << ", "
                                         << expected.g * 255 << ", " << expected.b * 255 << ")";
}

/// An engine drawn into a design-sized offscreen target.
class DrawTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 750;
    static constexpr int kHeight = 1334;

    DrawTest() {
        Log::ClearSinks();
        Log::AddSink(log);
    }
    ~DrawTest() override {
        // Nodes are destroyed while the log, target and renderer still exist.
        engine.DestroyAll();
        Log::ClearSinks();
    }

    void Draw() { renderer.Draw(engine); }
    Color At(int x, int y) const { return target.PixelAt(x, y); }

    std::shared_ptr<MemoryLogSink> log = std::make_shared<MemoryLogSink>();
    Engine engine;
    // Must stay declared before `renderer`, which is built from its SDL renderer and destroyed
    // first.
    sdl::OffscreenTarget target{kWidth, kHeight};
    sdl::SceneRenderer renderer{target.renderer()};
};

}  // namespace engine::test
