/*
 * Builds tweens on a node's transform. Most of the public functions here pick a getter and setter,
 * a space or an axis, plus a name for log messages, and hand them to one of the four builders in
 * the unnamed namespace. A builder checks the node first, wraps the accessors in a core object,
 * and lets Bind give that core its duration and target and register it with the node's engine.
 * Refused input comes back as a default-constructed Tween. DOFade works on a bare getter and
 * setter instead of a node, and DOKill goes straight to the engine's TweenManager.
 */
#include "engine/tween/TweenShortcuts.h"

#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweener.h"

namespace engine {

namespace {

// The null test has to come first, because IsAlive() is called through the pointer. `what` is the
// public function's name, so the log shows which call was refused.
bool Usable(const Node* node, const char* what) {
    if (node && node->IsAlive()) return true;
    Log::Error(std::string(what) + ": no node (null or destroyed), the tween does nothing");
    return false;
}

// Refused calls share this result, so a caller gets a Tween object back in either case and needs
// no separate error path.
Tween Inert() { return Tween(); }

// Dereferences `node`, so callers must have passed Usable() first. Duration and target are set
// before Register, so the core is already complete when it is handed over.
Tween Bind(Node* node, const std::shared_ptr<TweenCore>& core, float duration, const char* what) {
    core->duration = duration;
    core->SetTarget(node);
    return DOTween::Register(core, &node->engine(), what);
}

// Shared by the tweens that animate a whole vector. `get` and `set` take the node as an argument,
// so one template serves world position, local position and scale.
template <class Get, class Set>
Tween Vector3Tween(Node* node, Vector3 end, float duration, const char* what, Get get, Set set) {
    if (!Usable(node, what)) return Inert();
    // The lambdas hold a plain pointer that does not keep the node alive; the target set in Bind
    // is what ties the tween to the node's lifetime.
    auto core = std::make_shared<ValueTweener<Vector3>>([node, get] { return get(*node); },
                                                        [node, set](Vector3 v) { set(*node, v); }, end);
    return Bind(node, core, duration, what);
}

// One axis of a position: the other axes keep the values they have at each frame.
template <class Get, class Set>
Tween AxisTween(Node* node, float end, float duration, int axis, const char* what, Get get, Set set) {
    // `axis` is 0 for x and 1 for y; any other value means z.
    if (!Usable(node, what)) return Inert();
    auto core = std::make_shared<ValueTweener<float>>(
        [node, get, axis] {
            // The getter reduces the vector to one float, so the core interpolates a single number
            // and knows nothing of the other two axes.
            Vector3 v = get(*node);
            return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
        },
        [node, get, set, axis](float f) {
            // The vector is read again on each write, not captured once. With the node at (1, 2,
            // 3), axis 1 and f = 5, this writes (1, 5, 3). Because of that, DOMoveX and DOMoveY
            // can run on one node together without undoing each other's axis.
            Vector3 v = get(*node);
            (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = f;
            set(*node, v);
        },
        end);
    return Bind(node, core, duration, what);
}

// These four wrappers give both spaces the same call shape, so Vector3Tween and AxisTween can be
// passed either pair.
Vector3 WorldPosition(const Node& n) { return n.position(); }
void SetWorldPosition(Node& n, Vector3 v) { n.SetPosition(v); }
Vector3 LocalPosition(const Node& n) { return n.localPosition(); }
void SetLocalPosition(Node& n, Vector3 v) { n.SetLocalPosition(v); }

// Uses RotationTweener rather than ValueTweener: the end arrives as Euler angles while the node is
// read and written as quaternions, and `mode` is passed on to the core.
Tween RotationTween(Node* node, Vector3 end, float duration, RotateMode mode, bool local, const char* what) {
    if (!Usable(node, what)) return Inert();
    std::shared_ptr<RotationTweener> core;
    // The getter and the setter must belong to the same space; mixing them would start from a
    // rotation measured in one frame and write it in another.
    if (local) {
        core = std::make_shared<RotationTweener>([node] { return node->localRotation(); },
                                                 [node](Quaternion q) { node->SetLocalRotation(q); }, end, mode);
    } else {
        core = std::make_shared<RotationTweener>([node] { return node->rotation(); },
                                                 [node](Quaternion q) { node->SetRotation(q); }, end, mode);
    }
    return Bind(node, core, duration, what);
}

Tween PathTween(Node* node, std::vector<Vector3> waypoints, float duration, PathType type, int resolution, bool local,
                const char* what) {
    if (!Usable(node, what)) return Inert();
    // Checked before the vector is moved into the core, and reported separately from a bad node so
    // the log tells the two causes apart.
    if (waypoints.empty()) {
        Log::Error(std::string(what) + ": the path has no waypoints, the tween does nothing");
        return Inert();
    }
    std::shared_ptr<PathTweener> core;
    if (local) {
        // `waypoints` is moved in exactly one of the two branches and must not be read after this
        // point.
        core = std::make_shared<PathTweener>([node] { return node->localPosition(); },
                                             [node](Vector3 v) { node->SetLocalPosition(v); }, std::move(waypoints),
                                             type, resolution);
    } else {
        core = std::make_shared<PathTweener>([node] { return node->position(); },
                                             [node](Vector3 v) { node->SetPosition(v); }, std::move(waypoints), type,
                                             resolution);
    }
    return Bind(node, core, duration, what);
}

}  // namespace

Tween DOMove(Node* node, Vector3 endValue, float duration) {
    return Vector3Tween(node, endValue, duration, "DOMove", WorldPosition, SetWorldPosition);
}
// The axis number and the name have to agree: the number selects the component, the name only
// appears in messages.
Tween DOMoveX(Node* node, float endValue, float duration) {
    return AxisTween(node, endValue, duration, 0, "DOMoveX", WorldPosition, SetWorldPosition);
}
Tween DOMoveY(Node* node, float endValue, float duration) {
    return AxisTween(node, endValue, duration, 1, "DOMoveY", WorldPosition, SetWorldPosition);
}
Tween DOMoveZ(Node* node, float endValue, float duration) {
    return AxisTween(node, endValue, duration, 2, "DOMoveZ", WorldPosition, SetWorldPosition);
}
Tween DOLocalMove(Node* node, Vector3 endValue, float duration) {
    return Vector3Tween(node, endValue, duration, "DOLocalMove", LocalPosition, SetLocalPosition);
}
Tween DOLocalMoveX(Node* node, float endValue, float duration) {
    return AxisTween(node, endValue, duration, 0, "DOLocalMoveX", LocalPosition, SetLocalPosition);
}
Tween DOLocalMoveY(Node* node, float endValue, float duration) {
    return AxisTween(node, endValue, duration, 1, "DOLocalMoveY", LocalPosition, SetLocalPosition);
}
Tween DOLocalMoveZ(Node* node, float endValue, float duration) {
    return AxisTween(node, endValue, duration, 2, "DOLocalMoveZ", LocalPosition, SetLocalPosition);
}

// The `false` selects world rotation; DOLocalRotate passes `true`.
Tween DORotate(Node* node, Vector3 endValue, float duration, RotateMode mode) {
    return RotationTween(node, endValue, duration, mode, false, "DORotate");
}
Tween DOLocalRotate(Node* node, Vector3 endValue, float duration, RotateMode mode) {
    return RotationTween(node, endValue, duration, mode, true, "DOLocalRotate");
}

Tween DOScale(Node* node, Vector3 endValue, float duration) {
    return Vector3Tween(
        node, endValue, duration, "DOScale", [](const Node& n) { return n.localScale(); },
        [](Node& n, Vector3 v) { n.SetLocalScale(v); });
}
// Uniform scale: an end value of 2 becomes (2, 2, 2) and goes through the vector overload, so node
// errors are logged under the same name.
Tween DOScale(Node* node, float endValue, float duration) {
    return DOScale(node, Vector3{endValue, endValue, endValue}, duration);
}

// The waypoints are taken by value and moved onward, so a caller that passes a temporary pays for
// no copy here.
Tween DOPath(Node* node, std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
    return PathTween(node, std::move(waypoints), duration, type, resolution, false, "DOPath");
}
Tween DOLocalPath(Node* node, std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
    return PathTween(node, std::move(waypoints), duration, type, resolution, true, "DOLocalPath");
}

Tween DOFade(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    // An empty std::function throws when it is called, so both are tested here, before a tween
    // could call them.
    if (!getter || !setter) {
        Log::Error("DOFade: no getter or setter, the tween does nothing");
        return Inert();
    }
    return DOTween::To(std::move(getter), std::move(setter), endValue, duration);
}

int DOKill(Node* node, bool complete) {
    // Null is a quiet 0 here, unlike in the functions that create tweens, which log it. The test
    // is also needed because the manager is found through the node's engine.
    if (!node) return 0;
    return TweenManager::Of(node->engine()).Kill(node, complete);
}

}  // namespace engine
