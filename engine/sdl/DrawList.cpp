/*
 * Records drawing calls as plain commands and plays them back into an SDL renderer, optionally
 * without what later opaque drawing covers. Rectangle and vertex data is copied into shared
 * arrays, and a command refers to its share by start index and count, so commands and arrays are
 * only meaningful together. Culling walks the commands backwards, collecting large opaque
 * rectangles and trimming or dropping what lies beneath them, and writes its result to a second
 * set of arrays. The recorded list stays untouched by playback, so it can still be compared with
 * another list afterwards.
 */
#include "engine/sdl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::sdl {

namespace {

// Opaque rectangles smaller than this hide too little to be worth testing against.
constexpr int kOccluderArea = 64 * 64;
// The largest opaque rectangles seen so far are kept, at most this many.
constexpr std::size_t kOccluders = 8;

// The size limit keeps the later conversion to int exact and turns down infinity, which equals its
// own floor; a NaN already fails the first comparison.
bool Integral(float v) { return v == std::floor(v) && std::fabs(v) < 1e6f; }

// The whole pixels the rectangle may touch, with a pixel to spare on every side.
SDL_Rect Bounds(float x0, float y0, float x1, float y1) {
    // For x from 10.5 to 20 this gives left 9 and right 21, a width of 12. Erring on the large
    // side can only make a shape count as visible.
    const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
    const int right = static_cast<int>(std::ceil(x1)) + 1, bottom = static_cast<int>(std::ceil(y1)) + 1;
    return {left, top, right - left, bottom - top};
}

// Touching edges count as inside, so a rectangle is inside itself.
bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// One occluder has to hold the whole of the bounds. Two that cover it only together do not count,
// which costs a saving but never changes the picture.
bool Hidden(const SDL_Rect& bounds, const std::vector<SDL_Rect>& occluders) {
    return std::any_of(occluders.begin(), occluders.end(), [&](const SDL_Rect& o) { return Inside(bounds, o); });
}

// `rect` without `hole`, as up to four rectangles appended to `out`.
void Subtract(const SDL_Rect& rect, const SDL_Rect& hole, std::vector<SDL_Rect>& out) {
    SDL_Rect cut{0, 0, 0, 0};
    // No overlap, which includes an empty hole, leaves the rectangle whole.
    if (!SDL_IntersectRect(&rect, &hole, &cut)) {
        out.push_back(rect);
        return;
    }
    const int right = rect.x + rect.w, bottom = rect.y + rect.h;
    const int cutRight = cut.x + cut.w, cutBottom = cut.y + cut.h;
    // The strips above and below take the full width, those at the sides only the height of the
    // cut, so no two overlap and a translucent fill never blends twice on a pixel. Taking
    // {2,3,4,5} out of {0,0,10,10} gives {0,0,10,3}, {0,8,10,2}, {0,3,2,5} and {6,3,4,5}: 80
    // pixels, the 100 less the 20 cut.
    if (cut.y > rect.y) out.push_back({rect.x, rect.y, rect.w, cut.y - rect.y});
    if (cutBottom < bottom) out.push_back({rect.x, cutBottom, rect.w, bottom - cutBottom});
    if (cut.x > rect.x) out.push_back({rect.x, cut.y, cut.x - rect.x, cut.h});
    if (cutRight < right) out.push_back({cutRight, cut.y, right - cutRight, cut.h});
}

// Adds what an opaque command covers, within its clip, to the occluders.
void AddOccluder(SDL_Rect covered, const std::optional<SDL_Rect>& clip, std::vector<SDL_Rect>& occluders) {
    // Pixels outside the clip are not painted, so counting them as covered would remove things
    // that stay visible.
    if (clip) {
        SDL_Rect both{0, 0, 0, 0};
        if (!SDL_IntersectRect(&covered, &*clip, &both)) return;
        covered = both;
    }
    // The area is measured after clipping: 100 by 40 is 4000 pixels and is dropped, 64 by 64 is
    // just enough.
    if (covered.w * covered.h < kOccluderArea) return;
    if (occluders.size() < kOccluders) {
        occluders.push_back(covered);
        return;
    }
    // With the list full, a larger newcomer takes the place of the smallest. Forgetting an
    // occluder is harmless, as it only means less gets culled.
    auto smallest = std::min_element(occluders.begin(), occluders.end(),
                                     [](const SDL_Rect& a, const SDL_Rect& b) { return a.w * a.h < b.w * b.h; });
    if (smallest->w * smallest->h < covered.w * covered.h) *smallest = covered;
}

}  // namespace

// Compared field by field because the struct has padding after its small members, whose bytes are
// not part of the value.
bool DrawList::Command::operator==(const Command& o) const {
    return kind == o.kind && blend == o.blend && colour.r == o.colour.r && colour.g == o.colour.g &&
           colour.b == o.colour.b && colour.a == o.colour.a && texture == o.texture && rect.x == o.rect.x &&
           rect.y == o.rect.y && rect.w == o.rect.w && rect.h == o.rect.h && clip.x == o.clip.x && clip.y == o.clip.y &&
           clip.w == o.clip.w && clip.h == o.clip.h && hasClip == o.hasClip && first == o.first && count == o.count;
}

// The sizes are compared before the bytes, since memcmp reads the same length from both arrays,
// and empty arrays are skipped because their data pointer may be null. The culled arrays take no
// part: they are scratch that depends on how the list was last replayed.
bool DrawList::operator==(const DrawList& other) const {
    // Vertices and rectangles hold no padding: byte equality is value equality (a negative
    // zero or a NaN only ever makes two lists differ, which costs a redraw, never a miss).
    return commands_ == other.commands_ && vertices_.size() == other.vertices_.size() &&
           rects_.size() == other.rects_.size() &&
           (vertices_.empty() ||
            std::memcmp(vertices_.data(), other.vertices_.data(), vertices_.size() * sizeof(SDL_Vertex)) == 0) &&
           (rects_.empty() || std::memcmp(rects_.data(), other.rects_.data(), rects_.size() * sizeof(SDL_Rect)) == 0);
}

// All three go together, as the commands index into the other two. Clearing a vector keeps its
// capacity for the next recording.
void DrawList::Reset() {
    commands_.clear();
    vertices_.clear();
    rects_.clear();
}

void DrawList::Clear(SDL_Color colour) {
    Command c;
    c.kind = Kind::Clear;
    c.colour = colour;
    commands_.push_back(c);
}

void DrawList::SetClip(std::optional<SDL_Rect> clip) {
    Command c;
    c.kind = Kind::Clip;
    c.hasClip = clip.has_value();
    // Without a clip the rectangle stays all zero, so two such commands compare equal.
    if (clip) c.clip = *clip;
    commands_.push_back(c);
}

void DrawList::FillRect(const SDL_FRect& rect, SDL_Color colour, SDL_BlendMode blend) {
    Command c;
    c.kind = Kind::Fill;
    c.rect = rect;
    c.colour = colour;
    c.blend = blend;
    commands_.push_back(c);
}

void DrawList::FillRects(const SDL_Rect* rects, int count, SDL_Color colour, SDL_BlendMode blend) {
    if (count <= 0) return;
    Command c;
    c.kind = Kind::Rects;
    c.colour = colour;
    c.blend = blend;
    // An index rather than a pointer, because the array may move as it grows. The rectangles are
    // copied, so the caller's array is free again after the call.
    c.first = static_cast<int>(rects_.size());
    c.count = count;
    rects_.insert(rects_.end(), rects, rects + count);
    commands_.push_back(c);
}

void DrawList::Geometry(TextureRef texture, const SDL_Vertex* vertices, int count, SDL_BlendMode blend) {
    // An empty batch records nothing, so a recorded one always has a valid first vertex for
    // playback to take the address of.
    if (count <= 0) return;
    Command c;
    c.kind = Kind::Geometry;
    c.texture = texture;
    c.blend = blend;
    c.first = static_cast<int>(vertices_.size());
    c.count = count;
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    commands_.push_back(c);
}

void DrawList::Copy(TextureRef texture, const SDL_FRect& to, SDL_Color tint, SDL_Rect opaque) {
    Command c;
    c.kind = Kind::Copy;
    c.texture = texture;
    c.rect = to;
    c.colour = tint;
    // For a copy this field is no clip at all: it carries the opaque part, in texture pixels, for
    // culling to use.
    c.clip = opaque;
    commands_.push_back(c);
}

void DrawList::Cull() {
    culled_.clear();
    culledVertices_.clear();
    culledRects_.clear();
    // The clip each command draws under.
    std::vector<std::optional<SDL_Rect>> clips(commands_.size());
    // Clip state runs forwards while the culling below runs backwards, so it is worked out
    // beforehand. Commands ahead of the first clip command count as unclipped.
    std::optional<SDL_Rect> clip;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        if (commands_[i].kind == Kind::Clip)
            clip = commands_[i].hasClip ? std::optional(commands_[i].clip) : std::nullopt;
        clips[i] = clip;
    }
    // From the last command back, each one without what later opaque ones cover; the kept
    // ones are gathered in reverse and turned round at the end.
    std::vector<SDL_Rect> occluders, pieces, next;
    std::vector<Command> reversed;
    for (std::size_t i = commands_.size(); i-- > 0;) {
        Command c = commands_[i];
        switch (c.kind) {
            // Kept even where nothing visible remains between them, since a clip also governs the
            // commands after it.
            case Kind::Clear:
            case Kind::Clip:
            case Kind::CopyPart: reversed.push_back(c); break;
            case Kind::Fill:
            case Kind::Rects: {
                pieces.clear();
                if (c.kind == Kind::Fill) {
                    // The whole pixels the software renderer fills for a rectangle at a scale of 1.
                    pieces.push_back({static_cast<int>(c.rect.x), static_cast<int>(c.rect.y),
                                      std::max(static_cast<int>(c.rect.w), 1),
                                      std::max(static_cast<int>(c.rect.h), 1)});
                } else {
                    pieces.assign(rects_.begin() + c.first, rects_.begin() + c.first + c.count);
                }
                const bool opaque = c.colour.a == 255;
                // Each occluder is cut out of whatever the earlier ones left. Translucent fills
                // are trimmed too, but do not hide anything themselves.
                for (const SDL_Rect& o : occluders) {
                    next.clear();
                    for (const SDL_Rect& piece : pieces) Subtract(piece, o, next);
                    pieces.swap(next);
                    if (pieces.empty()) break;
                }
                // This leaves the switch, not just a loop, so a fill with nothing left is dropped.
                if (pieces.empty()) break;
                // What remains may be several rectangles, so a single fill becomes a list as well,
                // and its index now points into the culled array.
                Command kept = c;
                kept.kind = Kind::Rects;
                kept.first = static_cast<int>(culledRects_.size());
                kept.count = static_cast<int>(pieces.size());
                culledRects_.insert(culledRects_.end(), pieces.begin(), pieces.end());
                reversed.push_back(kept);
                // Added only after the trimming, so a fill cannot hide itself. The parts cut away
                // already lie under known occluders.
                if (opaque)
                    for (const SDL_Rect& piece : pieces) AddOccluder(piece, clips[i], occluders);
                break;
            }
            case Kind::Geometry: {
                // Left out only as a whole: the renderer draws two triangles that make an
                // upright rectangle as one rectangle, so taking single triangles out of a
                // batch would change how the others pair up.
                bool hidden = true;
                // Stops at the first triangle that shows. Different triangles may be hidden by
                // different occluders.
                for (int t = 0; t + 2 < c.count && hidden; t += 3) {
                    const SDL_Vertex* v = &vertices_[static_cast<std::size_t>(c.first + t)];
                    const float x0 = std::min({v[0].position.x, v[1].position.x, v[2].position.x});
                    const float x1 = std::max({v[0].position.x, v[1].position.x, v[2].position.x});
                    const float y0 = std::min({v[0].position.y, v[1].position.y, v[2].position.y});
                    const float y1 = std::max({v[0].position.y, v[1].position.y, v[2].position.y});
                    // The finite checks must come first: converting an infinity or NaN to int in
                    // Bounds is undefined.
                    hidden = std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1) &&
                             Hidden(Bounds(x0, y0, x1, y1), occluders);
                }
                if (hidden) break;
                Command kept = c;
                kept.first = static_cast<int>(culledVertices_.size());
                culledVertices_.insert(culledVertices_.end(), vertices_.begin() + c.first,
                                       vertices_.begin() + c.first + c.count);
                reversed.push_back(kept);
                break;
            }
            case Kind::Copy: {
                const SDL_FRect& r = c.rect;
                if (Hidden(Bounds(r.x, r.y, r.x + r.w, r.y + r.h), occluders)) {
                    // Left out, but its tint stays on the texture as the full replay leaves it.
                    c.rect.w = c.rect.h = 0;
                    reversed.push_back(c);
                    break;
                }
                const SDL_Rect opaque = c.clip;
                // Tint alpha below 255 would let the background through, and a fractional position
                // would not line texture pixels up with target pixels. The size is not tested
                // here, so an opaque part must only be given for a copy at the texture's own size.
                if (!(c.colour.a == 255 && opaque.w > 0 && opaque.h > 0 && Integral(r.x) && Integral(r.y))) {
                    reversed.push_back(c);
                    break;
                }
                // The opaque middle is written without blending (the same pixels: nothing of
                // what lies below shows through it), the frame around it blended as before.
                const int x = static_cast<int>(r.x), y = static_cast<int>(r.y);
                const int w = static_cast<int>(r.w), h = static_cast<int>(r.h);
                pieces.clear();
                // A 100 by 80 copy at (10,20) with opaque part {8,8,84,64} gives four frame strips
                // 8 pixels thick and the middle, which lands on {18,28,84,64}. The middle is
                // pushed last, which is how the loop picks it out for unblended writing. The parts
                // do not overlap, so their order among themselves is free.
                Subtract({0, 0, w, h}, opaque, pieces);
                pieces.push_back(opaque);
                for (std::size_t p = 0; p < pieces.size(); ++p) {
                    Command part = c;
                    part.kind = Kind::CopyPart;
                    part.blend = p + 1 == pieces.size() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
                    part.clip = pieces[p];
                    part.rect = {static_cast<float>(x + pieces[p].x), static_cast<float>(y + pieces[p].y),
                                 static_cast<float>(pieces[p].w), static_cast<float>(pieces[p].h)};
                    reversed.push_back(part);
                }
                AddOccluder({x + opaque.x, y + opaque.y, opaque.w, opaque.h}, clips[i], occluders);
                break;
            }
        }
    }
    culled_.assign(reversed.rbegin(), reversed.rend());
}

// Commands, vertices and rectangles must come from the same set, because the indexes in culled
// commands fit only the culled arrays.
void DrawList::Replay(SDL_Renderer* renderer, bool cull) {
    if (cull) Cull();
    const std::vector<Command>& commands = cull ? culled_ : commands_;
    const std::vector<SDL_Vertex>& vertices = cull ? culledVertices_ : vertices_;
    const std::vector<SDL_Rect>& rects = cull ? culledRects_ : rects_;
    for (const Command& c : commands) {
        switch (c.kind) {
            case Kind::Clear:
                SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
                SDL_RenderClear(renderer);
                break;
            case Kind::Clip: SDL_RenderSetClipRect(renderer, c.hasClip ? &c.clip : nullptr); break;
            case Kind::Fill:
                SDL_SetRenderDrawBlendMode(renderer, c.blend);
                SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
                SDL_RenderFillRectF(renderer, &c.rect);
                break;
            case Kind::Rects:
                SDL_SetRenderDrawBlendMode(renderer, c.blend);
                SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
                SDL_RenderFillRects(renderer, &rects[static_cast<std::size_t>(c.first)], c.count);
                break;
            case Kind::Geometry:
                if (!c.texture.texture) SDL_SetRenderDrawBlendMode(renderer, c.blend);
                SDL_RenderGeometry(renderer, c.texture.texture, &vertices[static_cast<std::size_t>(c.first)], c.count,
                                   nullptr, 0);
                break;
            case Kind::Copy:
                SDL_SetTextureColorMod(c.texture.texture, c.colour.r, c.colour.g, c.colour.b);
                SDL_SetTextureAlphaMod(c.texture.texture, c.colour.a);
                if (c.rect.w != 0 || c.rect.h != 0) SDL_RenderCopyF(renderer, c.texture.texture, nullptr, &c.rect);
                break;
            case Kind::CopyPart:
                SDL_SetTextureColorMod(c.texture.texture, c.colour.r, c.colour.g, c.colour.b);
                SDL_SetTextureAlphaMod(c.texture.texture, c.colour.a);
                SDL_SetTextureBlendMode(c.texture.texture, c.blend);
                SDL_RenderCopyF(renderer, c.texture.texture, &c.clip, &c.rect);
                // Put back at once, because plain copies and textured triangles use the texture's
                // mode without setting it.
                SDL_SetTextureBlendMode(c.texture.texture, SDL_BLENDMODE_BLEND);
                break;
        }
    }
    // Leaves the renderer in ordinary blending, whatever the last command used; the clip stays as
    // the last clip command set it.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace engine::sdl
