#include "engine/sdl/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine::sdl {

SpriteCache::~SpriteCache() {
    for (auto& [name, sprite] : sprites_)
        if (sprite.texture) SDL_DestroyTexture(sprite.texture);
}

const SpriteCache::Sprite* SpriteCache::Get(const std::string& name) {
    if (name.empty() || !renderer_) return nullptr;
    if (auto found = sprites_.find(name); found != sprites_.end())
        return found->second.texture ? &found->second : nullptr;

    Sprite& sprite = sprites_[name];
    // Resolve refuses names that would leave the resources folder (and logs them).
    const auto path = Resources::Resolve(name);
    if (!path) return nullptr;
    SDL_Surface* surface = IMG_Load(path->string().c_str());
    if (!surface) {
        Log::Error(fmt::format("SceneRenderer: sprite \"{}\" ({}) cannot be read: {}; drawn as its colour", name,
                               path->string(), IMG_GetError()));
        return nullptr;
    }
    sprite.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    sprite.width = surface->w;
    sprite.height = surface->h;
    SDL_FreeSurface(surface);
    if (!sprite.texture) {
        Log::Error(fmt::format("SceneRenderer: sprite \"{}\" has no texture: {}", name, SDL_GetError()));
        return nullptr;
    }
    SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
    return &sprite;
}

}  // namespace engine::sdl
