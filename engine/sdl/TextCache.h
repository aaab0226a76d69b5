#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

/// Horizontal placement of the lines of a wrapped label.
enum class LineAlign { Left, Center, Right };

/// The font and the labels rasterised with it: white text in textures, tinted when drawn,
/// so a label that only changes colour is not rasterised again. The least recently used
/// label goes when the cache is full.
class TextCache {
public:
    struct Label {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t serial = 0;  // never reused; odd, where sprites' are even
    };

    static constexpr int kMaxPixelSize = 512;

    TextCache(SDL_Renderer* renderer, const std::string& fontPath, std::size_t capacity);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool fontLoaded() const { return font_ != nullptr; }
    std::size_t rasterised() const { return rasterised_; }
    std::size_t size() const { return entries_.size(); }

    /// `text` (UTF-8) at `pixelSize` (clamped to 1..kMaxPixelSize), wrapped at `wrapWidth`
    /// pixels (0: at line breaks only). Null for empty text, no font, or a failed render.
    const Label* Get(const std::string& text, int pixelSize, int wrapWidth, LineAlign align);
    /// Frees the textures of labels evicted since the last call. An evicted label may still
    /// be named by the frame being recorded, so its texture lives until the frame is drawn.
    void ReleaseRetired();

private:
    struct Entry {
        std::string key;
        Label label;
    };

    void Evict();

    SDL_Renderer* renderer_;
    TTF_Font* font_ = nullptr;
    bool ttfStarted_ = false;
    int fontPixelSize_ = 0;
    std::size_t capacity_;
    std::size_t rasterised_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::string failedOnce_;  // the last text that failed, logged once
    std::uint64_t serials_ = 0;
    std::vector<SDL_Texture*> retired_;
};

}  // namespace engine::sdl
