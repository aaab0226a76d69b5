#pragma once

#include <string>

#include "engine/math/Color.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::sdl {

/// A software renderer on a 32-bit surface of its own, for drawing without a display
/// (screenshot tests and tools). Needs no SDL_Init.
class OffscreenTarget {
public:
    /// Sizes below 1 pixel are refused: the target is then unusable (renderer() null)
    /// and the reason is logged.
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }

    /// Writes the surface as PNG; false with a reason (no folder, unwritable) in `error`.
    bool SavePng(const std::string& path, std::string& error) const;
    /// The pixel at (x, y) from the top-left, for tests; clear (0, 0, 0, 0) outside the surface.
    Color PixelAt(int x, int y) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine::sdl
