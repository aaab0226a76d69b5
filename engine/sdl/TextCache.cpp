/*
 * Renders label text to textures through SDL_ttf and keeps the results for reuse. Get builds a key
 * from size, wrap width, alignment and text, and answers from the index when it can; otherwise it
 * rasterises, evicts the oldest entry if full and puts the new one in front. The list holds the
 * labels in order of use, and the index points into it, so both change together.
 */
#include "engine/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/log/Log.h"

namespace engine::sdl {

namespace {

constexpr int kOpenSize = 24;

int TtfAlign(LineAlign align) {
    switch (align) {
        case LineAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case LineAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case LineAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const std::string& fontPath, std::size_t capacity)
    : renderer_(renderer), capacity_(std::max<std::size_t>(capacity, 1)) {
    if (TTF_Init() != 0) {
        Log::Error(fmt::format("SceneRenderer: the font library did not start: {}", TTF_GetError()));
        return;
    }
    ttfStarted_ = true;
    font_ = TTF_OpenFont(fontPath.c_str(), kOpenSize);
    if (!font_) {
        Log::Error(
            fmt::format("SceneRenderer: cannot open font \"{}\": {}; labels are not drawn", fontPath, TTF_GetError()));
        return;
    }
    fontPixelSize_ = kOpenSize;
}

// Fonts must be closed before TTF_Quit, and the textures need their renderer still alive, so the
// cache has to be destroyed before it.
TextCache::~TextCache() {
    ReleaseRetired();
    for (Entry& e : entries_)
        if (e.label.texture) SDL_DestroyTexture(e.label.texture);
    if (font_) TTF_CloseFont(font_);
    if (ttfStarted_) TTF_Quit();
}

const TextCache::Label* TextCache::Get(const std::string& text, int pixelSize, int wrapWidth, LineAlign align) {
    if (!font_ || text.empty() || !renderer_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    wrapWidth = std::max(wrapWidth, 0);
    // The text goes last, so a "|" inside it cannot be confused with the separators: "Gold" at 24
    // pixels, unwrapped and centred, gives "24|0|1|Gold".
    std::string key = fmt::format("{}|{}|{}|", pixelSize, wrapWidth, static_cast<int>(align));
    key += text;
    if (auto found = index_.find(key); found != index_.end()) {
        // splice relinks the node without moving it, so the iterators in the index and label
        // pointers handed out earlier stay valid.
        entries_.splice(entries_.begin(), entries_, found->second);
        return &found->second->label;
    }

    if (fontPixelSize_ != pixelSize) {
        if (TTF_SetFontSize(font_, pixelSize) != 0) return nullptr;
        fontPixelSize_ = pixelSize;
    }
    TTF_SetFontWrappedAlign(font_, TtfAlign(align));
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(wrapWidth));
    if (!surface) {
        if (failedOnce_ != text) {
            failedOnce_ = text;
            Log::Warning(fmt::format("SceneRenderer: cannot render the label \"{}\": {}", text, TTF_GetError()));
        }
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // Counting from 1 gives serials 3, 5, 7 and so on; a failed texture uses one up too.
    const Label label{texture, surface->w, surface->h, 2 * ++serials_ + 1};
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++rasterised_;

    // Evicting before the insert keeps the new label from being the victim; capacity is at least
    // 1, so the list has a last entry here.
    if (entries_.size() >= capacity_) Evict();
    entries_.push_front(Entry{key, label});
    index_.emplace(std::move(key), entries_.begin());
    return &entries_.front().label;
}

void TextCache::Evict() {
    Entry& last = entries_.back();
    if (last.label.texture) retired_.push_back(last.label.texture);
    // The key belongs to the list entry, so the index is cleared before the entry is popped.
    index_.erase(last.key);
    entries_.pop_back();
}

void TextCache::ReleaseRetired() {
    for (SDL_Texture* texture : retired_) SDL_DestroyTexture(texture);
    retired_.clear();
}

}  // namespace engine::sdl
