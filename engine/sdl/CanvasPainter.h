#pragma once

#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/ui/Rect.h"

namespace engine {
class Canvas;
class Engine;
class Graphic;
class Image;
class Node;
class RichText;
class Text;
}  // namespace engine

namespace engine::sdl {

class DrawList;
class TextCache;

/// Draws the interface: every canvas (roots, and nested ones that keep their own sorting
/// order) in drawing order, and below each the shown graphics in hierarchy order, at the
/// places the event system hits them. Masks clip what lies below them to their rectangle.
/// Records into a draw list; the renderer is only used to make the cached textures.
class CanvasPainter {
public:
    CanvasPainter(DrawList& list, TextCache& text, SpriteCache& sprites)
        : list_(list), text_(text), sprites_(sprites) {}

    void Draw(Engine& engine);

private:
    // Where a graphic's local points land on the target, in logical pixels.
    struct Mapping {
        const Node* node;
        const Canvas* canvas;
        Vector2 screen;  // the size of the screen the canvas maps to
        std::optional<SDL_FPoint> operator()(Vector2 local) const;
    };

    void DrawNode(const Node& node, const Canvas& batch, std::optional<SDL_Rect> clip);
    void DrawGraphic(const Graphic& graphic);
    void DrawImage(const Image& image, const Mapping& map, Color colour);
    void DrawLabel(const Graphic& graphic, const Mapping& map);
    /// Queues the local polygon (convex, at most 8 points) as a fan from its first point.
    void FillPolygon(const Mapping& map, const std::vector<Vector2>& polygon, SDL_Color colour);
    /// Draws the local polygon with `texture` spread over `rect`, tinted by `colour`.
    void DrawTextured(const Mapping& map, const std::vector<Vector2>& polygon, const Rect& rect,
                      const SpriteCache::Sprite& sprite, SDL_Color colour);
    /// An upright sprite image as one copy of the sprite baked at its screen size; false
    /// (nothing drawn) when the image is turned or too large, to be drawn as triangles.
    bool DrawUpright(const Image& image, const Mapping& map, const Rect& rect, const SpriteCache::Sprite& sprite,
                     SDL_Color colour);
    /// Draws the sprite as nine slices over `rect`: corners at the border's size (shrunk
    /// evenly when the rectangle is smaller than two borders), edges and centre stretched.
    void DrawSliced(const Mapping& map, const Rect& rect, const SpriteCache::Sprite& sprite, SDL_Color colour);
    /// `clip` narrowed by a mask on the node, in logical pixels.
    std::optional<SDL_Rect> ClipOf(const Node& node, std::optional<SDL_Rect> clip) const;
    void ApplyClip(std::optional<SDL_Rect> clip);
    /// Draws the queued untextured triangles in one call (order is kept: anything
    /// textured or a clip change flushes first).
    void Flush();

    DrawList& list_;
    TextCache& text_;
    SpriteCache& sprites_;
    Vector2 screen_;
    std::vector<SDL_Vertex> pending_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<Vector2> polygon_;
    std::optional<SDL_Rect> currentClip_;
    bool clipSet_ = false;
};

}  // namespace engine::sdl
