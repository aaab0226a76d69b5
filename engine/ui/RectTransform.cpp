/*
 * Works out interface rectangles from anchors, pivot and size, and maps them to and from the
 * screen. A request climbs from the node to its root canvas or topmost ancestor, then resolves
 * each rectangle on the way back down. Resolving also writes: it moves nodes to match their
 * anchored positions, or takes over a position set on a node, so even const getters can change
 * state. Code that uses node transforms must therefore resolve first, as the screen functions here
 * do. Setters compare old and new values and queue a layout rebuild only for a real change.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"

namespace engine {

namespace {

constexpr Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
Vector2 XY(Vector3 v) { return {v.x, v.y}; }

// The root canvas on this very node, if the node is one.
const Canvas* OwnRootCanvas(const Node* node) {
    const Canvas* c = node->GetComponent<Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}

// Where the pointer's ray meets the node's plane, in the node's units.
bool HitNodePlane(const Node* node, const Ray& ray, bool throughCamera, Vector2& local, float* distance) {
    const Vector3 scale = node->lossyScale();
    // Mapping the hit back into local units has to undo this scale, which zero makes impossible.
    if (scale.x == 0 || scale.y == 0) return false;  // squeezed to nothing: nothing to hit
    const Vector3 normal = node->forward();
    const float along = Vector3::Dot(normal, ray.direction);
    // The ray runs almost along the plane, so the division below would give a huge or infinite
    // distance.
    if (std::fabs(along) < 1e-7f) return false;
    const float t = Vector3::Dot(normal, node->position() - ray.origin) / along;
    // Behind a camera there is nothing to touch. Without a camera the ray's origin is no
    // viewpoint, so a negative distance still counts.
    if (throughCamera && t < 0) return false;
    const Vector3 hit = ray.GetPoint(t);
    local = XY(node->InverseTransformPoint(hit));
    if (distance) *distance = t;
    return Finite(local);
}

}  // namespace

// Resolution --------------------------------------------------------------------

Rect RectTransform::RectOf(const Node* node) {
    // A root canvas ends the climb, since its rectangle does not depend on a parent. A topmost
    // node without one resolves against an empty rectangle.
    if (!node) return {};
    if (const Canvas* canvas = OwnRootCanvas(node)) {
        const RectTransform* rt = node->GetComponent<RectTransform>();
        return rt ? rt->rect() : canvas->canvasRect();
    }
    return RectIn(node, node->parent() ? RectOf(node->parent()) : Rect{});
}

Rect RectTransform::RectIn(const Node* node, const Rect& parentRect) {
    if (OwnRootCanvas(node)) return RectOf(node);
    if (const RectTransform* rt = node->GetComponent<RectTransform>()) return rt->Resolve(parentRect);
    // A plain node passes its parent's rectangle on, seen from its own place and scale.
    const Vector2 at = XY(node->localPosition());
    const Vector3 s = node->localScale();
    // A zero scale yields 0 rather than infinity or NaN, which would spread to every rectangle
    // below.
    auto over = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    // With a parent spanning x -50..50, a node at x 10 and scale 2 sees (-50 - 10) / 2 = -30 to
    // (50 - 10) / 2 = 20.
    const Vector2 a{over(parentRect.xMin() - at.x, s.x), over(parentRect.yMin() - at.y, s.y)};
    const Vector2 b{over(parentRect.xMax() - at.x, s.x), over(parentRect.yMax() - at.y, s.y)};
    // A negative scale swaps the edges, so they are sorted again to keep the size from turning
    // negative.
    return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

void RectTransform::ResolveTree(const Node* node) {
    if (!node) return;
    ResolveChildren(node, RectOf(node));
}

void RectTransform::ResolveChildren(const Node* node, const Rect& rect) {
    for (std::size_t i = 0; i < node->childCount(); ++i) {
        const Node* child = node->GetChild(i);
        // Hidden elements are neither drawn nor hit; they resolve when asked for their
        // rectangle and in the first frame they show. Pooled copies rest hidden here.
        if (!child->activeSelf()) continue;
        // RectIn places the child before its own children are visited. Handing the rectangle down
        // spares each level a new climb through the parents.
        ResolveChildren(child, RectIn(child, rect));
    }
}

Rect RectTransform::rect() const {
    const Node* n = node();
    if (!n) return {};
    if (const Canvas* canvas = OwnRootCanvas(n)) {
        // Screen-space canvases size themselves to the screen, so the update has to come before
        // sizeDelta is read.
        if (canvas->renderMode != RenderMode::WorldSpace) canvas->UpdateCanvas();
        // A root canvas is placed by its node (world space) or by the screen: no anchoring.
        return {-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y};
    }
    return Resolve(n->parent() ? RectOf(n->parent()) : Rect{});
}

// Example on x: a parent from -200 to 200, anchors 0 and 1, pivot 0.5 and sizeDelta -20 give a
// span of 400, a size of 380 and a reference point of 0. The result starts at -190, because it is
// relative to the pivot and not to the parent.
Rect RectTransform::Resolve(const Rect& parentRect) const {
    const Vector2 lowerAnchor = parentRect.min() + Mul(parentRect.size(), anchorMin);
    const Vector2 upperAnchor = parentRect.min() + Mul(parentRect.size(), anchorMax);
    const Vector2 span = upperAnchor - lowerAnchor;
    const Vector2 size = span + sizeDelta;
    SyncPosition(lowerAnchor + Mul(span, pivot));
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SyncPosition(Vector2 reference) const {
    Node* n = node();
    const Vector3 local = n->localPosition();
    // Only a moved node with an untouched anchoredPosition_ is taken over; if both changed,
    // anchoredPosition_ wins. Example: with reference 10 and anchored position 5 the node sits at
    // 15; moved to 40, it gets the anchored position 30. A parent that resizes changes only the
    // reference, so the node follows it.
    if (anchoredPosition_ == lastAnchored_ && XY(local) != lastLocal_) {
        // Someone placed the node itself: that place is the new anchored position.
        anchoredPosition_ = XY(local) - reference;
    }
    const Vector2 wanted = reference + anchoredPosition_;
    if (wanted != XY(local)) n->SetLocalPosition({wanted.x, wanted.y, local.z});
    // These record what this call left behind, so the next one can tell an outside change from its
    // own.
    lastLocal_ = wanted;
    lastAnchored_ = anchoredPosition_;
}

// Rebuild queue ---------------------------------------------------------------------

RectTransform::~RectTransform() {
    // Leaving the queue here keeps it from holding on to a destroyed rectangle.
    if (layoutQueuedIn_) layoutQueuedIn_->Remove(*this);
}

void RectTransform::SetLayoutDirty() {
    // A set pointer means the rectangle is already waiting, so several changes queue it once.
    if (layoutQueuedIn_ || !isActiveAndEnabled()) return;
    node()->engine().canvasUpdates().QueueLayoutRebuild(*this);
}

// Placement -----------------------------------------------------------------------

Vector2 RectTransform::anchoredPosition() const {
    // Called for its side effect: it takes over a node that was moved directly, which may rewrite
    // anchoredPosition_.
    rect();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    if (!Finite(position)) {
        Log::Error(fmt::format("RectTransform \"{}\": anchored position must be finite", node()->name()));
        return;
    }
    rect();  // take over a pending move of the node first, so it does not win over this
    if (position != anchoredPosition_) SetLayoutDirty();
    anchoredPosition_ = position;
    // Moves the node at once, so its transform is right for code that reads it straight after.
    rect();
}

// With anchored position 0, size 100 and pivot 0.5, the offsets are -50 and 50.
Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta, pivot); }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta, Vector2::one() - pivot); }

void RectTransform::SetOffsetMin(Vector2 offset) {
    if (!Finite(offset)) {
        Log::Error(fmt::format("RectTransform \"{}\": offsetMin must be finite", node()->name()));
        return;
    }
    // offsetMin() resolves first, so anchoredPosition_ is up to date when it is used below.
    const Vector2 change = offset - offsetMin();
    if (change != Vector2{}) SetLayoutDirty();
    sizeDelta = sizeDelta - change;
    // The pivot shifts by the share that keeps the upper-right corner still. Moving offsetMin from
    // -50 to -30 with pivot 0.5 shrinks the size from 100 to 80 and moves the position from 0 to
    // 10, so offsetMax stays 10 + 40 = 50.
    SetAnchoredPosition(anchoredPosition_ + Mul(change, Vector2::one() - pivot));
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    if (!Finite(offset)) {
        Log::Error(fmt::format("RectTransform \"{}\": offsetMax must be finite", node()->name()));
        return;
    }
    const Vector2 change = offset - offsetMax();
    if (change != Vector2{}) SetLayoutDirty();
    sizeDelta = sizeDelta + change;
    // The mirror case: growing by the change while the pivot moves by its own share leaves
    // offsetMin where it was.
    SetAnchoredPosition(anchoredPosition_ + Mul(change, pivot));
}

Vector3 RectTransform::localScale() const { return node()->localScale(); }
void RectTransform::SetLocalScale(Vector3 scale) {
    if (scale != node()->localScale()) SetLayoutDirty();
    node()->SetLocalScale(scale);
}

void RectTransform::Stretch() {
    if (anchorMin != Vector2{0, 0} || anchorMax != Vector2{1, 1} || sizeDelta != Vector2{0, 0}) SetLayoutDirty();
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    // Comes last, because it resolves against the anchors and size just written; it also queues
    // the rebuild if only the position differs.
    SetAnchoredPosition({0, 0});
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    if (!std::isfinite(size)) {
        Log::Error(fmt::format("RectTransform \"{}\": size must be finite", node()->name()));
        return;
    }
    const Vector2 parentSize = node()->parent() ? RectOf(node()->parent()).size() : Vector2{};
    const Vector2 before = sizeDelta;
    // Takes off what the anchors already span: a width of 100 in a parent 400 wide with anchors 0
    // and 1 needs sizeDelta.x = -300.
    if (axis == RectAxis::Horizontal) sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    else sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
    if (sizeDelta != before) SetLayoutDirty();
}

// Screen ------------------------------------------------------------------------------

std::array<Vector3, 4> RectTransform::WorldCornersOf(const Node* node) {
    if (!node) return {};
    // Must come before the TransformPoint calls, since resolving may move the node and its
    // parents.
    const Rect r = RectOf(node);
    return {node->TransformPoint({r.xMin(), r.yMin(), 0}), node->TransformPoint({r.xMin(), r.yMax(), 0}),
            node->TransformPoint({r.xMax(), r.yMax(), 0}), node->TransformPoint({r.xMax(), r.yMin(), 0})};
}

Rect RectTransform::ScreenRectOf(const Node* node) {
    if (!node) return {};
    const auto corners = WorldCornersOf(node);
    const Canvas* canvas = Canvas::RootCanvasOf(node);
    // Reversed infinities let the first corner set both bounds. A rotated rectangle yields its
    // bounding box: a square of 100 turned by 45 degrees measures about 141 each way.
    Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (const Vector3& corner : corners) {
        const Vector3 p = canvas ? canvas->WorldToScreenPoint(corner) : corner;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}

bool RectTransform::ScreenPointToLocalPoint(const Node* node, Vector2 screenPoint, Vector2& local, float* distance) {
    if (!node) return false;
    RectOf(node);  // places the chain first
    const Canvas* canvas = Canvas::RootCanvasOf(node);
    // Without a canvas, screen coordinates are read as world x and y, and the ray looks straight
    // along z.
    const Ray ray = canvas ? canvas->ScreenPointToRay(screenPoint)
                           : Ray({screenPoint.x, screenPoint.y, -10000.0f}, Vector3::forward());
    return HitNodePlane(node, ray, canvas && canvas->mapsThroughCamera(), local, distance);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const { return WorldCornersOf(node()); }
Rect RectTransform::GetScreenRect() const { return ScreenRectOf(node()); }

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& local) const {
    return ScreenPointToLocalPoint(node(), screenPoint, local);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    // A failed mapping leaves no usable local point, so it must be ruled out before Contains.
    return ScreenPointToLocalPoint(screenPoint, local) && rect().Contains(local);
}

}  // namespace engine
