#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"

namespace engine {

class Graphic;
class GraphicRaycaster;
class Node;

/// One element under a screen point, with what decides which of several lies on top.
struct RaycastResult {
    Weak<Node> node;
    Weak<Graphic> graphic;
    Weak<GraphicRaycaster> module;
    Vector2 screenPosition;
    Vector3 worldPosition;
    /// Along the event camera's ray (0 for overlays).
    float distance = 0;
    /// 1 for overlay canvases (over everything), 0 for camera and world canvases.
    int renderTier = 0;
    float cameraDepth = 0;
    int sortingOrder = 0;
    /// Draw order inside its raycaster's canvas: later is drawn on top.
    int depth = 0;

    bool isValid() const { return static_cast<bool>(node); }
};

}  // namespace engine
