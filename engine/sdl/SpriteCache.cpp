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
    if (auto found = sprites_.find(name); found != sprites_.end()) {
        if (!found->second.texture) missing_.insert(name);
        return found->second.texture ? &found->second : nullptr;
    }
    missing_.insert(name);  // until the picture is made below

    if (!bordersRead_) {
        std::vector<Problem> problems;
        borders_ = SpriteBorders::Read(problems);
        for (const Problem& problem : problems)
            Log::Error("SceneRenderer: " + problem.ToString() + "; those sprites are drawn unsliced");
        bordersRead_ = true;
    }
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
    sprite.border = borders_.Find(name);
    SDL_FreeSurface(surface);
    if (!sprite.texture) {
        Log::Error(fmt::format("SceneRenderer: sprite \"{}\" has no texture: {}", name, SDL_GetError()));
        return nullptr;
    }
    SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
    missing_.erase(name);
    return &sprite;
}

}  // namespace engine::sdl
