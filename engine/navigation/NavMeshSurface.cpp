/*
 * Turns the rectangles of NavMeshArea components below a node into flat walkable ground and
 * answers position and path queries on it. Queries go through area(), which builds the ground on
 * first use, and convert between world space and a 2D space centred on the node. Enabled surfaces
 * register themselves with the engine, and Find chooses among them for a given position.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <cmath>
#include <limits>

#include "engine/navigation/NavMeshArea.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace engine {

void NavMeshSurface::BuildNavMesh() { Build(); }

// Rectangles are stored relative to the node, so the built ground moves along with it. Changes to
// the areas themselves need another build.
void NavMeshSurface::Build() const {
    std::vector<WalkableRect> rects;
    if (node()) {
        const Vector3 origin = node()->position();
        for (NavMeshArea* a : node()->GetComponentsInChildren<NavMeshArea>(false)) {
            if (!a->enabled()) continue;
            Vector3 c = a->node()->position() + a->center - origin;
            // The absolute value keeps minimum below maximum for negative sizes: size -4 around 1
            // still spans -1..3.
            float hx = std::fabs(a->size.x) * 0.5f, hz = std::fabs(a->size.z) * 0.5f;
            rects.push_back({c.x - hx, c.z - hz, c.x + hx, c.z + hz, a->walkable});
        }
    }
    area_ = WalkableArea(std::move(rects));
    built_ = true;
}

const WalkableArea& NavMeshSurface::area() const {
    if (!built_) Build();
    return area_;
}

float NavMeshSurface::height() const { return node() ? node()->position().y : 0.0f; }

// The 2D y holds world z; height is dropped here, and ToWorld puts the node's own height back.
Vector2 NavMeshSurface::ToLocal(Vector3 world) const {
    Vector3 origin = node() ? node()->position() : Vector3{};
    return {world.x - origin.x, world.z - origin.z};
}

Vector3 NavMeshSurface::ToWorld(Vector2 local) const {
    Vector3 origin = node() ? node()->position() : Vector3{};
    return {local.x + origin.x, origin.y, local.y + origin.z};
}

bool NavMeshSurface::Contains(Vector3 world) const { return area().Contains(ToLocal(world)); }

// maxDistance is measured across the ground, ignoring height. hit is written only on success.
bool NavMeshSurface::SamplePosition(Vector3 world, float maxDistance, Vector3& hit) const {
    Vector2 local = ToLocal(world);
    auto nearest = area().ClosestPoint(local);
    if (!nearest || Vector2::Distance(*nearest, local) > maxDistance) return false;
    hit = ToWorld(*nearest);
    return true;
}

NavMeshPath NavMeshSurface::CalculatePath(Vector3 from, Vector3 to) const {
    NavMeshPath path;
    Vector3 start;
    // The start may be slightly off the ground and is snapped to it. If that fails, the path
    // returned is the default one, invalid and without corners.
    if (!SamplePosition(from, kSnapDistance, start)) return path;
    WalkableArea::Path found = area().FindPath(ToLocal(start), ToLocal(to));
    switch (found.result) {
        case WalkableArea::Result::Complete: path.status = NavMeshPathStatus::PathComplete; break;
        case WalkableArea::Result::Partial: path.status = NavMeshPathStatus::PathPartial; break;
        case WalkableArea::Result::Invalid: return path;
    }
    for (Vector2 p : found.points) path.corners.push_back(ToWorld(p));
    return path;
}

// Among surfaces with ground close enough horizontally, picks the one nearest in height, which
// separates stacked floors. On a tie the surface earlier in the list wins; null means none fits.
NavMeshSurface* NavMeshSurface::Find(Engine& engine, Vector3 world, float maxDistance) {
    NavMeshSurface* best = nullptr;
    float bestHeight = std::numeric_limits<float>::infinity();
    for (NavMeshSurface* s : engine.activeNavMeshSurfaces()) {
        Vector3 hit;
        if (!s->SamplePosition(world, maxDistance, hit)) continue;
        float dy = std::fabs(world.y - s->height());
        if (dy <= kHeightTolerance && dy < bestHeight) {
            bestHeight = dy;
            best = s;
        }
    }
    return best;
}

// Counts surfaces, not ground: an enabled surface without any areas still ends the open-world rule
// for agents.
bool NavMeshSurface::AnyIn(Engine& engine) { return !engine.activeNavMeshSurfaces().empty(); }

void NavMeshSurface::OnEnable() { engine().activeNavMeshSurfaces().push_back(this); }

// Must mirror OnEnable, since the list holds raw pointers that Find dereferences.
void NavMeshSurface::OnDisable() { std::erase(engine().activeNavMeshSurfaces(), this); }

}  // namespace engine
