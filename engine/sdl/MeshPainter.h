#pragma once

#include <vector>

#include <SDL.h>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine

namespace engine::sdl {

class DrawList;

/// Draws the meshes one camera sees: clipped at the near plane, back faces left out,
/// flat-shaded by the scene's light (`SetLight`) and painted far to near by each face's
/// farthest corner (there is no depth buffer).
class MeshPainter {
public:
    /// Towards the light when the scene has none: from above, the left and the viewer's
    /// side, so tops are brightest, fronts mid-tone and the right sides darkest.
    static constexpr Vector3 kLightDirection{-0.4f, 1.0f, -0.3f};
    static constexpr float kAmbient = 0.45f;
    static constexpr float kDiffuse = 0.55f;

    /// One directional light and an ambient term.
    struct Lighting {
        Vector3 towardsLight = kLightDirection;  // need not be normalised
        float ambient = kAmbient;
        float diffuse = kDiffuse;
        Color color{1, 1, 1, 1};  // tints the direct part
    };

    explicit MeshPainter(SDL_Renderer* renderer);

    /// Clears as the camera asks, then draws every renderer in `renderers` that is active,
    /// has a mesh and sits on a layer the camera sees, into `list`.
    void Draw(const Camera& camera, const std::vector<MeshRenderer*>& renderers, DrawList& list);

    /// The light the next draws use; the default light until set.
    void SetLight(const Lighting& lighting);
    /// The brightness a face with world normal `normal` gets under the default light.
    static float Shade(Vector3 normal);
    /// The colour a face of `base` colour with world normal `normal` gets under `lighting`.
    static Color Lit(Color base, Vector3 normal, const Lighting& lighting);

private:
    struct Triangle {
        float depth;
        SDL_Vertex v[3];
    };

    /// Triangles covering more logical pixels than this are filled row by row.
    static constexpr float kSpanArea = 4096.0f;

    void Clear(const Camera& camera, DrawList& list);
    void FillSpans(const Triangle& t, SDL_BlendMode blend, DrawList& list);
    void AddRenderer(const Camera& camera, const MeshRenderer& renderer);
    void DrawOutline(const Camera& camera, const MeshRenderer& renderer, DrawList& list);

    Lighting lighting_;
    // Rows of rectangles only pay off in the software rasteriser; a graphics card draws
    // large triangles faster, and at the output's full resolution.
    bool useSpans_ = false;
    // Kept between frames so drawing allocates nothing once warm.
    std::vector<Triangle> triangles_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<Vector3> world_;
    std::vector<SDL_Rect> spans_;
};

/// The design resolution every drawing maps to, in logical pixels.
inline constexpr float kLogicalWidth = 750.0f;
inline constexpr float kLogicalHeight = 1334.0f;

/// An SDL colour from an engine one (components clamped to 0..1).
SDL_Color ToSdlColor(Color c);

/// The software rasteriser works in fixed point: far-off corners (a floor passing just in
/// front of the camera) overflow it, so flat polygons are cut to this band around the
/// picture; with one colour the cut is exact.
inline constexpr float kGuardBand = 512.0f;

/// Cuts the convex polygon `points` (`count` corners; room for count + 4) to the band,
/// using `scratch` (as large); returns the corners left, 0 when fewer than 3.
int ClipToBand(SDL_FPoint* points, int count, SDL_FPoint* scratch);

}  // namespace engine::sdl
