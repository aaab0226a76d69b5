#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_rect.h>

#include "engine/render/SpriteBorders.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

/// Sprite pictures by resource name ("Sprites/Gold.png"), read once from the resources
/// folder. A name with no file is answered with nothing (the image is drawn as its
/// colour); a file that cannot be read is logged once with its name and treated the same.
/// Each sprite carries its nine-slice border from the sprite border table
/// (`SpriteBorders`, "Sprites/Slices.json"); sprites it does not name have none.
class SpriteCache {
public:
    struct Sprite {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        SpriteBorder border;
        std::uint64_t serial = 0;  // never reused; even, where labels' are odd
    };
    /// A sprite drawn at one size.
    struct Bake {
        SDL_Texture* texture = nullptr;
        std::uint64_t serial = 0;
        /// A rectangle of the picture's pixels that are all fully opaque (empty when none
        /// was found or the renderer is not the software one, which alone uses it).
        SDL_Rect opaque{0, 0, 0, 0};
    };

    explicit SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    /// The sprite, or null when there is none to draw.
    const Sprite* Get(const std::string& name);
    /// The sprite drawn once at exactly `width` x `height` pixels (as nine slices when
    /// `sliced`, its border scaled by `borderScale`), untinted, so an upright image is a plain
    /// copy each frame: far cheaper than textured triangles in the software renderer. Kept
    /// until 512 are held, then all are made again as asked. Null when it cannot be made.
    const Bake* Baked(const std::string& name, int width, int height, bool sliced, float borderScale);
    /// The names asked for that had no picture, since construction.
    const std::set<std::string>& missing() const { return missing_; }
    /// Frees the baked textures let go since the last call: the frame being recorded may
    /// still name them, so they live until it is drawn.
    void ReleaseRetired();

private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Sprite> sprites_;  // a null texture: known to be missing
    SpriteBorders borders_;
    bool bordersRead_ = false;
    std::set<std::string> missing_;
    std::unordered_map<std::string, Bake> baked_;
    std::vector<SDL_Texture*> retired_;
    std::uint64_t serials_ = 0;
    static constexpr std::size_t kBakedCapacity = 512;
};

}  // namespace engine::sdl
