#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace engine {
class Engine;
}

namespace engine::sdl {

class DrawList;
class MeshPainter;
class SpriteCache;
class TextCache;

/// Draws the current scene of an engine into an SDL renderer at the design resolution
/// (750 x 1334 logical pixels; the caller sets SDL_RenderSetLogicalSize): cameras in
/// depth order (their meshes, flat-shaded), then canvases in sort order. Does not present.
///
/// Images show their sprite file when the resources folder has it, else their colour.
class SceneRenderer {
public:
    /// The CJK font Debian ships (fonts-wqy-microhei); the interface speaks Chinese.
    static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    /// Rasterised labels kept between frames.
    static constexpr std::size_t kTextCacheCapacity = 512;

    /// Not owned: the renderer has to outlive this object, which holds textures of it.
    /// Opens the font.
    explicit SceneRenderer(SDL_Renderer* renderer);
    /// The same with another font file; a font that cannot be opened is logged with its
    /// path, and labels are then left out of the drawing.
    SceneRenderer(SDL_Renderer* renderer, std::string fontPath);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Draws the frame, always.
    void Draw(Engine& engine);
    /// Draws the frame only when its draw list differs from the last one drawn (or after
    /// `Invalidate`); true when it drew. What a skipped frame would have drawn is what the
    /// target already shows, so a window need not present it either.
    bool DrawIfChanged(Engine& engine);
    /// The next DrawIfChanged draws whatever the list (the target's picture was lost: a
    /// window exposed or resized, another drawing in between).
    void Invalidate() { invalid_ = true; }
    /// Whether hidden parts are left out where that is exact (on by default); off paints
    /// every command, for tests and figures that compare the two.
    void SetCulling(bool on) { culling_ = on; }
    bool fontLoaded() const;

    /// Labels rasterised since construction (cache misses), for tests and figures.
    std::size_t textsRasterised() const;
    /// Sprites that images named and that had no picture (drawn as their colour), in
    /// name order, since construction.
    std::vector<std::string> missingSprites() const;

private:
    /// The frame's commands into `next_`.
    void Record(Engine& engine);
    /// Paints `next_` and keeps it as the last drawn list.
    void Paint();

    SDL_Renderer* renderer_;
    // The list of the last frame painted, and the one being recorded.
    std::unique_ptr<DrawList> last_;
    std::unique_ptr<DrawList> next_;
    bool invalid_ = true;
    bool culling_ = true;
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<MeshPainter> meshes_;
    std::unique_ptr<SpriteCache> sprites_;
};

}  // namespace engine::sdl
