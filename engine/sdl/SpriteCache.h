#pragma once

#include <set>
#include <string>
#include <unordered_map>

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
    SDL_Texture* Baked(const std::string& name, int width, int height, bool sliced, float borderScale);
    /// The names asked for that had no picture, since construction.
    const std::set<std::string>& missing() const { return missing_; }

private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Sprite> sprites_;  // a null texture: known to be missing
    SpriteBorders borders_;
    bool bordersRead_ = false;
    std::set<std::string> missing_;
    std::unordered_map<std::string, SDL_Texture*> baked_;
    static constexpr std::size_t kBakedCapacity = 512;
};

}  // namespace engine::sdl
