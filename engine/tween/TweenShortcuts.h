#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/RotationTweener.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

namespace engine {

class Node;

// Tweens of a node's transform. Each is bound to its node: it ends quietly when the
// node is destroyed. The start value is read when the tween starts (after its delay).
// A null or destroyed node logs an error and gives an inert tween.

Tween DOMove(Node* node, Vector3 endValue, float duration);
Tween DOMoveX(Node* node, float endValue, float duration);
Tween DOMoveY(Node* node, float endValue, float duration);
Tween DOMoveZ(Node* node, float endValue, float duration);
Tween DOLocalMove(Node* node, Vector3 endValue, float duration);
Tween DOLocalMoveX(Node* node, float endValue, float duration);
Tween DOLocalMoveY(Node* node, float endValue, float duration);
Tween DOLocalMoveZ(Node* node, float endValue, float duration);

/// Rotation to Euler angles `endValue` (degrees) in world or local space.
Tween DORotate(Node* node, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Node* node, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);

Tween DOScale(Node* node, Vector3 endValue, float duration);
Tween DOScale(Node* node, float endValue, float duration);

/// Moves along a path from the node's position through `waypoints` (world or local
/// coordinates), at constant speed; Catmull-Rom paths use `resolution` samples per segment.
Tween DOPath(Node* node, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
             int resolution = 10);
Tween DOLocalPath(Node* node, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                  int resolution = 10);

/// Fades an alpha reached through a getter and a setter (a group's opacity, an image's
/// colour). Bind it to the owner with SetTarget so it ends with it.
Tween DOFade(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);

/// Kills the node's running tweens; returns how many.
int DOKill(Node* node, bool complete = false);

}  // namespace engine
