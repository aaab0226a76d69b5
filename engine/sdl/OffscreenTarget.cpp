/*
 * Renders into a surface in memory through SDL's software renderer and lets the result be saved or
 * read back. Construction ends with both surface and renderer or with neither, so the other
 * methods test only surface_. Both ways of reading flush the renderer first, because drawing may
 * still be queued.
 */
#include "engine/sdl/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <filesystem>

#include "engine/log/Log.h"

namespace engine::sdl {

OffscreenTarget::OffscreenTarget(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Error(fmt::format("OffscreenTarget: size {} x {} is below 1 pixel", width, height));
        return;
    }
    // Four bytes per pixel; PixelAt depends on that when it steps along a row.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::Error(fmt::format("OffscreenTarget: no {} x {} surface: {}", width, height, SDL_GetError()));
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(fmt::format("OffscreenTarget: no software renderer: {}", SDL_GetError()));
        // Undoes the half-built target, so a surface never stands without its renderer.
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
        return;
    }
    width_ = width;
    height_ = height;
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer draws into the surface, so it has to go first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenTarget::SavePng(const std::string& path, std::string& error) const {
    if (!surface_) {
        error = fmt::format("cannot save \"{}\": the offscreen target has no surface", path);
        return false;
    }
    if (path.empty()) {
        error = "cannot save a screenshot: the path is empty";
        return false;
    }
    const std::filesystem::path file(path);
    // A bare name such as "shot.png" has no parent path and is checked against the current folder.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    // With an error code the checks answer false on failure instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        error = fmt::format("cannot save \"{}\": folder \"{}\" does not exist", path, folder.string());
        return false;
    }
    if (std::filesystem::is_directory(file, ec)) {
        error = fmt::format("cannot save \"{}\": it is a folder", path);
        return false;
    }
    // The software renderer queues its commands; the surface is complete only after a flush.
    SDL_RenderFlush(renderer_);
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        error = fmt::format("cannot write \"{}\": {}", path, IMG_GetError());
        return false;
    }
    error.clear();
    return true;
}

Color OffscreenTarget::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    SDL_RenderFlush(renderer_);
    const bool lock = SDL_MUSTLOCK(surface_);
    if (lock && SDL_LockSurface(surface_) != 0) return Color::clear();
    Uint32 value = 0;
    // Rows are pitch bytes apart, which may exceed width * 4. With a pitch of 400, pixel (3, 2)
    // starts at byte 2 * 400 + 3 * 4 = 812.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    std::memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof value);
    if (lock) SDL_UnlockSurface(surface_);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace engine::sdl
