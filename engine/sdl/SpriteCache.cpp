/*
 * Loads sprite pictures by name into textures and prepares copies of them at exact sizes, with
 * nine-slice borders where asked. Baked gets its source through Get, draws it into a target
 * texture and keeps the result under a key made of its arguments. Both remember failures, so a
 * broken sprite is not tried again for each frame. Bakes pushed out of the full cache wait in
 * retired_, since a recorded draw list may still name them, until ReleaseRetired is called.
 */
#include "engine/sdl/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine::sdl {

namespace {

// The largest rectangle of fully opaque pixels found around the middle of the target's
// picture: the opaque run through the middle row and column, shrunk until no pixel in it
// lets anything through (rounded corners cost a few steps). Empty when there is none.
SDL_Rect OpaqueMiddle(SDL_Renderer* renderer, int width, int height) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Reads the current render target, so the texture to examine has to be bound when this is
    // called.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0) return {};
    auto opaque = [&](int x, int y) { return (pixels[static_cast<std::size_t>(y) * width + x] >> 24) == 255; };
    const int cx = width / 2, cy = height / 2;
    if (!opaque(cx, cy)) return {};
    // Four arms grow from the centre pixel, each until it meets a pixel that is not fully opaque.
    int x0 = cx, x1 = cx, y0 = cy, y1 = cy;
    while (x0 > 0 && opaque(x0 - 1, cy)) --x0;
    while (x1 + 1 < width && opaque(x1 + 1, cy)) ++x1;
    while (y0 > 0 && opaque(cx, y0 - 1)) --y0;
    while (y1 + 1 < height && opaque(cx, y1 + 1)) ++y1;
    // The inset runs 0, 1, 2, 4, 8 and so on, which keeps the number of scans low; a shape that
    // needs 5 is accepted at 8.
    for (int inset = 0; x0 + inset <= x1 - inset && y0 + inset <= y1 - inset; inset = inset ? inset * 2 : 1) {
        const int left = x0 + inset, right = x1 - inset, top = y0 + inset, bottom = y1 - inset;
        bool all = true;
        for (int y = top; y <= bottom && all; ++y)
            for (int x = left; x <= right && all; ++x) all = opaque(x, y);
        if (all) return {left, top, right - left + 1, bottom - top + 1};
    }
    return {};
}

}  // namespace

// Has to run while the renderer still exists, since SDL destroys a renderer's textures along with
// it. Retired textures have already left baked_, so none is destroyed twice.
SpriteCache::~SpriteCache() {
    ReleaseRetired();
    for (auto& [name, sprite] : sprites_)
        if (sprite.texture) SDL_DestroyTexture(sprite.texture);
    for (auto& [key, bake] : baked_)
        if (bake.texture) SDL_DestroyTexture(bake.texture);
}

// Call only once no draw list that names these textures will be replayed again.
void SpriteCache::ReleaseRetired() {
    for (SDL_Texture* texture : retired_) SDL_DestroyTexture(texture);
    retired_.clear();
}

const SpriteCache::Bake* SpriteCache::Baked(const std::string& name, int width, int height, bool sliced,
                                            float borderScale) {
    if (width < 1 || height < 1 || width > 4096 || height > 4096) return nullptr;
    const Sprite* sprite = Get(name);
    if (!sprite) return nullptr;
    // The border scale counts to three decimals, so 1.0001 and 1.0004 share one bake.
    const std::string key = fmt::format("{}|{}x{}|{}|{:.3f}", name, width, height, sliced, borderScale);
    // An entry without a texture marks an earlier failure and is answered with null, without
    // another try.
    if (auto found = baked_.find(key); found != baked_.end()) return found->second.texture ? &found->second : nullptr;
    // A full cache is emptied in one go. Pointers that Baked returned before are invalid from here
    // on, though their textures live on in retired_.
    if (baked_.size() >= kBakedCapacity) {
        for (auto& [k, bake] : baked_)
            if (bake.texture) retired_.push_back(bake.texture);
        baked_.clear();
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    // The entry is made before the texture is checked, so that a failure is remembered too.
    Bake& bake = baked_[key];
    if (!texture) return nullptr;
    bake.texture = texture;
    // Sprites and bakes count on the same counter, so no two get the same serial: 2, 4, 6 and so
    // on.
    bake.serial = 2 * ++serials_;
    // The caller's target is put back at the end; baking can happen in the middle of other work.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, texture);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Every pixel is one sample of the picture, alpha included: the slices never overlap.
    SDL_SetTextureBlendMode(sprite->texture, SDL_BLENDMODE_NONE);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float pw = static_cast<float>(sprite->width), ph = static_cast<float>(sprite->height);
    const SpriteBorder& b = sprite->border;
    // Without slicing the inner edges collapse to 0 and the full size, which leaves one middle
    // cell covering everything.
    const bool nine = sliced && !b.Empty();
    // Slice edges on whole pixels: the rasteriser leaves a gap between triangles that meet
    // between pixel centres, which would show as a seam.
    const float xs[4] = {0, nine ? std::round(b.left * borderScale) : 0,
                         nine ? w - std::round(b.right * borderScale) : w, w};
    const float ys[4] = {0, nine ? std::round(b.top * borderScale) : 0,
                         nine ? h - std::round(b.bottom * borderScale) : h, h};
    // Texture edges use the unscaled border: 20 of 100 picture pixels give u = 0.2, while at a
    // border scale of 0.5 the same strip is 10 pixels wide in the bake.
    const float us[4] = {0, nine ? b.left / pw : 0, nine ? 1 - b.right / pw : 1, 1};
    const float vs[4] = {0, nine ? b.top / ph : 0, nine ? 1 - b.bottom / ph : 1, 1};
    std::vector<SDL_Vertex> vertices;
    const SDL_Color white{255, 255, 255, 255};
    auto at = [&](int i, int j) { return SDL_Vertex{{xs[i], ys[j]}, white, {us[i], vs[j]}}; };
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                vertices.insert(vertices.end(),
                                {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i, j + 1)});
    if (!vertices.empty())
        SDL_RenderGeometry(renderer_, sprite->texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    // The source texture is shared with later drawing, so its usual blend mode is restored.
    SDL_SetTextureBlendMode(sprite->texture, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // Only done in software, and before the target is switched back, because the pixels are read
    // from the bound target.
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0)
        bake.opaque = OpaqueMiddle(renderer_, width, height);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &bake;
}

const SpriteCache::Sprite* SpriteCache::Get(const std::string& name) {
    if (name.empty() || !renderer_) return nullptr;
    if (auto found = sprites_.find(name); found != sprites_.end()) {
        if (!found->second.texture) missing_.insert(name);
        return found->second.texture ? &found->second : nullptr;
    }
    missing_.insert(name);  // until the picture is made below

    // The border table is read once, on the first sprite asked for, and serves all later ones.
    if (!bordersRead_) {
        std::vector<Problem> problems;
        borders_ = SpriteBorders::Read(problems);
        for (const Problem& problem : problems)
            Log::Error("SceneRenderer: " + problem.ToString() + "; those sprites are drawn unsliced");
        bordersRead_ = true;
    }
    // Created before loading, so each early return below leaves an entry without a texture; later
    // calls find it and neither load nor log again.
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
    sprite.serial = 2 * ++serials_;
    // The size has been copied by now, and freeing before the texture check covers both outcomes.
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
