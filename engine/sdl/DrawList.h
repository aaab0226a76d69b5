#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <SDL.h>

namespace engine::sdl {

/// A texture as a draw list names it: the pointer to draw with, and the serial its cache
/// gave it, so a texture freed and another made at the same address never compare equal.
struct TextureRef {
    SDL_Texture* texture = nullptr;
    std::uint64_t serial = 0;
    bool operator==(const TextureRef&) const = default;
};

/// One frame's drawing as a list of commands, recorded by the painters and then replayed
/// into the renderer. Two lists that compare equal paint the same picture (given the same
/// textures), which is how a window knows a frame can be skipped.
///
/// Replaying into the software renderer first leaves out what a later opaque rectangle
/// covers (a window's panel over the world): every left-out pixel would have been painted
/// over exactly, so the picture is the same, pixel for pixel.
class DrawList {
public:
    void Reset();

    /// The whole target in one opaque colour.
    void Clear(SDL_Color colour);
    /// Later commands are clipped to `clip` (nothing: the whole target).
    void SetClip(std::optional<SDL_Rect> clip);
    void FillRect(const SDL_FRect& rect, SDL_Color colour, SDL_BlendMode blend);
    void FillRects(const SDL_Rect* rects, int count, SDL_Color colour, SDL_BlendMode blend);
    /// Triangles; untextured ones blend by `blend`, textured ones by their texture's mode.
    void Geometry(TextureRef texture, const SDL_Vertex* vertices, int count, SDL_BlendMode blend);
    /// The texture copied to `to`, tinted. `opaque` is the part of the texture (in its pixels)
    /// whose every pixel is fully opaque, empty when unknown; it matters only for a copy at
    /// the texture's own size on whole pixels.
    void Copy(TextureRef texture, const SDL_FRect& to, SDL_Color tint, SDL_Rect opaque = {0, 0, 0, 0});

    /// Paints the commands in order. `cull` leaves out what later opaque commands cover; the
    /// caller asks for it only where it is exact (the software renderer at a scale of 1).
    void Replay(SDL_Renderer* renderer, bool cull);

    std::size_t size() const { return commands_.size(); }
    bool operator==(const DrawList& other) const;

private:
    // CopyPart: a part of a copy (made by culling) from source `clip` to `rect`, by `blend`.
    enum class Kind : std::uint8_t { Clear, Clip, Fill, Rects, Geometry, Copy, CopyPart };
    struct Command {
        Kind kind = Kind::Clear;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_Color colour{0, 0, 0, 0};
        TextureRef texture;
        SDL_FRect rect{0, 0, 0, 0};  // a fill's rectangle, a copy's destination
        SDL_Rect clip{0, 0, 0, 0};   // a clip command's rectangle; a copy's opaque part
        bool hasClip = false;
        int first = 0, count = 0;  // into vertices_ or rects_
        bool operator==(const Command& other) const;
    };

    /// The commands with the hidden parts taken out, into culled_ and its arrays.
    void Cull();

    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Rect> rects_;
    // Scratch for the culled copy, kept so replaying allocates nothing once warm.
    std::vector<Command> culled_;
    std::vector<SDL_Vertex> culledVertices_;
    std::vector<SDL_Rect> culledRects_;
};

}  // namespace engine::sdl
