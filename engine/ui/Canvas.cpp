/*
 * Places root canvases for the screen, maps points between the screen and the canvas's world, and
 * sorts canvases for drawing. Render mode, camera and scale factor are taken from the root canvas,
 * and eventCamera() then decides between mapping through a camera and plain pixels. UpdateCanvas
 * is const yet writes to the node and its RectTransform, and canvasRect runs it before answering
 * for a screen-space root. While enabled, a canvas holds a frame hook that captures it, which
 * OnDisable removes.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Overlay rays start this far in front of the screen plane, so elements moved a little
// towards the viewer are still met.
constexpr float kOverlayRayDepth = 10000.0f;

// The node is required too, because UpdateCanvas reads the camera's position and rotation through
// it without another check.
bool Live(const Camera* camera) { return camera && camera->IsAlive() && camera->node(); }

// Sibling indexes from the scene root down to the node.
std::vector<std::size_t> ScenePath(const Node* node) {
    std::vector<std::size_t> path;
    for (const Node* n = node; n; n = n->parent()) {
        if (n->parent()) {
            path.push_back(n->GetSiblingIndex());
        } else {
            // A node without a parent has its index looked up among the engine's roots; if it is
            // not found there, the index ends up equal to rootCount(), after every real root.
            const Engine& engine = n->engine();
            std::size_t index = 0;
            while (index < engine.rootCount() && engine.GetRoot(index) != n) ++index;
            path.push_back(index);
        }
    }
    // Indexes were gathered from the node upwards; comparison has to begin at the scene root.
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

Canvas* Canvas::NearestCanvasOf(const Node* node) { return node ? node->GetComponentInParent<Canvas>() : nullptr; }

Canvas* Canvas::RootCanvasOf(const Node* node) {
    Canvas* root = nullptr;
    // The loop does not stop at the first match: each canvas found higher up replaces the last, so
    // the topmost one remains.
    for (const Node* n = node; n; n = n->parent())
        if (Canvas* c = n->GetComponent<Canvas>()) root = c;
    return root;
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

Canvas* Canvas::rootCanvas() const {
    Canvas* root = RootCanvasOf(node());
    // Falls back to this canvas when the climb finds none, so the result is never null and callers
    // dereference it directly.
    return root ? root : const_cast<Canvas*>(this);
}

RenderMode Canvas::effectiveRenderMode() const { return rootCanvas()->renderMode; }

const Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    // Climbs until a canvas overrides sorting or has no canvas above it. A nested canvas with
    // order 9 and no override below a root with order 5 yields the root, hence 5.
    while (!c->overrideSorting && c->node() && c->node()->parent()) {
        const Canvas* above = NearestCanvasOf(c->node()->parent());
        if (!above) break;
        c = above;
    }
    return c;
}

int Canvas::effectiveSortingOrder() const { return sortingCanvas()->sortingOrder; }

bool Canvas::seenByItsCamera() const {
    if (rootCanvas()->renderMode != RenderMode::WorldSpace) return true;
    const Camera* camera = eventCamera();
    return camera && camera->isActiveAndEnabled();
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        // No fallback to the main camera here: null makes the canvas behave as an overlay. World
        // space does fall back to it.
        case RenderMode::ScreenSpaceCamera: return Live(root->worldCamera) ? root->worldCamera : nullptr;
        case RenderMode::WorldSpace: {
            if (Live(root->worldCamera)) return root->worldCamera;
            Camera* main = Camera::main();
            return Live(main) ? main : nullptr;
        }
    }
    return nullptr;
}

Vector2 Canvas::screenSize() const { return node()->engine().input().screenSize(); }

float Canvas::GetScaleFactor() const {
    const Canvas* root = rootCanvas();
    float factor = root->scaleFactor;
    if (const CanvasScaler* scaler = root->node()->GetComponent<CanvasScaler>())
        factor = scaler->ScaleFactorFor(screenSize());
    // Zero, negative, infinite and NaN factors become 1, because callers divide by the result.
    return std::isfinite(factor) && factor > 0 ? factor : 1.0f;
}

void Canvas::UpdateCanvas() const {
    Node* n = node();
    // Nested and world-space canvases keep the placement their nodes already have.
    if (!n || !isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    const Vector2 screen = screenSize();
    const float factor = GetScaleFactor();
    // A 1920x1080 screen at factor 2 gives a canvas of 960x540 units.
    const Vector2 size = screen / factor;
    if (RectTransform* rt = n->GetComponent<RectTransform>()) {
        rt->sizeDelta = size;
        rt->pivot = {0.5f, 0.5f};
    }
    // Overlay placement: world x and y are pixels and the pivot is the centre, so the node sits at
    // half the screen size.
    Vector3 position{screen.x / 2, screen.y / 2, 0};
    Quaternion rotation;
    float worldPerUnit = factor;
    if (Camera* camera = eventCamera()) {
        const Node* eye = camera->node();
        position = eye->position() + eye->forward() * planeDistance;
        rotation = eye->rotation();
        // Height the camera sees at planeDistance. Dividing by 360 rather than 180 converts
        // degrees to radians and halves the angle in one step: 60 degrees at distance 100 gives 2
        // * 100 * tan(30°), about 115.5.
        const float viewHeight =
            camera->orthographic
                ? 2 * camera->orthographicSize
                : 2 * planeDistance * std::tan(camera->fieldOfView * std::numbers::pi_v<float> / 360.0f);
        // Fits the canvas height to the view: 115.5 over 540 units is about 0.214 world units per
        // interface unit.
        worldPerUnit = viewHeight / size.y;
    }
    n->SetPosition(position);
    n->SetRotation(rotation);
    // Divides out the parent's scale so the canvas ends at worldPerUnit in the world: a wanted 2
    // under a parent scale of 4 is stored as 0.5. An axis where the parent's scale is 0 takes the
    // wanted value undivided.
    const Vector3 parentScale = n->parent() ? n->parent()->lossyScale() : Vector3::one();
    auto over = [](float a, float b) { return b != 0 ? a / b : a; };
    n->SetLocalScale(
        {over(worldPerUnit, parentScale.x), over(worldPerUnit, parentScale.y), over(worldPerUnit, parentScale.z)});
}

Rect Canvas::canvasRect() const {
    if (!isRootCanvas()) return RectTransform::RectOf(node());
    if (renderMode == RenderMode::WorldSpace) {
        const RectTransform* rt = node()->GetComponent<RectTransform>();
        return rt ? rt->rect() : Rect{};
    }
    // Places the node before the rectangle is handed out. The rectangle is centred on the pivot,
    // so 960x540 units give (-480, -270, 960, 540).
    UpdateCanvas();
    const Vector2 size = screenSize() / GetScaleFactor();
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

Vector3 Canvas::WorldToScreenPoint(Vector3 world) const {
    Camera* camera = eventCamera();
    if (!camera) return {world.x, world.y, 0};
    const Vector3 p = camera->WorldToScreenPoint(world);
    const Vector2 screen = screenSize();
    // Rescales from the camera's pixels to the screen's: x = 480 from a camera 960 pixels wide
    // becomes 960 on a screen 1920 wide. The camera's z is passed through.
    return {p.x * screen.x / static_cast<float>(camera->pixelWidth()),
            p.y * screen.y / static_cast<float>(camera->pixelHeight()), p.z};
}

Ray Canvas::ScreenPointToRay(Vector2 screenPoint) const {
    Camera* camera = eventCamera();
    if (!camera) return Ray({screenPoint.x, screenPoint.y, -kOverlayRayDepth}, Vector3::forward());
    // The camera may draw at another resolution than the screen it covers.
    const Vector2 screen = screenSize();
    return camera->ScreenPointToRay({screenPoint.x * static_cast<float>(camera->pixelWidth()) / screen.x,
                                     screenPoint.y * static_cast<float>(camera->pixelHeight()) / screen.y, 0});
}

void Canvas::OnEnable() {
    // Nested canvases register as well; the root test runs each frame, so moving a canvas under
    // another one takes effect without registering again.
    hookId_ = engine().AddFrameHook(FramePhase::Input, [this] {
        if (isRootCanvas()) RectTransform::ResolveTree(node());
    });
}

void Canvas::OnDisable() {
    engine().RemoveFrameHook(hookId_);
    hookId_ = 0;
}

// Vectors compare element by element and a prefix counts as smaller, so a parent precedes its
// children: {0, 2} < {0, 2, 1} < {0, 3}.
bool Canvas::SceneOrderLess(const Node* a, const Node* b) { return ScenePath(a) < ScenePath(b); }

bool Canvas::DrawsBefore(const Canvas& a, const Canvas& b) {
    const Camera* ca = a.eventCamera();
    const Camera* cb = b.eventCamera();
    // A null camera alone does not mean overlay, since a world-space canvas without a live camera
    // also returns null.
    const bool overlayA = ca == nullptr && a.effectiveRenderMode() != RenderMode::WorldSpace;
    const bool overlayB = cb == nullptr && b.effectiveRenderMode() != RenderMode::WorldSpace;
    if (overlayA != overlayB) return !overlayA;
    // Depth decides only between two different cameras; with a shared camera or equal depths,
    // sorting order comes next.
    if (ca && cb && ca != cb && ca->depth != cb->depth) return ca->depth < cb->depth;
    const int oa = a.effectiveSortingOrder(), ob = b.effectiveSortingOrder();
    if (oa != ob) return oa < ob;
    return SceneOrderLess(a.node(), b.node());
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder(const Engine& engine) {
    std::vector<Canvas*> roots;
    for (Canvas* c : engine.FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) { return DrawsBefore(*a, *b); });
    return roots;
}

}  // namespace engine
