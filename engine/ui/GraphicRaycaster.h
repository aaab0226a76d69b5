#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;
class Canvas;
class Engine;

/// The touch receiver of a canvas: finds its graphics under a screen point. It covers
/// the graphics of its canvas and of nested canvases that have no receiver of their
/// own. A disabled receiver (a hidden window) takes no touches.
///
/// A graphic is hit when it is enabled, active, a raycast target, faces the viewer,
/// contains the point in its rectangle, its canvas groups block raycasts and every
/// enabled ICanvasRaycastFilter from it up to the canvas lets the point through.
/// Points outside the screen hit nothing.
class GraphicRaycaster : public Component {
public:
    bool ignoreReversedGraphics = true;

    Canvas* canvas() const;
    Camera* eventCamera() const;

    /// Appends what lies under the point (in no particular order; the event system sorts).
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results);

    /// Joins and leaves the engine's list of enabled receivers (in enable order).
    void OnEnable() override;
    void OnDisable() override;

private:
    void Collect(Node* node, const Node* canvasNode, Vector2 screenPoint, int& depth,
                 std::vector<RaycastResult>& results);
};

}  // namespace engine
