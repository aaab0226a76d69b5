#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// Projects its material onto the surfaces in front of its node (a ground shadow, a
/// light spot), looking along the node's forward (+z) like a camera. Held as state: the
/// renderer reads the settings, the material and its textures from here.
class Projector : public Component {
public:
    bool orthographic = false;
    /// Half the projected area's height in world units, when orthographic.
    float orthographicSize = 10;
    /// Vertical, in degrees, when not orthographic.
    float fieldOfView = 60;
    /// Width over height of the projected area.
    float aspectRatio = 1;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100;
    /// Surfaces on these layers receive nothing.
    LayerMask ignoreLayers = Layers::Nothing;
    Material material;

    /// Whether surfaces on `layer` receive the projection.
    bool ReceivesLayer(int layer) const;
};

}  // namespace engine
