/*
 * Turns 3D meshes into flat-coloured 2D triangles and records them in a DrawList. Draw clears,
 * then has AddRenderer cull, light, clip and project each mesh into triangles_; that list is
 * sorted far to near and leaves either as batches from vertices_ or, for large faces in software,
 * as pixel rows from FillSpans. Outlines follow last and so lie over the meshes. Colours are fixed
 * while triangles are gathered, so SetLight has to come before Draw. The member vectors are
 * scratch space reused by later calls, which rules out two draws at once on one painter.
 */
#include "engine/sdl/MeshPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/sdl/DrawList.h"

namespace engine::sdl {

namespace {

// The negated test sends NaN to 0 as well, so lround gets only values between 0 and 1; 0.5 becomes
// 127.5 and rounds to 128.
Uint8 Channel(float v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<Uint8>(std::lround(v * 255.0f));
}

// A node's local-to-world map as origin and axes: exact for any chain of
// translations, rotations and scales, and three times cheaper per vertex than a walk.
struct Affine {
    // The axes are the images of the unit vectors less the origin, so they carry rotation and
    // scale but no translation. The initialisers rely on origin being declared first.
    Vector3 origin, ax, ay, az;
    explicit Affine(const Node& node)
        : origin(node.TransformPoint({0, 0, 0})),
          ax(node.TransformPoint({1, 0, 0}) - origin),
          ay(node.TransformPoint({0, 1, 0}) - origin),
          az(node.TransformPoint({0, 0, 1}) - origin) {}
    // For a node at (5, 0, 0) scaled by 2, ax is (7, 0, 0) - (5, 0, 0) = (2, 0, 0), so the local
    // point (3, 0, 0) lands on (11, 0, 0).
    Vector3 operator()(Vector3 p) const { return origin + ax * p.x + ay * p.y + az * p.z; }
};

// A camera's projection, set up once per frame.
struct View {
    // Held by reference, so a View must not outlive its camera; here it is a local of one call.
    const Camera& camera;
    Vector3 eye;
    Vector3 forward;
    float nearPlane, farPlane;
    // Factors from the camera's pixels to logical ones: a camera 1500 pixels wide gives 750 / 1500
    // = 0.5.
    float toLogicalX, toLogicalY;

    // Camera::WorldToScreenPoint with the camera's place, turn and extent read once: the
    // same arithmetic, so the same points, without walking its parents for every corner.
    Quaternion inverse;
    // Half the visible width and height: in world units for an orthographic camera, per unit of
    // depth for a perspective one.
    Vector2 half;
    float pixelWidth, pixelHeight;

    explicit View(const Camera& c)
        : camera(c),
          eye(c.node()->position()),
          forward(c.node()->forward()),
          nearPlane(c.nearClipPlane),
          farPlane(c.farClipPlane),
          toLogicalX(kLogicalWidth / static_cast<float>(c.pixelWidth())),
          toLogicalY(kLogicalHeight / static_cast<float>(c.pixelHeight())),
          inverse(c.node()->rotation().Inverse()),
          pixelWidth(static_cast<float>(c.pixelWidth())),
          pixelHeight(static_cast<float>(c.pixelHeight())) {
        // The field of view is the full vertical angle in degrees, so dividing by 360 rather than
        // 180 also halves it: 90 degrees gives tan(45 degrees) = 1.
        const float halfHeight = c.orthographic ? c.orthographicSize
                                                : std::tan(c.fieldOfView * std::numbers::pi_v<float> / 360.0f);
        half = {halfHeight * c.aspect(), halfHeight};
    }

    // Signed distance along the viewing direction, not the straight-line distance to the eye;
    // points behind the eye come out negative. Clipping, the far test and the sort all use this
    // measure.
    float Depth(Vector3 world) const { return Vector3::Dot(world - eye, forward); }
    Vector3 ToScreen(Vector3 world) const {
        const Vector3 local = inverse * (world - eye);
        float spread = 1.0f;
        if (!camera.orthographic) {
            // A point level with the eye has no perspective image; the picture's centre stands in
            // for it and the division by a depth near zero is avoided.
            if (std::fabs(local.z) < 1e-7f) return {pixelWidth * 0.5f, pixelHeight * 0.5f, local.z};
            spread = local.z;
        }
        // Visible points fall in -1..1. With half.x = 1 and a local point at x = 2, z = 4, ndcX is
        // 0.5, which on a 750 pixel wide camera is 1.5 * 0.5 * 750 = 562.5.
        const float ndcX = local.x / (half.x * spread);
        const float ndcY = local.y / (half.y * spread);
        return {(ndcX + 1.0f) * 0.5f * pixelWidth, (ndcY + 1.0f) * 0.5f * pixelHeight, local.z};
    }
    // Screen y grows upwards and logical y downwards, hence the subtraction from the height before
    // scaling.
    SDL_FPoint Project(Vector3 world) const {
        const Vector3 s = ToScreen(world);
        return {s.x * toLogicalX, (static_cast<float>(camera.pixelHeight()) - s.y) * toLogicalY};
    }
    // Whether the face with this (unnormalised) normal turns towards the camera.
    bool FacesCamera(Vector3 normal, Vector3 onFace) const {
        // Orthographic rays are all parallel, while perspective needs the ray to this very face.
        // Only the sign of the product counts, so the normal's length is irrelevant; a triangle
        // without area has a zero normal and does not face the camera.
        const Vector3 look = camera.orthographic ? forward : onFace - eye;
        return Vector3::Dot(normal, look) < 0;
    }
};

// Cuts the polygon down to its part at or beyond the near plane (Sutherland-Hodgman on one plane).
int ClipNear(const View& view, const Vector3 (&in)[3], Vector3 (&out)[4]) {
    // Yields 0, 3 or 4 corners in their original turning order: one corner cut off leaves a quad,
    // two leave a smaller triangle.
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const Vector3 a = in[i], b = in[(i + 1) % 3];
        const float da = view.Depth(a) - view.nearPlane, db = view.Depth(b) - view.nearPlane;
        if (da >= 0) out[count++] = a;
        // The two sides differ here, so da - db cannot be zero. With da = 1 and db = -3 the cut
        // lies at 1 / 4 of the way from a to b.
        if ((da >= 0) != (db >= 0)) out[count++] = Vector3::Lerp(a, b, da / (da - db));
    }
    return count;
}

}  // namespace

// Cuts by one edge at a time, each pass reading the polygon the last one wrote. The limits work
// out as -512..1262 in x and -512..1846 in y.
int ClipToBand(SDL_FPoint* points, int count, SDL_FPoint* scratch) {
    struct Edge {
        int axis;
        float limit;
        bool keepAbove;
    };
    const Edge edges[4] = {{0, -kGuardBand, true},
                           {0, kLogicalWidth + kGuardBand, false},
                           {1, -kGuardBand, true},
                           {1, kLogicalHeight + kGuardBand, false}};
    SDL_FPoint* in = points;
    SDL_FPoint* out = scratch;
    for (const Edge& e : edges) {
        int n = 0;
        auto inside = [&](SDL_FPoint p) {
            const float v = e.axis == 0 ? p.x : p.y;
            return e.keepAbove ? v >= e.limit : v <= e.limit;
        };
        for (int i = 0; i < count; ++i) {
            const SDL_FPoint a = in[i], b = in[(i + 1) % count];
            if (inside(a)) out[n++] = a;
            if (inside(a) != inside(b)) {
                const float va = e.axis == 0 ? a.x : a.y, vb = e.axis == 0 ? b.x : b.y;
                // One end is inside and the other is not, so vb differs from va. From x = -612 to
                // x = -412 against the limit -512, t is 100 / 200 = 0.5.
                const float t = (e.limit - va) / (vb - va);
                out[n++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            }
        }
        count = n;
        std::swap(in, out);
        // Leaving early also keeps the next pass from working on a polygon without area; `points`
        // may then hold a half-cut state, so callers have to go by the returned count.
        if (count < 3) return 0;
    }
    // After four swaps the result is back in `points`.
    return count;
}

MeshPainter::MeshPainter(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // A null renderer or a failed query leaves spans off, and every triangle then goes out as
    // geometry.
    useSpans_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Color ToSdlColor(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

float MeshPainter::Shade(Vector3 normal) {
    static const Vector3 light = kLightDirection.Normalized();
    // Ranges from 0.45 for faces turned away from the light to 1.0 for faces square to it.
    return kAmbient + kDiffuse * std::max(0.0f, Vector3::Dot(normal.Normalized(), light));
}

// The tint touches only the direct part, never the ambient one, and alpha passes through. A base
// of 0.8 squarely lit with ambient 0.45, diffuse 0.55 and tint 0.5 gives 0.8 * (0.45 + 0.275) =
// 0.58.
Color MeshPainter::Lit(Color base, Vector3 normal, const Lighting& lighting) {
    const float direct =
        lighting.diffuse * std::max(0.0f, Vector3::Dot(normal.Normalized(), lighting.towardsLight.Normalized()));
    auto channel = [&](float c, float tint) { return std::clamp(c * (lighting.ambient + direct * tint), 0.0f, 1.0f); };
    return {channel(base.r, lighting.color.r), channel(base.g, lighting.color.g), channel(base.b, lighting.color.b),
            base.a};
}

void MeshPainter::SetLight(const Lighting& lighting) { lighting_ = lighting; }

void MeshPainter::Clear(const Camera& camera, DrawList& list) {
    // With other flags the picture so far stays, so this camera's meshes are painted over it.
    // Skybox is filled with the plain background colour.
    if (camera.clearFlags != CameraClearFlags::SolidColor && camera.clearFlags != CameraClearFlags::Skybox) return;
    SDL_Color c = ToSdlColor(camera.backgroundColor);
    // The picture underneath is opaque whatever the colour's alpha says.
    list.Clear({c.r, c.g, c.b, 255});
}

void MeshPainter::Draw(const Camera& camera, const std::vector<MeshRenderer*>& renderers, DrawList& list) {
    Clear(camera, list);
    triangles_.clear();
    std::vector<const MeshRenderer*> outlined;
    for (const MeshRenderer* r : renderers) {
        if (!r->isActiveAndEnabled() || !camera.cullingMask.Contains(r->node()->layer())) continue;
        // Triangles of all renderers go into one list, because the far-to-near order has to hold
        // across meshes and not just within one.
        AddRenderer(camera, *r);
        if (r->outline.enabled) outlined.push_back(r);
    }
    // Stable, so faces of equal depth keep the order of the renderers and of their meshes, and an
    // unchanged scene gives the same sequence each time.
    std::stable_sort(triangles_.begin(), triangles_.end(),
                     [](const Triangle& a, const Triangle& b) { return a.depth > b.depth; });
    // Opaque triangles are written without blending, and large ones as rows of
    // rectangles: both several times faster in the software rasteriser. The painter's
    // order is kept throughout.
    vertices_.clear();
    bool blending = true;
    // Sends the batch gathered so far. It reads `blending` by reference, so it has to run before
    // the mode changes.
    auto flush = [&] {
        if (vertices_.empty()) return;
        list.Geometry({}, vertices_.data(), static_cast<int>(vertices_.size()),
                      blending ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        vertices_.clear();
    };
    for (const Triangle& t : triangles_) {
        // The three corners share one colour, so the first decides for the triangle.
        const bool opaque = t.v[0].color.a == 255;
        // Equal values mean the batch has the wrong mode: an opaque triangle while blending, or a
        // translucent one while not.
        if (opaque == blending) {
            flush();
            blending = !opaque;
        }
        const SDL_FPoint a = t.v[0].position, b = t.v[1].position, c = t.v[2].position;
        // Half the cross product of two sides: legs of 100 and 90 give 4500, which is above
        // kSpanArea and takes the row path.
        const float area = std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
        if (!useSpans_ || area < kSpanArea) {
            vertices_.insert(vertices_.end(), t.v, t.v + 3);
            continue;
        }
        // The farther triangles still waiting must be recorded before these rows, or they would be
        // painted over them.
        flush();
        FillSpans(t, blending ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE, list);
    }
    flush();
    for (const MeshRenderer* r : outlined) DrawOutline(camera, *r, list);
}

void MeshPainter::FillSpans(const Triangle& t, SDL_BlendMode blend, DrawList& list) {
    // Every pixel whose centre lies in the triangle, edges included, so no seam opens
    // against a neighbour drawn as triangles.
    const SDL_FPoint p[3] = {t.v[0].position, t.v[1].position, t.v[2].position};
    const float top = std::min({p[0].y, p[1].y, p[2].y}), bottom = std::max({p[0].y, p[1].y, p[2].y});
    // Row r has its centre at r + 0.5, so the first row is ceil(top - 0.5): a top of 10.2 gives
    // row 10, and a bottom of 12.4 gives row 11 as the last. Both are limited to the picture.
    const int first = std::max(0, static_cast<int>(std::ceil(top - 0.5f)));
    const int last = std::min(static_cast<int>(kLogicalHeight) - 1, static_cast<int>(std::floor(bottom - 0.5f)));
    spans_.clear();
    for (int row = first; row <= last; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        // Start as an empty range, so a row that meets no edge fails the left <= right test below.
        float left = INFINITY, right = -INFINITY;
        for (int i = 0; i < 3; ++i) {
            const SDL_FPoint a = p[i], b = p[(i + 1) % 3];
            // Level edges are skipped because they would divide by zero; their end points belong
            // to the other two edges.
            if (a.y == b.y || y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
            const float x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (!(left <= right)) continue;
        const int x0 = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
        const int x1 = std::min(static_cast<int>(kLogicalWidth) - 1, static_cast<int>(std::floor(right - 0.5f)));
        // Both ends are included, hence the + 1. A sliver that passes between two pixel centres
        // gives x0 > x1 and adds nothing.
        if (x0 <= x1) spans_.push_back({x0, row, x1 - x0 + 1, 1});
    }
    if (spans_.empty()) return;
    list.FillRects(spans_.data(), static_cast<int>(spans_.size()), t.v[0].color, blend);
}

void MeshPainter::AddRenderer(const Camera& camera, const MeshRenderer& renderer) {
    const MeshFilter* filter = renderer.GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    const Mesh& mesh = *filter->mesh;
    const View view(camera);
    const Affine toWorld(*renderer.node());
    world_.resize(mesh.vertices.size());
    // Each vertex is transformed once here, however many triangles share it; world_ holds only the
    // mesh being added.
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) world_[i] = toWorld(mesh.vertices[i]);

    const Color base = renderer.material() ? renderer.material()->color : Color::white();
    const int vertexCount = mesh.vertexCount();
    // Stops before an incomplete group of indices at the end of the list.
    for (int t = 0; t + 2 < static_cast<int>(mesh.triangles.size()); t += 3) {
        const int i0 = mesh.triangles[t], i1 = mesh.triangles[t + 1], i2 = mesh.triangles[t + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= vertexCount || i1 >= vertexCount || i2 >= vertexCount) continue;
        const Vector3 corners[3] = {world_[i0], world_[i1], world_[i2]};
        // The winding in world space decides which side is the front. The length is left as it is:
        // FacesCamera needs only the sign and Lit normalises.
        const Vector3 normal = Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]);
        if (!view.FacesCamera(normal, corners[0])) continue;
        // Dropped only when all three corners lie beyond the far plane; a face that crosses it is
        // drawn whole.
        if (view.Depth(corners[0]) > view.farPlane && view.Depth(corners[1]) > view.farPlane &&
            view.Depth(corners[2]) > view.farPlane)
            continue;
        Vector3 clipped[4];
        const int count = ClipNear(view, corners, clipped);
        if (count < 3) continue;

        const SDL_Color colour = ToSdlColor(Lit(base, normal, lighting_));
        // Each of the four band edges adds at most one corner.
        SDL_FPoint points[8], scratch[8];
        // Sorted by the farthest corner: a ground much larger than what stands on it
        // then always draws first, where a middle depth would paint it over everything
        // behind its centre. Faces of one convex mesh never overlap (back faces are out).
        float depth = -INFINITY;
        // Depth has to be taken here, from the world corners left by the near cut, since after
        // projection only 2D points remain.
        for (int k = 0; k < count; ++k) {
            points[k] = view.Project(clipped[k]);
            depth = std::max(depth, view.Depth(clipped[k]));
        }
        const int shown = ClipToBand(points, count, scratch);
        // Splits the convex polygon into a fan around its first corner: five corners give 0-1-2,
        // 0-2-3 and 0-3-4. A result of 0 skips the loop.
        for (int k = 1; k + 1 < shown; ++k) {
            Triangle tri{depth, {}};
            tri.v[0] = {points[0], colour, {0, 0}};
            tri.v[1] = {points[k], colour, {0, 0}};
            tri.v[2] = {points[k + 1], colour, {0, 0}};
            triangles_.push_back(tri);
        }
    }
}

void MeshPainter::DrawOutline(const Camera& camera, const MeshRenderer& renderer, DrawList& list) {
    const MeshFilter* filter = renderer.GetComponent<MeshFilter>();
    if (!filter || !filter->mesh || filter->mesh->vertices.empty()) return;
    const View view(camera);
    const Affine toWorld(*renderer.node());
    // The outline is the convex hull of the projected mesh: exact for the primitives the
    // scenes are built from, and only drawn when all of the mesh lies in front.
    std::vector<SDL_FPoint> points;
    points.reserve(filter->mesh->vertices.size());
    for (const Vector3& v : filter->mesh->vertices) {
        const Vector3 w = toWorld(v);
        // One vertex before the near plane gives up the whole outline, as its projection would
        // distort the hull.
        if (view.Depth(w) < view.nearPlane) return;
        points.push_back(view.Project(w));
    }
    // The hull passes below need the points ordered by x, then y.
    std::sort(points.begin(), points.end(),
              [](SDL_FPoint a, SDL_FPoint b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](SDL_FPoint o, SDL_FPoint a, SDL_FPoint b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    // Lower and upper chain together never need more than two entries per point.
    std::vector<SDL_FPoint> hull(points.size() * 2);
    std::size_t k = 0;
    // First chain, left to right. A corner is dropped when the path does not turn strictly one way
    // there, which also removes duplicates and points along a straight side.
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // Second chain, back from the next-to-last point. `lower` keeps it from removing corners of
    // the first chain; it ends by storing the starting point again.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    if (k < 3) return;
    // Drops that repeated starting point; the edge loop wraps around by itself.
    hull.resize(k - 1);

    // The width counts camera pixels, at least 0.5, and half of it goes to each side: width 4 on a
    // camera 1500 pixels wide gives 4 * 0.5 * 0.5 = 1 logical pixel per side.
    const float halfWidth = std::max(renderer.outline.width, 0.5f) * 0.5f * view.toLogicalX;
    const SDL_Color colour = ToSdlColor(renderer.outline.color);
    vertices_.clear();
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const SDL_FPoint a = hull[i], b = hull[(i + 1) % hull.size()];
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // Points that nearly coincide have no usable direction, and the division by length would
        // blow up.
        if (length < 1e-4f) continue;
        // The edge direction turned by 90 degrees: from (0, 0) to (10, 0) with half width 1 the
        // offset is (0, 1), so the strip spans y from -1 to 1.
        const float nx = -dy / length * halfWidth, ny = dx / length * halfWidth;
        const SDL_FPoint q[4] = {
            {a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
        for (int idx : {0, 1, 2, 0, 2, 3}) vertices_.push_back({q[idx], colour, {0, 0}});
    }
    if (!vertices_.empty())
        list.Geometry({}, vertices_.data(), static_cast<int>(vertices_.size()), SDL_BLENDMODE_BLEND);
}

}  // namespace engine::sdl
