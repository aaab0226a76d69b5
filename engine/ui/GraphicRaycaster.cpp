/*
 * Finds the graphics of one canvas that lie under a screen point and appends a result for each.
 * Raycast checks the canvas and the screen bounds, then Collect walks down the node tree,
 * numbering the graphics as it goes and asking the filters last. Results are left in tree order
 * for the caller to sort. Enabled raycasters list themselves with the engine, where the event
 * system picks them up.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Every enabled filter from the element up to the root canvas must let the point through.
bool FiltersAllow(const Node* node, Vector2 screenPoint, Camera* camera) {
    // Without a root canvas this stays null and the walk runs to the top of the tree.
    const Node* stopAt = nullptr;
    if (const Canvas* root = Canvas::RootCanvasOf(node)) stopAt = root->node();
    for (const Node* n = node; n; n = n->parent()) {
        Weak<const Node> alive(n);
        // Gathered before the first call, because a filter may change the component list being
        // walked or destroy other filters.
        std::vector<Weak<Component>> filters;
        for (const auto& c : n->components())
            if (c->IsAlive() && dynamic_cast<ICanvasRaycastFilter*>(c.get())) filters.emplace_back(c.get());
        for (const Weak<Component>& weak : filters) {
            Component* c = weak.Get();
            if (!c || !c->isActiveAndEnabled()) continue;
            if (!dynamic_cast<ICanvasRaycastFilter*>(c)->IsRaycastLocationValid(screenPoint, camera)) return false;
        }
        // A destroyed node must not be asked for its parent, so the walk ends there.
        if (!alive || n == stopAt) break;
    }
    return true;
}

// A disabled raycaster does not count, so the canvas above goes on collecting that nested canvas.
bool HasOwnReceiver(const Node* node) {
    for (const GraphicRaycaster* r : node->GetComponents<GraphicRaycaster>())
        if (r->isActiveAndEnabled()) return true;
    return false;
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

void GraphicRaycaster::OnEnable() { engine().activeGraphicRaycasters().push_back(this); }

void GraphicRaycaster::OnDisable() { std::erase(engine().activeGraphicRaycasters(), this); }

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    Canvas* c = canvas();
    if (!isActiveAndEnabled() || !c || !c->isActiveAndEnabled() || !c->seenByItsCamera()) return;
    const Vector2 screen = c->screenSize();
    if (screenPoint.x < 0 || screenPoint.y < 0 || screenPoint.x > screen.x || screenPoint.y > screen.y) return;
    // One counter serves the whole walk, so a child ranks above its parent and a later sibling
    // above everything under an earlier one.
    int depth = 0;
    Collect(node(), node(), screenPoint, depth, results);
}

void GraphicRaycaster::Collect(Node* n, const Node* canvasNode, Vector2 screenPoint, int& depth,
                               std::vector<RaycastResult>& results) {
    if (!n->activeInHierarchy()) return;
    if (n != canvasNode && n->GetComponent<Canvas>() && HasOwnReceiver(n)) return;  // its own receiver answers
    for (Graphic* g : n->GetComponents<Graphic>()) {
        if (!g->enabled()) continue;
        // Numbered before the raycastTarget test: of three graphics whose second lets touches
        // through, the others get 0 and 2.
        const int order = depth++;
        if (!g->raycastTarget) continue;
        Vector2 local;
        float distance = 0;
        if (!RectTransform::ScreenPointToLocalPoint(n, screenPoint, local, &distance)) continue;
        if (!g->GetLocalRect().Contains(local)) continue;
        Camera* camera = eventCamera();
        const Vector3 viewDirection = camera ? camera->node()->forward() : Vector3::forward();
        // A graphic turned half round gives -1 against the view direction and is dropped, as is
        // one seen exactly edge on, which gives 0.
        if (ignoreReversedGraphics && Vector3::Dot(viewDirection, n->forward()) <= 0) continue;
        if (!CanvasGroup::EffectiveBlocksRaycasts(n)) continue;
        // Held weakly, since a filter may destroy the very graphic it is asked about.
        Weak<Graphic> hit(g);
        if (!FiltersAllow(n, screenPoint, camera) || !hit) continue;
        RaycastResult r;
        r.node = n;
        r.graphic = g;
        r.module = this;
        r.screenPosition = screenPoint;
        r.worldPosition = n->TransformPoint({local.x, local.y, 0});
        r.distance = camera ? distance : 0;
        const Canvas* own = Canvas::NearestCanvasOf(n);
        // Taken from the nearest canvas, not the one this raycaster sits on, so a nested canvas
        // keeps its own sorting order and render mode.
        r.renderTier = camera == nullptr && own->effectiveRenderMode() != RenderMode::WorldSpace ? 1 : 0;
        r.cameraDepth = camera ? camera->depth : 0;
        r.sortingOrder = own->effectiveSortingOrder();
        r.depth = order;
        results.push_back(r);
    }
    // Runs after the node's own graphics so that children get higher numbers; childCount is read
    // again at each step, as filters may have removed children.
    for (std::size_t i = 0; i < n->childCount(); ++i) Collect(n->GetChild(i), canvasNode, screenPoint, depth, results);
}

}  // namespace engine
