/*
 * Turns the UI tree into draw-list entries, back to front. Draw gathers the canvases that form
 * batches of their own and walks the nodes of each depth first, narrowing the clip at the masks it
 * passes. Images and labels are mapped from local units to logical pixels and become rectangle
 * fills, texture copies or triangles. Untextured triangles wait in a shared buffer so that
 * neighbours go out in one call; other list entries and clip changes must flush it first, or
 * drawing order and clipping would break.
 */
#include "engine/sdl/CanvasPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/MeshPainter.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/TextCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/Text.h"

namespace engine::sdl {

namespace {

enum class Row { Top, Middle, Bottom };

struct Placement {
    Row row;
    LineAlign column;
};

Placement PlacementOf(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft: return {Row::Top, LineAlign::Left};
        case TextAnchor::UpperCenter: return {Row::Top, LineAlign::Center};
        case TextAnchor::UpperRight: return {Row::Top, LineAlign::Right};
        case TextAnchor::MiddleLeft: return {Row::Middle, LineAlign::Left};
        case TextAnchor::MiddleCenter: return {Row::Middle, LineAlign::Center};
        case TextAnchor::MiddleRight: return {Row::Middle, LineAlign::Right};
        case TextAnchor::LowerLeft: return {Row::Bottom, LineAlign::Left};
        case TextAnchor::LowerCenter: return {Row::Bottom, LineAlign::Center};
        case TextAnchor::LowerRight: return {Row::Bottom, LineAlign::Right};
    }
    return {Row::Top, LineAlign::Left};
}

Placement PlacementOf(TextAlignmentOptions a) {
    switch (a) {
        case TextAlignmentOptions::TopLeft: return {Row::Top, LineAlign::Left};
        case TextAlignmentOptions::Top: return {Row::Top, LineAlign::Center};
        case TextAlignmentOptions::TopRight: return {Row::Top, LineAlign::Right};
        case TextAlignmentOptions::Left: return {Row::Middle, LineAlign::Left};
        case TextAlignmentOptions::Center: return {Row::Middle, LineAlign::Center};
        case TextAlignmentOptions::Right: return {Row::Middle, LineAlign::Right};
        case TextAlignmentOptions::BottomLeft: return {Row::Bottom, LineAlign::Left};
        case TextAlignmentOptions::Bottom: return {Row::Bottom, LineAlign::Center};
        case TextAlignmentOptions::BottomRight: return {Row::Bottom, LineAlign::Right};
    }
    return {Row::Top, LineAlign::Left};
}

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The screen rectangle of four mapped corners (top left, top right, bottom right, bottom
// left) when they form an upright rectangle; nothing otherwise. A mirrored one has a width
// or height below 0.
std::optional<SDL_FRect> UprightRect(const SDL_FPoint (&p)[4]) {
    auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    if (!same(p[0].y, p[1].y) || !same(p[2].y, p[3].y) || !same(p[0].x, p[3].x) || !same(p[1].x, p[2].x))
        return std::nullopt;
    return SDL_FRect{p[0].x, p[0].y, p[1].x - p[0].x, p[3].y - p[0].y};
}

// The clip rectangle of a mask on the node, in logical pixels, or nothing.
std::optional<Rect> MaskScreenRect(const Node& node) {
    // An enabled Mask wins: when the node also has a RectMask2D, that one is not asked.
    if (const Mask* m = node.GetComponent<Mask>(); m && m->enabled()) return m->GetScreenClipRect();
    if (const RectMask2D* m = node.GetComponent<RectMask2D>(); m && m->enabled()) return m->GetScreenClipRect();
    return std::nullopt;
}

}  // namespace

// Goes from local units through world and screen space to logical pixels. Screen y grows upwards
// and logical y downwards, hence the flip: on a screen 600 high, y 150 lands (600 - 150) / 600,
// three quarters, of the way down. A point at or behind the camera, or one that is not finite,
// gives nothing.
std::optional<SDL_FPoint> CanvasPainter::Mapping::operator()(Vector2 local) const {
    const Vector3 world = node->TransformPoint({local.x, local.y, 0});
    const Vector3 p = canvas ? canvas->WorldToScreenPoint(world) : world;
    if (canvas && canvas->mapsThroughCamera() && p.z <= 0) return std::nullopt;
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
    return SDL_FPoint{p.x * kLogicalWidth / screen.x, (screen.y - p.y) * kLogicalHeight / screen.y};
}

void CanvasPainter::Draw(Engine& engine) {
    screen_ = engine.input().screenSize();
    std::vector<Canvas*> batches = Canvas::RootCanvasesInDrawOrder(engine);
    // The count is fixed before the loop because the loop appends to the same list. The search
    // below a root already reaches nested canvases at any depth, so going over the added ones too
    // would enter deeper ones twice.
    const std::size_t roots = batches.size();
    for (std::size_t i = 0; i < roots; ++i)
        for (Canvas* nested : batches[i]->node()->GetComponentsInChildren<Canvas>())
            if (nested != batches[i] && nested->overrideSorting && nested->isActiveAndEnabled())
                batches.push_back(nested);
    if (batches.size() > roots)
        std::stable_sort(batches.begin(), batches.end(),
                         [](const Canvas* a, const Canvas* b) { return Canvas::DrawsBefore(*a, *b); });

    // Forgets the clip of the previous call, so the first ApplyClip always writes one to the list.
    clipSet_ = false;
    for (const Canvas* batch : batches) {
        if (!batch->seenByItsCamera()) continue;
        // A nested canvas is still clipped by the masks above it.
        std::optional<SDL_Rect> clip;
        // DrawNode starts at the batch's own node and so does not pass its ancestors; their masks
        // are intersected here. The node's own mask is left to DrawNode, which applies it to the
        // children only.
        if (!batch->isRootCanvas()) {
            std::vector<const Node*> above;
            for (const Node* n = batch->node()->parent(); n; n = n->parent()) above.push_back(n);
            for (auto it = above.rbegin(); it != above.rend(); ++it) clip = ClipOf(**it, clip);
        }
        DrawNode(*batch->node(), *batch, clip);
    }
    // ApplyClip flushes only when the clip changes. Shapes waiting under no clip would be left
    // behind without this call.
    Flush();
    ApplyClip(std::nullopt);
}

// Narrows the clip by this node's mask, or returns it as it came when there is none. Edges are
// rounded rather than sizes, so masks that share an edge on screen share it in pixels. With y
// flipped, a mask from 200 to 600 on a screen 800 high runs from a quarter to three quarters of
// the logical height.
std::optional<SDL_Rect> CanvasPainter::ClipOf(const Node& node, std::optional<SDL_Rect> clip) const {
    const std::optional<Rect> screen = MaskScreenRect(node);
    if (!screen) return clip;
    const auto x0 = std::lround(screen->xMin() * kLogicalWidth / screen_.x);
    const auto x1 = std::lround(screen->xMax() * kLogicalWidth / screen_.x);
    const auto y0 = std::lround((screen_.y - screen->yMax()) * kLogicalHeight / screen_.y);
    const auto y1 = std::lround((screen_.y - screen->yMin()) * kLogicalHeight / screen_.y);
    SDL_Rect own{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(std::max(0L, x1 - x0)),
                 static_cast<int>(std::max(0L, y1 - y0))};
    if (!clip) return own;
    SDL_Rect both{0, 0, 0, 0};
    // Masks that do not overlap must give an empty rectangle, not a missing one: no value means
    // unclipped, while DrawNode stops at an empty clip.
    if (!SDL_IntersectRect(&own, &*clip, &both)) both = {own.x, own.y, 0, 0};
    return both;
}

void CanvasPainter::ApplyClip(std::optional<SDL_Rect> clip) {
    // Waiting triangles were collected under the old clip, so they have to reach the list before
    // SetClip does. An unchanged clip returns early, which lets shapes of neighbouring nodes share
    // one batch.
    const bool same = clipSet_ && clip.has_value() == currentClip_.has_value() &&
                      (!clip || SDL_RectEquals(&*clip, &*currentClip_));
    if (same) return;
    Flush();
    list_.SetClip(clip);
    currentClip_ = clip;
    clipSet_ = true;
}

void CanvasPainter::Flush() {
    if (pending_.empty()) return;
    list_.Geometry({}, pending_.data(), static_cast<int>(pending_.size()), SDL_BLENDMODE_BLEND);
    pending_.clear();
}

// Draws the node's graphics, then its children in sibling order, so children cover their parent
// and later siblings cover earlier ones. An inactive node ends the walk for everything below it.
void CanvasPainter::DrawNode(const Node& node, const Canvas& batch, std::optional<SDL_Rect> clip) {
    if (!node.activeInHierarchy()) return;
    // A nested batch's own canvas overrides sorting too, so without the first test its batch would
    // return here and draw nothing.
    if (&node != batch.node())
        if (const Canvas* own = node.GetComponent<Canvas>(); own && own->overrideSorting && own->isActiveAndEnabled())
            return;  // drawn as a batch of its own
    if (clip && SDL_RectEmpty(&*clip)) return;

    const Mask* mask = node.GetComponent<Mask>();
    const bool hideOwnGraphic = mask && mask->enabled() && !mask->showMaskGraphic;
    if (!hideOwnGraphic)
        for (const auto& c : node.components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(c.get());
            if (!graphic || !graphic->IsAlive() || !graphic->isActiveAndEnabled()) continue;
            // The node's own graphics use the incoming clip; its mask counts only from the
            // children on.
            ApplyClip(clip);
            DrawGraphic(*graphic);
        }
    const std::optional<SDL_Rect> inner = ClipOf(node, clip);
    for (std::size_t i = 0; i < node.childCount(); ++i) DrawNode(*node.GetChild(i), batch, inner);
}

void CanvasPainter::DrawGraphic(const Graphic& graphic) {
    const Color colour = graphic.GetDrawColor();
    if (!(colour.a > 0)) return;
    const Mapping map{graphic.node(), Canvas::RootCanvasOf(graphic.node()), screen_};
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) DrawImage(*image, map, colour);
    else if (dynamic_cast<const Text*>(&graphic) || dynamic_cast<const RichText*>(&graphic)) DrawLabel(graphic, map);
}

// Tries a baked copy for a whole picture first, then a grid for a sliced one, and last a polygon,
// textured or plain. Without a sprite the image is a plain coloured shape.
void CanvasPainter::DrawImage(const Image& image, const Mapping& map, Color colour) {
    Rect r = image.GetLocalRect();
    if (r.Empty()) return;
    const SpriteCache::Sprite* sprite = sprites_.Get(image.sprite);
    if (sprite && image.preserveAspect && sprite->width > 0 && sprite->height > 0) {
        // The largest rectangle of the sprite's proportions, centred in the element's.
        const float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
        const Vector2 c = r.center();
        // A 200 by 100 sprite has aspect 2; in a 100 by 100 element w is min(100, 200) = 100 and h
        // is 50, leaving 25 free above and below.
        const float w = std::min(r.width, r.height * aspect), h = w / aspect;
        r = {c.x - w / 2, c.y - h / 2, w, h};
    }
    const bool whole = image.type != Image::Type::Filled || image.fillAmount >= 1;
    if (sprite && whole && DrawUpright(image, map, r, *sprite, ToSdlColor(colour))) return;
    if (sprite && image.type == Image::Type::Sliced && !sprite->border.Empty()) {
        DrawSliced(map, r, *sprite, ToSdlColor(colour));
        return;
    }
    polygon_.clear();
    float fill = 1;
    if (image.type == Image::Type::Filled) fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (!(fill > 0)) return;
    if (fill >= 1 || image.fillMethod == Image::FillMethod::Horizontal) {
        const float right = r.xMin() + r.width * fill;
        polygon_ = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {right, r.yMax()}, {right, r.yMin()}};
    } else if (image.fillMethod == Image::FillMethod::Vertical) {
        const float top = r.yMin() + r.height * fill;
        polygon_ = {{r.xMin(), r.yMin()}, {r.xMin(), top}, {r.xMax(), top}, {r.xMax(), r.yMin()}};
    } else {
        // Radial: from the bottom, clockwise, a fan from the centre to the rectangle's edge.
        // Between the start, the corners passed and the end the edge is straight, so the
        // fan is exact with those points alone.
        constexpr float pi = std::numbers::pi_v<float>;
        const Vector2 c = r.center();
        const float hx = r.width / 2, hy = r.height / 2;
        // Angles decrease along the sweep, which is clockwise because y points up here. A fill of
        // 0.5 goes from -90 to -270 degrees.
        const float start = -pi / 2, end = start - 2 * pi * fill;
        const float corner = std::atan2(hy, hx);
        // Follows the angle from the centre to whichever side it meets first. With hx 50 and hy
        // 20, straight down gives infinity for the vertical sides and 20 for the horizontal ones,
        // so t is 20.
        auto edge = [&](float angle) {
            const float dx = std::cos(angle), dy = std::sin(angle);
            const float t = std::min(std::fabs(dx) > 1e-6f ? hx / std::fabs(dx) : INFINITY,
                                     std::fabs(dy) > 1e-6f ? hy / std::fabs(dy) : INFINITY);
            return Vector2{c.x + dx * t, c.y + dy * t};
        };
        // The centre has to come first, since both drawing methods fan out from the first point.
        polygon_.push_back(c);
        polygon_.push_back(edge(start));
        // Bottom left, top left, top right, bottom right, in sweep order. On a square they lie at
        // -135, -225, -315 and -405 degrees, so a fill of 0.5 adds the first two. At most seven
        // points result, within the eight that the drawing methods read.
        for (float a : {-pi + corner, -pi - corner, corner - 2 * pi, -corner - 2 * pi})
            if (a > end) polygon_.push_back(edge(a));
        polygon_.push_back(edge(end));
    }
    // The full rectangle goes along so that a partial fill uncovers the picture instead of
    // squeezing it.
    if (sprite) DrawTextured(map, polygon_, r, *sprite, ToSdlColor(colour));
    else FillPolygon(map, polygon_, ToSdlColor(colour));
}

void CanvasPainter::DrawTextured(const Mapping& map, const std::vector<Vector2>& polygon, const Rect& rect,
                                 const SpriteCache::Sprite& sprite, SDL_Color colour) {
    if (polygon.size() < 3) return;
    SDL_Vertex points[8];
    const std::size_t count = std::min<std::size_t>(polygon.size(), 8);
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<SDL_FPoint> p = map(polygon[i]);
        // Cutting would have to carry the texture coordinates along: a picture reaching
        // far outside the band is left out instead.
        if (!p || std::fabs(p->x) > kLogicalWidth + kGuardBand || std::fabs(p->y) > kLogicalHeight + kGuardBand) return;
        // Position within the full rectangle, with v turned over as texture rows run top down. At
        // a horizontal fill of half, the polygon's right edge gets u 0.5 and its bottom edge v 1.
        const SDL_FPoint uv{(polygon[i].x - rect.x) / rect.width, 1 - (polygon[i].y - rect.y) / rect.height};
        points[i] = {*p, colour, uv};
    }
    Flush();
    vertices_.clear();
    for (std::size_t i = 1; i + 1 < count; ++i)
        vertices_.insert(vertices_.end(), {points[0], points[i], points[i + 1]});
    list_.Geometry({sprite.texture, sprite.serial}, vertices_.data(), static_cast<int>(vertices_.size()),
                   SDL_BLENDMODE_BLEND);
}

// Copies a sprite baked to its final pixel size. False means that nothing was added to the list
// and DrawImage has to draw another way: a corner cannot be mapped, the shape is turned or too
// large, or there is no bake.
bool CanvasPainter::DrawUpright(const Image& image, const Mapping& map, const Rect& rect,
                                const SpriteCache::Sprite& sprite, SDL_Color colour) {
    SDL_FPoint corners[4];
    const Vector2 local[4] = {
        {rect.xMin(), rect.yMax()}, {rect.xMax(), rect.yMax()}, {rect.xMax(), rect.yMin()}, {rect.xMin(), rect.yMin()}};
    for (int i = 0; i < 4; ++i) {
        const std::optional<SDL_FPoint> p = map(local[i]);
        if (!p) return false;
        corners[i] = *p;
    }
    const std::optional<SDL_FRect> to = UprightRect(corners);
    if (!to || to->w > kLogicalWidth + kGuardBand || to->h > kLogicalHeight + kGuardBand) return false;
    const int width = static_cast<int>(std::lround(to->w)), height = static_cast<int>(std::lround(to->h));
    // A mirrored image has a width or height below 1 here, which Baked refuses.
    // Borders are in local units, as the sliced drawing measures them.
    const SpriteBorder& b = sprite.border;
    // Shrinks borders that would overlap, as DrawSliced does: 20 + 20 units of border in a width
    // of 30 give 0.75.
    float shrink = 1;
    if (b.left + b.right > 0) shrink = std::min(shrink, rect.width / (b.left + b.right));
    if (b.bottom + b.top > 0) shrink = std::min(shrink, rect.height / (b.bottom + b.top));
    const float scale = to->w / rect.width * shrink;  // screen pixels per border pixel
    const SpriteCache::Bake* baked =
        sprites_.Baked(image.sprite, width, height, image.type == Image::Type::Sliced, scale);
    if (!baked) return false;
    Flush();
    // Whole pixels, so the copy is a plain blit: a fractional place would stretch it by one.
    list_.Copy({baked->texture, baked->serial},
               {std::round(to->x), std::round(to->y), static_cast<float>(width), static_cast<float>(height)}, colour,
               baked->opaque);
    return true;
}

void CanvasPainter::DrawSliced(const Mapping& map, const Rect& rect, const SpriteCache::Sprite& sprite,
                               SDL_Color colour) {
    const SpriteBorder& b = sprite.border;
    const float w = static_cast<float>(sprite.width), h = static_cast<float>(sprite.height);
    if (!(w > 0) || !(h > 0)) return;
    // Corners keep their size in design points; a rectangle narrower than two borders
    // shrinks them evenly so opposite corners never cross.
    float scale = 1;
    if (b.left + b.right > 0) scale = std::min(scale, rect.width / (b.left + b.right));
    if (b.bottom + b.top > 0) scale = std::min(scale, rect.height / (b.bottom + b.top));
    // Borders of 30 and 30 in a width of 40 scale by 2/3 to 20 each: the columns fall at 0, 20, 20
    // and 40, and the loop below skips the empty middle one.
    const float xs[4] = {rect.xMin(), rect.xMin() + b.left * scale, rect.xMax() - b.right * scale, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + b.bottom * scale, rect.yMax() - b.top * scale, rect.yMax()};
    const float us[4] = {0, b.left / w, 1 - b.right / w, 1};
    const float vs[4] = {1, 1 - b.bottom / h, b.top / h, 0};  // texture rows run top down
    SDL_Vertex grid[4][4];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            const std::optional<SDL_FPoint> p = map({xs[i], ys[j]});
            if (!p || std::fabs(p->x) > kLogicalWidth + kGuardBand || std::fabs(p->y) > kLogicalHeight + kGuardBand)
                return;
            grid[j][i] = {*p, colour, {us[i], vs[j]}};
        }
    Flush();
    vertices_.clear();
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (!(xs[i + 1] > xs[i]) || !(ys[j + 1] > ys[j])) continue;
            vertices_.insert(vertices_.end(), {grid[j][i], grid[j][i + 1], grid[j + 1][i + 1], grid[j][i],
                                               grid[j + 1][i + 1], grid[j + 1][i]});
        }
    if (vertices_.empty()) return;
    list_.Geometry({sprite.texture, sprite.serial}, vertices_.data(), static_cast<int>(vertices_.size()),
                   SDL_BLENDMODE_BLEND);
}

// Maps the polygon, cuts it to the band, then fills a rectangle at once or leaves triangles
// waiting for Flush. One point that cannot be mapped drops the whole shape.
void CanvasPainter::FillPolygon(const Mapping& map, const std::vector<Vector2>& polygon, SDL_Color colour) {
    if (polygon.size() < 3) return;
    SDL_FPoint points[12], scratch[12];
    const int mapped = static_cast<int>(std::min<std::size_t>(polygon.size(), 8));
    for (int i = 0; i < mapped; ++i) {
        const std::optional<SDL_FPoint> p = map(polygon[static_cast<std::size_t>(i)]);
        if (!p) return;
        points[i] = *p;
    }
    const int count = ClipToBand(points, mapped, scratch);
    // An upright rectangle (nearly every overlay element) goes to the rectangle fill,
    // many times faster than triangles in the software rasteriser.
    if (count == 4) {
        auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
        const SDL_FPoint* p = points;
        // Two forms because the first edge may be vertical or horizontal. DrawImage's rectangles
        // start with bottom left to top left, so unrotated ones match the first and a quarter turn
        // matches the second.
        const bool upright =
            (same(p[0].x, p[1].x) && same(p[1].y, p[2].y) && same(p[2].x, p[3].x) && same(p[3].y, p[0].y)) ||
            (same(p[0].y, p[1].y) && same(p[1].x, p[2].x) && same(p[2].y, p[3].y) && same(p[3].x, p[0].x));
        if (upright) {
            const float x0 = std::min(p[0].x, p[2].x), y0 = std::min(p[0].y, p[2].y);
            const SDL_FRect rect{x0, y0, std::max(p[0].x, p[2].x) - x0, std::max(p[0].y, p[2].y) - y0};
            Flush();
            list_.FillRect(rect, colour, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            return;
        }
    }
    for (int i = 1; i + 1 < count; ++i) {
        pending_.push_back({points[0], colour, {0, 0}});
        pending_.push_back({points[i], colour, {0, 0}});
        pending_.push_back({points[i + 1], colour, {0, 0}});
    }
}

// Asks for the whole text as one texture in the pixel size it has on screen, then places that
// texture as a quad worked out in local units.
void CanvasPainter::DrawLabel(const Graphic& graphic, const Mapping& map) {
    std::string markup;
    RichTextStyle base;
    Placement place{Row::Top, LineAlign::Left};
    if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        markup = text->text();
        base.color = text->color();
        base.size = static_cast<float>(text->fontSize());
        place = PlacementOf(text->alignment());
    } else if (const auto* rich = dynamic_cast<const RichText*>(&graphic)) {
        markup = rich->text();
        base.color = rich->color();
        base.size = rich->fontSize();
        place = PlacementOf(rich->alignment());
    }
    if (markup.empty()) return;
    // The label is drawn in one colour and size: the markup's own when every stretch
    // agrees on it (a number in a colour tag), else the label's.
    const std::vector<RichTextRun> runs = RichTextMarkup::Parse(markup, base);
    if (runs.empty()) return;
    std::string plain;
    // Starts from the first stretch and falls back to the label's value on any disagreement,
    // colour and size apart: two red runs stay red, a red and a blue one both take the label's
    // colour.
    RichTextStyle style = runs.front().style;
    for (const RichTextRun& run : runs) {
        plain += run.text;
        if (!(run.style.color == style.color)) style.color = base.color;
        if (run.style.size != style.size) style.size = base.size;
    }
    // Worked out anew instead of using the colour from DrawGraphic, since the markup may have set
    // another one.
    const Color colour =
        Times(Times(style.color, graphic.tint()), {1, 1, 1, CanvasGroup::EffectiveAlpha(graphic.node())});
    if (!(colour.a > 0)) return;

    const Rect r = graphic.GetLocalRect();
    if (r.Empty() || !(style.size > 0)) return;
    const Vector2 c = r.center();
    const std::optional<SDL_FPoint> mid = map(c), top = map({c.x, r.yMax()});
    if (!mid || !top) return;
    // Pixels per local unit, taken as a distance so that it also holds for rotated labels. If a
    // rectangle 40 units high has 30 pixels from centre to top, scale is 30 / 20 = 1.5 and a size
    // of 24 becomes 36 pixels.
    const float scale = std::hypot(top->x - mid->x, top->y - mid->y) / (r.height / 2);
    if (!(scale > 1e-4f)) return;
    const int pixelSize = static_cast<int>(std::lround(style.size * scale));
    if (pixelSize < 1) return;
    const int wrap = static_cast<int>(std::floor(r.width * scale));
    const TextCache::Label* label = text_.Get(plain, pixelSize, std::max(wrap, 1), place.column);
    if (!label) return;

    const float w = static_cast<float>(label->width) / scale, h = static_cast<float>(label->height) / scale;
    float left = r.xMin();
    if (place.column == LineAlign::Center) left = c.x - w / 2;
    else if (place.column == LineAlign::Right) left = r.xMax() - w;
    // Nothing here limits the label to the rectangle. Text taller than it spills downwards from
    // Top, both ways from Middle and upwards from Bottom: 60 units in 40 at Bottom put the upper
    // edge 20 above yMax.
    float upper = r.yMax();
    if (place.row == Row::Middle) upper = c.y + h / 2;
    else if (place.row == Row::Bottom) upper = r.yMin() + h;

    const Vector2 corners[4] = {{left, upper}, {left + w, upper}, {left + w, upper - h}, {left, upper - h}};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex quad[4];
    const SDL_Color tint = ToSdlColor(colour);
    for (int i = 0; i < 4; ++i) {
        const std::optional<SDL_FPoint> p = map(corners[i]);
        if (!p) return;
        quad[i] = {*p, tint, uv[i]};
    }
    Flush();
    const SDL_FPoint at[4] = {quad[0].position, quad[1].position, quad[2].position, quad[3].position};
    // A mirrored label has a negative width or height here and is not copied; it goes out as two
    // triangles, like a turned one.
    if (const std::optional<SDL_FRect> to = UprightRect(at); to && to->w > 0 && to->h > 0) {
        list_.Copy({label->texture, label->serial}, *to, tint);
        return;
    }
    const SDL_Vertex triangles[6] = {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
    list_.Geometry({label->texture, label->serial}, triangles, 6, SDL_BLENDMODE_BLEND);
}

}  // namespace engine::sdl
